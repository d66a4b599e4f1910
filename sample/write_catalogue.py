#!/usr/bin/env python3
"""Writes the sample catalogue served by the stand-in content server.

The committed JSON under sample/root/ comes from the tables in this file:
edit them here and run `python3 sample/write_catalogue.py`; the output is
deterministic, so an unchanged table gives unchanged files.

Layout written (relative to sample/root/):
  datasets/<name>.json            answer of the default server
  datasets/<name>.<country>.json  answer for one country (Mexico: every dataset
                                  that differs, with the Tessaro products)
  downloads/Countries.json        the country list shown before login
  appfiles.json                   the file manifest
users.txt is written by hand (salted password hashes); see sample/README.md.
"""

import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "root")

COUNTRIES = ["ecuador", "bolivia", "peru", "venezuela", "colombia", "chile", "mexico"]
COUNTRY_NAMES = ["Ecuador", "Bolivia", "Perú", "Venezuela", "Colombia", "Chile", "México"]

SEGMENTS = [
    ("1", "Pasajero"),
    ("2", "Alto Desempeño"),
    ("3", "SUV / Camioneta"),
    ("4", "Todo Terreno"),
    ("5", "Comercial"),
    # The same segment entered again for another brand: the drop-down lists it once.
    ("6", "Pasajero"),
]

# Size families: (width, series, ring) texts.
def sizes(text):
    out = []
    for item in text.split():
        width, rest = item.split("/")
        series, ring = rest.split("R")
        out.append((width, series, ring))
    return out

PASSENGER_SMALL = sizes("155/70R13 165/70R13 175/70R13 165/65R14 175/65R14 185/65R14 175/70R14 185/70R14 "
                        "185/60R15 185/65R15 195/55R15 195/60R15 195/65R15")
PASSENGER = sizes("185/65R14 185/60R15 195/60R15 195/65R15 205/65R15 195/55R16 195/60R16 205/55R16 205/60R16 "
                  "215/55R16 215/60R16 225/55R16 205/50R17 215/45R17 215/50R17 215/55R17 225/45R17 225/50R17 "
                  "225/55R17 235/45R17 205/40R18 215/40R18 225/40R18 225/45R18 235/40R18")
PERFORMANCE = sizes("215/45R17 225/45R17 235/45R17 205/40R18 215/40R18 225/40R18 235/40R18 245/40R18 "
                    "225/45R18 235/35R19 245/35R19 245/40R19 255/35R19 245/35R20 255/35R20 275/35R20 "
                    "265/35R22 285/35R22")
SUV = sizes("215/65R16 215/70R16 225/70R16 235/60R16 235/70R16 245/70R16 265/70R16 215/60R17 225/60R17 "
            "225/65R17 235/65R17 245/65R17 265/65R17 235/55R18 235/60R18 255/55R18 255/60R18 265/60R18 "
            "235/55R19 255/50R19 255/50R20 265/50R20 275/55R20 285/45R22 305/40R22 315/35R22")
ALL_TERRAIN = sizes("30/9.5R15 31/10.5R15 215/75R15 235/75R15 245/75R16 265/75R16 285/75R16 245/70R16 "
                    "265/70R16 265/70R17 285/70R17 315/70R17 265/65R17 285/60R18 265/60R18")
MUD_TERRAIN = sizes("30/9.5R15 31/10.5R15 33/12.5R15 245/75R16 265/75R16 285/75R16 265/70R17 285/70R17 "
                    "315/70R17 285/65R18")
VAN = sizes("195/70R15 215/70R15 225/70R15 195/75R16 205/65R16 215/65R16 235/65R16 225/75R16")

# Products: id, brand, design, phrase, picture stem, segment position, kind, speed, size list,
# diameter offset in tenths of a millimetre (each design measures a little differently).
PRODUCTS = [
    (11, 1, "Trayecto VX", "Confort y control en cada kilómetro", "trayecto_vx", 1, "touring", "V", PASSENGER, 0),
    (16, 1, "Cumbre HT", "Kilómetros de carretera con aplomo de camioneta", "cumbre_ht", 3, "suv", "H", SUV, 4),
    (19, 1, "Sendero AT", "Del asfalto a la trocha sin cambiar de llanta", "sendero_at", 4, "at", "S",
     ALL_TERRAIN, 6),
    (21, 1, "Ciudad Eco", "Ahorro de combustible para la ciudad", "ciudad_eco", 1, "eco", "T", PASSENGER_SMALL, -3),
    (24, 1, "Furia UHP", "Precisión deportiva en seco y en mojado", "furia_uhp", 2, "uhp", "W", PERFORMANCE, -2),
    (27, 1, "Carga VN", "Resistencia para el trabajo diario", "carga_vn", 5, "van", "R", VAN, 5),
    (30, 2, "Aurora Touring", "Silencio y suavidad en tu camino", "aurora_touring", 1, "touring", "H",
     PASSENGER, 3),
    (33, 2, "Titán HT", "Fuerza y durabilidad para tu SUV", "titan_ht", 3, "suv", "T", SUV, -4),
    (35, 2, "Roca MT", "Tracción extrema en barro y roca", "roca_mt", 4, "mt", "Q", MUD_TERRAIN, 9),
    (38, 2, "Veloz Sport", "Adherencia que se siente en cada curva", "veloz_sport", 2, "uhp", "Y",
     PERFORMANCE[:14], 2),
    (41, 2, "Urbano Plus", "Rendimiento confiable todos los días", "urbano_plus", 1, "eco", "H",
     PASSENGER_SMALL + sizes("205/55R16 205/60R16"), -1),
    (44, 3, "Brisa T1", "Manejo sereno para la familia", "brisa_t1", 1, "touring", "H", PASSENGER[:16], 1),
    (47, 3, "Montaña X3", "Camino libre en sierra y ciudad", "montana_x3", 3, "suv", "H", SUV[:14], -5),
    (50, 3, "Ruta Pro", "Más kilómetros por cada peso", "ruta_pro", 5, "van", "R", VAN[:6], 2),
]

# The products dataset lists each brand's products by design, so its order differs from the
# member order (by id) of the datasets keyed by product.
PRODUCT_ORDER = sorted(PRODUCTS, key=lambda p: (p[1], p[2]))

UTQG = {
    "touring": [("TREADWEAR", "600"), ("TRACCIÓN", "A"), ("TEMPERATURA", "A")],
    "eco": [("TREADWEAR", "500"), ("TRACCIÓN", "A"), ("TEMPERATURA", "B")],
    "uhp": [("TREADWEAR", "320"), ("TRACCIÓN", "AA"), ("TEMPERATURA", "A")],
    "suv": [("TREADWEAR", "680"), ("TRACCIÓN", "A"), ("TEMPERATURA", "B")],
    "at": [("TREADWEAR", "640"), ("TRACCIÓN", "A"), ("TEMPERATURA", "B"), ("", "")],
    # Mud-terrain tyres carry no treadwear grade: the first entry has no name.
    "mt": [("", ""), ("TRACCIÓN", "B"), ("TEMPERATURA", "B")],
    "van": [],
}
UTQG_BY_ID = {
    # Two grades by speed rating, as pairs.
    16: [("TREADWEAR", "740"), ("TREADWEAR", "680"), ("TRACCIÓN", "A"), ("TRACCIÓN", "A"),
         ("TEMPERATURA", "B"), ("TEMPERATURA", "B")],
}

ICONS = {
    "touring": ["icono_confort.svg", "icono_silencio.png", "icono_lluvia.svg", "icono_durabilidad.svg"],
    "eco": ["icono_ahorro.svg", "icono_confort.svg", "icono_durabilidad.png"],
    "uhp": ["icono_deportivo.svg", "icono_lluvia.svg", "icono_traccion.svg", "icono_runflat.png"],
    "suv": ["icono_confort.svg", "icono_durabilidad.svg", "icono_carga.svg", "icono_silencio.svg", ""],
    "at": ["icono_todoterreno.svg", "icono_traccion.svg", "icono_durabilidad.svg", "icono_carga.png"],
    "mt": ["icono_todoterreno.svg", "icono_traccion.svg", "icono_barro.svg", "icono_carga.svg",
           "icono_durabilidad.svg"],
    "van": ["icono_carga.svg", "icono_durabilidad.svg", "icono_ahorro.svg"],
}

TECHNOLOGIES = {
    "touring": ["tec_silice.png", "tec_laminillas.png", "tec_ranuras.svg"],
    "eco": ["tec_silice.png", "tec_baja_resistencia.png"],
    "uhp": ["tec_silice.png", "tec_hombro.png", "tec_ranuras.png", "tec_carcasa.png", "tec_runflat.png",
            "tec_laminillas.svg"],
    "suv": ["tec_carcasa.png", "tec_laminillas.png", ""],
    "at": ["tec_bloques.png", "tec_autolimpiante.png", "tec_carcasa.png"],
    "mt": ["tec_bloques.png", "tec_autolimpiante.png", "tec_reforzada.png", "tec_carcasa.png"],
    "van": ["tec_reforzada.png", "tec_carcasa.png"],
}

CHARACTERISTICS = {
    "touring": ["Compuesto con sílice para un frenado corto en mojado",
                "Banda de rodamiento asimétrica con cuatro ranuras",
                "Hombros cerrados que reducen el ruido"],
    "eco": ["Baja resistencia al rodamiento", "Diseño simétrico de bloques pequeños",
            "Carcasa liviana de una capa"],
    "uhp": ["Bloques de hombro rígidos para curvas a alta velocidad",
            "Compuesto de alto agarre con polímeros funcionales",
            "Ranuras anchas que evacúan el agua", "Protector de aro en las medidas de perfil bajo"],
    "suv": ["Carcasa reforzada para carga de camioneta", "Laminillas tridimensionales",
            "Banda ancha con desgaste parejo", "Costado con protección contra cortes"],
    "at": ["Bloques escalonados para tierra y ripio", "Costados reforzados de tres capas",
           "Expulsores de piedras entre bloques"],
    "mt": ["Bloques grandes y separados para barro", "Hombros agresivos con tacos laterales",
           "Carcasa de tres capas", "Compuesto resistente a cortes y desgarros"],
    "van": ["Carcasa reforzada para carga", "Banda de rodamiento de larga duración"],
}

BENEFITS = {
    "touring": ["Mayor seguridad en pavimento mojado", "Viaje silencioso y cómodo",
                "Larga vida de la banda de rodamiento"],
    "eco": ["Menor consumo de combustible", "Excelente relación precio - duración",
            "Manejo ágil en la ciudad"],
    "uhp": ["Respuesta inmediata de la dirección", "Frenado corto en seco y en mojado",
            "Estabilidad a alta velocidad"],
    "suv": ["Confort de marcha en carretera", "Más kilómetros por llanta", "Estabilidad con carga completa"],
    "at": ["Tracción en caminos de tierra", "Resistencia a pinchazos", "Uso mixto sin perder confort"],
    "mt": ["Avance seguro en barro profundo", "Autolimpieza de la banda", "Costados más resistentes"],
    "van": ["Menor costo por kilómetro", "Capacidad de carga constante"],
}
# The van line of Tessaro lists no benefits.
BENEFITS_BY_ID = {50: []}

TECHNOLOGY_VIDEO = "https://www.example.com/videos/{}"

VEHICLE_BRANDS = [
    ("1", "AUSTRAL", [("101", "BRÍO"), ("102", "VENTO"), ("103", "ANDES 4X4"), ("104", "CARGO VAN")]),
    ("2", "CÓNDOR", [("201", "ALTIPLANO"), ("202", "PUNA"), ("203", "VUELO SPORT")]),
    ("3", "PAMPA", [("301", "GAUCHO"), ("302", "LLANURA"), ("303", "TROPERO")]),
    ("4", "QUETZAL", [("401", "JADE"), ("402", "OBSIDIANA"), ("403", "TULUM")]),
    ("5", "TORINO", [("501", "CORSA"), ("502", "MILANO"), ("503", "FURGONE")]),
    ("6", "VOLCÁN", [("601", "COTOPAXI"), ("602", "MISTI"), ("603", "CHIMBORAZO")]),
]

# Model id: vehicle type, original sizes by year range, countries where it is sold.
ANDEAN = ["ecuador", "bolivia", "peru", "venezuela", "colombia", "chile"]
VEHICLE_VERSIONS = {
    "101": ("AUTOMOVIL", [(2016, 2019, "185/65R15"), (2020, 2024, "195/55R16"), (2020, 2024, "205/50R17")],
            COUNTRIES),
    "102": ("AUTOMOVIL", [(2017, 2024, "205/55R16"), (2019, 2024, "225/45R17")], COUNTRIES),
    "103": ("SUV / TODO TERRENO", [(2016, 2020, "235/70R16"), (2021, 2024, "235/65R17"),
                                   (2021, 2024, "235/55R19")], COUNTRIES),
    "104": ("VAN", [(2015, 2024, "195/75R16"), (2018, 2024, "215/65R16")], COUNTRIES),
    "201": ("PICK UP", [(2016, 2024, "265/70R16"), (2019, 2024, "265/65R17")], ANDEAN),
    "202": ("SUV / TODO TERRENO", [(2018, 2024, "225/65R17"), (2020, 2024, "235/60R18")], ANDEAN),
    "203": ("AUTOMOVIL", [(2019, 2024, "225/40R18"), (2021, 2024, "245/35R19")], ["chile", "peru"]),
    "301": ("PICK UP", [(2016, 2024, "245/70R16"), (2020, 2024, "265/60R18")], COUNTRIES),
    "302": ("AUTOMOVIL", [(2015, 2020, "175/70R13"), (2015, 2022, "185/65R14")], COUNTRIES),
    "303": ("PICK UP", [(2017, 2024, "31/10.5R15"), (2017, 2024, "265/75R16")], ["bolivia", "peru", "chile"]),
    "401": ("AUTOMOVIL", [(2018, 2024, "195/65R15"), (2021, 2024, "205/55R16")], ["mexico"]),
    "402": ("SUV / TODO TERRENO", [(2019, 2024, "225/60R17"), (2022, 2024, "235/55R18")], ["mexico"]),
    "403": ("PICK UP", [(2016, 2024, "265/70R17"), (2020, 2024, "265/60R18")], ["mexico", "colombia"]),
    "501": ("AUTOMOVIL", [(2016, 2021, "165/70R13"), (2018, 2024, "175/65R14")], COUNTRIES),
    "502": ("AUTOMOVIL", [(2019, 2024, "215/55R17"), (2021, 2024, "225/45R18")], COUNTRIES),
    "503": ("VAN", [(2016, 2024, "225/70R15"), (2020, 2024, "235/65R16")], COUNTRIES),
    "601": ("SUV / TODO TERRENO", [(2017, 2024, "215/65R16"), (2020, 2024, "225/65R17")], ANDEAN + ["mexico"]),
    "602": ("PICK UP", [(2018, 2024, "265/65R17"), (2021, 2024, "285/70R17")], ["peru", "bolivia"]),
    "603": ("SUV / TODO TERRENO", [(2019, 2024, "255/55R18"), (2022, 2024, "255/50R20")], ["ecuador"]),
}

# Tolerances of the compatible-size search by vehicle class: diameter in percent, width in mm.
PARAMS = [
    ("AUTO", 3, 3, 10, 10),
    ("SUV", 3, 2.5, 20, 10),
    ("PICK", 3.5, 3, 20, 20),
    ("VAN", 2.5, 2, 10, 10),
]

GUIDES = ["PDF_VELTRANO_AUTO.pdf", "PDF_HALVORN_AUTO.pdf", "PDF_VELTRANO_SUV.pdf", "PDF_HALVORN_SUV.pdf",
          "PDF_GUIAS_PRODUCTOS_MEXICO.pdf", "PDF_VELTRANO_MEXICO.pdf", "PDF_HALVORN_MEXICO.pdf",
          "PDF_TESSARO_MEXICO.pdf"]

# Exchange factors of the country price lists (the default list is in dollars).
PRICE_LISTS = {"default": (1.0, 2), "mexico": (18.5, 2), "chile": (930.0, 0)}


def is_lt(width):
    return int(width) < 100


def diameter_mm(width, series, ring, offset_tenths):
    if is_lt(width):
        base = float(width) * 25.4
    else:
        base = int(ring) * 25.4 + 2 * int(width) * float(series) / 100
    return round(base + offset_tenths / 10, 1)


def number(value):
    """A JSON number written the shortest way: 762 rather than 762.0."""
    return int(value) if float(value).is_integer() else value


def decimal(value, places=1):
    return f"{value:.{places}f}"


def load_index(width, series, ring, kind):
    if is_lt(width):
        return {"30": 104, "31": 109, "33": 114}[width]
    w, s, r = int(width), float(series), int(ring)
    volume = w * s / 100 * (w / 25.4 + r)
    li = round(60 + volume / 95)
    if kind == "van":
        li += 8
    return max(70, min(li, 126))


def max_load_kg(li):
    return round(50 * math.exp(0.0275 * li) / 5) * 5


class SizeRecordMaker:
    """Builds the size records of every product, the same for the databook and the selector."""

    def __init__(self):
        self.next_code = 104100

    def records(self, product):
        pid, brand, design, phrase, stem, segment, kind, speed, size_list, offset = product
        out = []
        for index, (width, series, ring) in enumerate(size_list):
            out.append(self.record(product, index, width, series, ring, speed, False))
            # Sizes offered in two load versions: the same mesure with another load index.
            if kind in ("touring", "suv") and index % 7 == 3:
                out.append(self.record(product, index, width, series, ring, speed, True))
            # Run-flat versions of some performance sizes.
            if kind == "uhp" and int(ring) in (17, 18) and index % 3 == 0 and brand == 1:
                rf = self.record(product, index, width, series, ring, speed, False)
                rf.update(ssr="YES", characteristic="RF", code=self.code(), side="RFT")
                out.append(rf)
        return out

    def code(self):
        self.next_code += 7
        return str(self.next_code)

    def record(self, product, index, width, series, ring, speed, reinforced):
        pid, brand, design, phrase, stem, segment, kind, _, size_list, offset = product
        lt = is_lt(width) or kind in ("at", "mt") and int(series) >= 70
        li = load_index(width, series, ring, kind) + (4 if reinforced else 0)
        if kind == "van":
            ic_iv = f"{li}/{li - 2}{speed}"
            characteristic, load_range, mesure = "C", "C", f"{width}/{series}R{ring}C"
        elif is_lt(width):
            ic_iv = f"{li}{speed}"
            characteristic, load_range, mesure = "LT", "C", f"{width}X{series}R{ring}LT"
        elif lt:
            ic_iv = f"{li}{speed}"
            characteristic, load_range, mesure = "LT", "E", f"LT{width}/{series}R{ring}"
        elif reinforced or (kind == "uhp" and int(ring) >= 19):
            ic_iv = f"{li}{speed}"
            characteristic, load_range, mesure = "XL", "XL", f"{width}/{series}R{ring}"
        else:
            ic_iv = f"{li}{speed}"
            characteristic, load_range, mesure = "", "SL", f"{width}/{series}R{ring}"
        d = diameter_mm(width, series, ring, offset)
        w_mm = int(width) if not is_lt(width) else round(float(series) * 25.4)
        rim_ref = round(w_mm * 0.8 / 25.4 * 2) / 2
        flags = flags_for(kind, width, series, ring)
        depth = {"touring": 8.0, "eco": 7.5, "uhp": 7.0, "suv": 9.0, "at": 12.0, "mt": 14.5, "van": 9.5}[kind]
        pressure = {"SL": 44, "XL": 50, "C": 65, "E": 80}[load_range]
        return {
            "width": width,
            "series": series,
            "ring": ring,
            "mesure": mesure,
            "ic_iv": ic_iv,
            "characteristic": characteristic,
            "code": self.code(),
            "diameter_mm": d,
            "ssr": "NO",
            "flags": flags,
            "side": {"at": "OWL", "mt": "RWL"}.get(kind, "BSW"),
            "load_range": load_range,
            "depth_mm": depth,
            "ring_protection": "SI" if kind == "uhp" and int(series) <= 45 else "NO",
            "tire_weight": round(w_mm * d * 0.0000685 * (1.25 if lt else 1.0), 1),
            "maximum_inflation_pressure": pressure,
            "total_width_section_mm": round(w_mm * 1.03),
            "ring_reference": rim_ref,
            "recommended_ring_width": f"{rim_ref - 1:.1f}-{rim_ref + 1:.1f}",
            "maximum_load": max_load_kg(li),
            "utqg": utqg_text(product[0], kind),
            "base_price": base_price(width, series, ring, kind, brand),
            "position": index,
        }


def flags_for(kind, width, series, ring):
    auto = kind in ("touring", "eco", "uhp")
    suv = kind in ("suv", "at", "mt")
    pick = kind in ("at", "mt") or kind == "suv" and int(series) >= 60 and int(ring) <= 18
    van = kind == "van" or kind in ("touring", "eco") and int(width) >= 195 and int(series) >= 60
    return {"automovil": auto, "pick_up": pick, "suv_todo_terreno": suv, "van": van}


def utqg_text(pid, kind):
    grades = UTQG_BY_ID.get(pid, UTQG[kind])
    named = [value for name, value in grades if name]
    return " ".join(named[:3]) if named else "N/D"


def base_price(width, series, ring, kind, brand):
    if is_lt(width):
        w, r = round(float(series) * 25.4), 15
    else:
        w, r = int(width), int(ring)
    profile = 0 if is_lt(width) else (65 - int(series)) * 0.6
    value = 38 + (w - 155) * 0.55 + (r - 13) * 14 + profile + {"uhp": 25, "at": 30, "mt": 45, "van": 12}.get(kind, 0)
    value *= {1: 1.0, 2: 0.92, 3: 0.85}[brand]
    return value


def price_text(record, pid, country_list, serial):
    """The price of one size in one price list, with the odd forms the server sends."""
    factor, places = PRICE_LISTS[country_list]
    if (pid, record["mesure"], record["characteristic"]) == (11, "205/55R16", ""):
        value = 118.40 if country_list == "default" else 118.40 * factor
    else:
        value = record["base_price"] * factor
    text = f"{value:.{places}f}" if places else f"{round(value, -2):.0f}"
    if places == 0:
        text += ".00"
    # Sizes without stock, and prices typed with blanks around them.
    shift = {"default": 0, "mexico": 3, "chile": 5}[country_list]
    k = serial + shift
    if k % 13 == 5:
        return "N/A"
    if k % 29 == 11:
        return " N/A "
    if k % 47 == 20:
        return "N / A"
    if k % 19 == 7:
        return f" {text} "
    return text


def selector_record(r, price):
    return {
        "width": r["width"],
        "series": r["series"],
        "ring": r["ring"],
        "mesure": r["mesure"],
        "ic_iv": r["ic_iv"],
        "characteristic": r["characteristic"],
        "price": price,
        "code": r["code"],
        "diameter_mm": number(r["diameter_mm"]),
        "automovil": "X" if r["flags"]["automovil"] else "",
        "pick_up": "X" if r["flags"]["pick_up"] else "",
        "suv_todo_terreno": "X" if r["flags"]["suv_todo_terreno"] else "",
        "van": "X" if r["flags"]["van"] else "",
        "ssr": r["ssr"],
    }


def databook_record(r, pid, price):
    return {
        "product_id": str(pid),
        "width": r["width"],
        "series": r["series"],
        "ring": r["ring"],
        "mesure": r["mesure"],
        "ic_iv": r["ic_iv"],
        "characteristic": r["characteristic"],
        "side": r["side"],
        "load_range": r["load_range"],
        "code": r["code"],
        "depth_mm": decimal(r["depth_mm"]),
        "ring_protection": r["ring_protection"],
        "diameter_mm": decimal(r["diameter_mm"]),
        "tire_weight": decimal(r["tire_weight"]),
        "maximum_inflation_pressure": str(r["maximum_inflation_pressure"]),
        "total_width_section_mm": str(r["total_width_section_mm"]),
        "ring_reference": decimal(r["ring_reference"]),
        "recommended_ring_width": r["recommended_ring_width"],
        "maximum_load": str(r["maximum_load"]),
        "utqg": r["utqg"],
        "price": price,
    }


def product_record(p):
    pid, brand, design, phrase, stem, segment, *_ = p
    return {"id": pid, "brand_id": brand, "design": design, "phrase": phrase, "picture": stem + ".png",
            "segment_id": str(segment)}


def keyed(products, value_of):
    return {str(p[0]): value_of(p) for p in sorted(products, key=lambda p: p[0])}


def write_json(path, value):
    """One record a line: readable in a diff, small on disk."""
    def dump(v):
        return json.dumps(v, ensure_ascii=False, separators=(",", ":"))

    lines = []
    if isinstance(value, list):
        lines.append("[")
        lines.append(",\n".join(dump(v) for v in value))
        lines.append("]")
    else:
        lines.append("{")
        members = []
        for key, v in value.items():
            if isinstance(v, list) and v and isinstance(v[0], dict):
                members.append(dump(key) + ":[\n" + ",\n".join(dump(x) for x in v) + "\n]")
            elif isinstance(v, dict) and v and all(isinstance(x, dict) for x in v.values()):
                inner = ",\n".join(dump(k) + ":" + dump(x) for k, x in v.items())
                members.append(dump(key) + ":{\n" + inner + "\n}")
            else:
                members.append(dump(key) + ":" + dump(v))
        lines.append(",\n".join(members))
        lines.append("}")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def size_lists(products, records):
    widths, series, rings = [], {}, []
    for p in products:
        for r in records[p[0]]:
            if r["width"] not in widths:
                widths.append(r["width"])
            series.setdefault(r["width"], [])
            if r["series"] not in series[r["width"]]:
                series[r["width"]].append(r["series"])
            if r["ring"] not in rings:
                rings.append(r["ring"])
    # The server lists widths and rims by value; series stay in the order met.
    widths.sort(key=int)
    rings.sort(key=int)
    return widths, {w: series[w] for w in widths}, rings


def datasets_for(products, records, price_list):
    serial = 0
    selector, databook = {}, {}
    for p in sorted(products, key=lambda p: p[0]):
        pid = p[0]
        selector[str(pid)], databook[str(pid)] = [], []
        for r in records[pid]:
            price = price_text(r, pid, price_list, serial)
            serial += 1
            selector[str(pid)].append(selector_record(r, price))
            databook[str(pid)].append(databook_record(r, pid, price))
    widths, series, rings = size_lists(products, records)
    ordered = [p for p in PRODUCT_ORDER if p in products]
    return {
        "appdatabook": databook,
        "appwidths": widths,
        "appseries": series,
        "apprings": rings,
        "apputqgs": keyed(products, lambda p: [{"utqg_name": n, "utqg_value": v}
                                               for n, v in UTQG_BY_ID.get(p[0], UTQG[p[6]])]),
        "appicons": keyed(products, lambda p: [{"icon_picture": i} for i in ICONS[p[6]]]),
        "apptechnologies": keyed(products, lambda p: [
            {"technology_picture": t,
             "technology_video": TECHNOLOGY_VIDEO.format(stem_of(t) or "rodavia").replace("_", "-")}
            for t in TECHNOLOGIES[p[6]]]),
        "appcharacteristics": keyed(products, lambda p: CHARACTERISTICS[p[6]]),
        "appbenefits": keyed(products, lambda p: BENEFITS_BY_ID.get(p[0], BENEFITS[p[6]])),
        "apptireselector": selector,
        "appsegments": [{"id": i, "description": d} for i, d in SEGMENTS],
        "appproducts": [product_record(p) for p in ordered],
        "appvehiclebrands": {b: {"id": b, "description": name} for b, name, _ in VEHICLE_BRANDS},
        "appvehiclemodels": {b: {m: {"id": m, "description": d} for m, d in models}
                             for b, _, models in VEHICLE_BRANDS},
        "appvehicleversions": vehicle_versions(),
        "appparams": [{"description": f"{prefix}-{name}", "quantity": value}
                      for prefix, pd, nd, pw, nw in PARAMS
                      for name, value in (("POSITIVE-D", pd), ("NEGATIVE-D", nd), ("POSITIVE-W", pw),
                                          ("NEGATIVE-W", nw))],
    }


def stem_of(name):
    return name.replace(".svg", "").replace(".png", "")


def vehicle_versions():
    out = {}
    for model, (vtype, ranges, countries) in VEHICLE_VERSIONS.items():
        rows = []
        for first, last, size in ranges:
            first = max(first, last - 3)  # the last four model years of each version
            (width, series, ring), = sizes(size)
            mesure = f"{width}X{series}R{ring}" if is_lt(width) else size
            for year in range(first, last + 1):
                row = {"year": str(year), "width": width, "series": series, "ring": ring, "mesure": mesure,
                       "vehicle_type": vtype}
                for c in COUNTRIES:
                    row[c] = "X" if c in countries else ""
                rows.append(row)
        out[model] = rows
    return out


def manifest():
    def items(names):
        return [{"name": n, "update": "0"} for n in names]

    icons = sorted({stem_of(i) for kind in ICONS.values() for i in kind if i})
    technologies = sorted({stem_of(t) for kind in TECHNOLOGIES.values() for t in kind if t})
    files = items(GUIDES)
    # The server writes some flags as numbers.
    files[4]["update"] = 0
    return {
        "files": files,
        "images": items(p[4] + ".jpg" for p in PRODUCT_ORDER),
        "folders": items(p[4] for p in PRODUCT_ORDER),
        "ico_general": items(icons + ["vacio"]),
        "technologies": items(technologies + ["vacio"]),
    }


def main():
    maker = SizeRecordMaker()
    records = {p[0]: maker.records(p) for p in PRODUCTS}
    andean = [p for p in PRODUCTS if p[1] != 3]
    base = datasets_for(andean, records, "default")
    variants = {"mexico": datasets_for(PRODUCTS, records, "mexico"),
                "chile": datasets_for(andean, records, "chile")}
    datasets = os.path.join(ROOT, "datasets")
    for name, value in base.items():
        write_json(os.path.join(datasets, name + ".json"), value)
    for country, sets in variants.items():
        for name, value in sets.items():
            path = os.path.join(datasets, f"{name}.{country}.json")
            if value != base[name]:
                write_json(path, value)
            elif os.path.exists(path):
                os.remove(path)
    write_json(os.path.join(ROOT, "downloads", "Countries.json"), COUNTRY_NAMES)
    write_json(os.path.join(ROOT, "appfiles.json"), manifest())


if __name__ == "__main__":
    main()
