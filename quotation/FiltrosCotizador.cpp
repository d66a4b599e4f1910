#include "quotation/FiltrosCotizador.h"

#include "catalogue/DropDown_ancho_tire.h"
#include "catalogue/DropDown_producto_cotizador.h"
#include "catalogue/DropDown_producto_tire.h"
#include "catalogue/DropDown_rin_tire.h"
#include "catalogue/DropDown_segmento_tire.h"
#include "catalogue/DropDown_serie_tire.h"
#include "catalogue/LoadJSONS.h"
#include "catalogue/MensajeAdvertencia.h"
#include "catalogue/SaveLoad.h"
#include "catalogue/ScreenControllers.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Image.h"
#include "platform/ImageDecoder.h"
#include "platform/InputField.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/SceneObject.h"
#include "quotation/BoolAdicional.h"
#include "quotation/Calcular_precio.h"
#include "quotation/Calcular_total.h"
#include "quotation/Carrito.h"
#include "selector/ContentPictures.h"

#include <algorithm>

namespace {
constexpr const char* kNotInStock = "Item no existe en inventario.";

const LoadJSONS* store() {
    return LoadJSONS::_instance.get();
}

bool contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

SceneObject* withTag(SceneObject& from, std::string_view tag) {
    if (!from.alive() || !from.activeSelf()) return nullptr;
    if (from.tag == tag) return &from;
    for (const auto& child : from.children())
        if (SceneObject* found = withTag(*child, tag)) return found;
    return nullptr;
}

// The area of width x height from the lower-left corner of a picture (the whole picture where it
// is smaller), keeping its name.
Sprite lowerLeftArea(const Sprite& picture, int width, int height) {
    if (!picture || (picture->width <= width && picture->height <= height)) return picture;
    Texture area;
    area.name = picture->name;
    area.width = std::min(width, picture->width);
    area.height = std::min(height, picture->height);
    area.rgba.reserve(static_cast<size_t>(area.width) * static_cast<size_t>(area.height) * 4);
    for (int row = picture->height - area.height; row < picture->height; ++row) {
        const auto begin = picture->rgba.begin() + static_cast<std::ptrdiff_t>(row) * picture->width * 4;
        area.rgba.insert(area.rgba.end(), begin, begin + area.width * 4);
    }
    return std::make_shared<const Texture>(std::move(area));
}

void show(SceneObject& row, std::string_view child, const std::string& text) {
    SceneObject* object = row.findDescendant(child);
    if (object == nullptr) return;
    if (auto* label = object->get<Label>()) label->text = text;
    if (auto* input = object->get<InputField>()) input->setText(text);
}

void showPicture(SceneObject& row, std::string_view holder, const Sprite& picture) {
    SceneObject* frame = row.findDescendant(holder);
    SceneObject* img = frame ? frame->findDescendant("img") : nullptr;
    if (img == nullptr) return;
    if (auto* image = img->get<Image>()) image->sprite = picture; // the picture carries its name
}

std::string brandName(std::string_view brandId) {
    if (brandId == "1") return "VELTRANO TIRE";
    if (brandId == "2") return "HALVORN";
    if (brandId == "3") return "TESSARO";
    return "";
}

// A selection that is neither empty nor its header entry.
bool chosen(const std::string& selection, const char* header) {
    return !selection.empty() && selection != header;
}

bool passesVehicleType(JsonValue record, const std::string& segment) {
    if (segment.empty() || segment == "TIPO DE VEHÍCULO") return true;
    const char* field = segment == "AUTOMOVIL"            ? "automovil"
                        : segment == "PICK UP"            ? "pick_up"
                        : segment == "SUV / TODO TERRENO" ? "suv_todo_terreno"
                        : segment == "VAN"                ? "van"
                                                          : nullptr;
    return field != nullptr && record[field].text() == "X";
}
} // namespace

void FiltrosCotizador::start() {
    _instance = this;
    ScreenControllers::cotizador.attach(
        *this, {.agregaritemllanta2 = [this] { startRoutine(agregaritemllanta2()); }});
    if (engine().activeScreen() == "Cotizador") {
        altocontenido = 1412;
        // A saved cart that could not be read was set aside at the start; the seller hears of it
        // the first time the quotation opens.
        if (SaveLoad::cartDamaged) {
            SaveLoad::cartDamaged = false;
            MensajeAdvertencia::showOn("Cotizador", "No se pudo leer la cotización guardada.");
        }
        const bool mexico = store() && store()->pais == "mexico";
        if (botones_mexico) botones_mexico->setActive(mexico);
        if (botones_nomexico) botones_nomexico->setActive(!mexico);
    } else {
        altocontenido = 895;
    }
    listacarrito.clear();
    listaadicionales.clear();
    activarfiltros();
    startRoutine(agregaritemllantacarrito());
}

// With no row at all the totals read "$0"; service rows alone keep their sum.
void FiltrosCotizador::update() {
    if (!listacarrito.empty() || !listaadicionales.empty()) return;
    SceneObject* subtotal = engine().find("txt_vsubtotal");
    const Label* shown = subtotal ? subtotal->getInChildren<Label>() : nullptr;
    if (shown == nullptr || shown->text == "$0") return;
    for (const char* name : {"txt_vsubtotal", "txt_viva", "txt_preciototal"})
        if (SceneObject* object = engine().find(name))
            if (auto* label = object->getInChildren<Label>()) label->text = "$0";
}

void FiltrosCotizador::StartPopup() {
    sizecontenido_cotizador = 0;
    altocontenido = 0;
    posy = -43;
    adiposy = 62;
    goh = 43;
    cantidad = 0;
    const Sprite off = [] {
        auto picture = ContentPictures::packaged("images/toogle_off");
        return picture ? std::make_shared<const Texture>(std::move(*picture)) : Sprite();
    }();
    for (const auto& toggle : listabtnadicionales) {
        if (!toggle) continue;
        if (auto* state = toggle->obj().get<BoolAdicional>()) state->on = false;
        if (auto* image = toggle->obj().get<Image>()) image->sprite = off;
    }
    for (const char* tag : {"llantascotizador", "adicionales"})
        if (SceneObject* rows = holder(tag)) {
            rows->size = {532, 1};
            DestroyChildren(*rows);
        }
    start();
}

SceneObject* FiltrosCotizador::holder(std::string_view tag) const {
    if (object() != nullptr)
        if (SceneObject* own = withTag(obj(), tag)) return own;
    return engine().findWithTag(tag);
}

SceneObject* FiltrosCotizador::tyreRow(std::string_view key) const {
    SceneObject* rows = holder("llantascotizador");
    if (rows == nullptr) return nullptr;
    for (const auto& row : rows->children())
        if (row->alive() && row->name == key) return row.get();
    return nullptr;
}

std::vector<JsonValue> FiltrosCotizador::productRecords(std::string_view productId) const {
    std::vector<JsonValue> found;
    if (store() == nullptr) return found;
    for (JsonValue product : store()->itemDataProducts.root())
        if (product["id"].text() == productId) found.push_back(product);
    return found;
}

void FiltrosCotizador::activarfiltros() {
    imgllantas.clear();
    path = Folders::package() + "/";
    if (store() == nullptr) return;
    for (JsonValue product : store()->itemDataProducts.root()) {
        std::string stem(product["picture"].text());
        if (const size_t png = stem.find(".png"); png != std::string::npos) stem.erase(png, 4);
        std::optional<std::string> file;
        for (const std::string& folder : {Folders::package(), Folders::storage()})
            if (auto candidate = Files::confined(folder, stem + ".jpg");
                candidate && Files::isFile(*candidate)) {
                file = candidate;
                break;
            }
        if (!file) continue;
        const auto bytes = Files::readBytes(*file);
        if (!bytes) continue;
        if (auto picture = ImageDecoder::decode(*bytes, stem))
            imgllantas.push_back(std::make_shared<const Texture>(std::move(*picture)));
    }
}

std::string FiltrosCotizador::rowName(std::string_view brandId, std::string_view design,
                                      std::string_view mesure, std::string_view icIv, std::string_view code,
                                      std::string_view characteristic) {
    std::string name = brandName(brandId) + " " + std::string(design) + "_" + std::string(mesure) + " " +
                       std::string(icIv) + "(" + std::string(code);
    if (!characteristic.empty()) name += "_" + std::string(characteristic);
    return name + ")";
}

std::string FiltrosCotizador::oneMore(std::string_view quantity) {
    return std::to_string(Numbers::parseInt(quantity).value_or(0) + 1);
}

void FiltrosCotizador::buildTyreRow(const std::string& key, JsonValue product,
                                    const CartItemKey::Match& matched) {
    SceneObject* rows = holder("llantascotizador");
    if (rows == nullptr || !item) return;
    std::string stem(product["picture"].text());
    if (const size_t png = stem.find(".png"); png != std::string::npos) stem.erase(png, 4);
    const auto picture = std::find_if(imgllantas.begin(), imgllantas.end(),
                                      [&](const Sprite& p) { return p && p->name == stem; });
    ProfilePic = picture != imgllantas.end() ? lowerLeftArea(*picture, 380, 466) : Sprite();
    cantidad = 1;

    SceneObject& row = engine().clone(item, *rows);
    row.position = {0, static_cast<float>(posy), 0};
    row.name = key;
    showPicture(row, "img_llanta", ProfilePic);
    show(row, "txt_nombrellanta",
         rowName(product["brand_id"].text(), product["design"].text(), matched.mesure, matched.ic_iv,
                 matched.code, matched.characteristic));
    show(row, "txt_vunitario", "$" + matched.price);
    show(row, "txt_cantidad", std::to_string(cantidad));
    if (auto* price = row.get<Calcular_precio>()) price->datos = key;

    posy -= goh + 43;
    layoutAfterTyreChange(85);
    listacarrito.push_back(key);
}

void FiltrosCotizador::setContentHeight(float height) {
    sizecontenido_cotizador = height;
    for (const char* tag : {"cotizador", "contenido_llantas_cotizador"})
        if (SceneObject* content = holder(tag)) content->size = {572, height};
}

void FiltrosCotizador::layoutAfterTyreChange(float delta) {
    SceneObject* tyres = holder("llantascotizador");
    if (tyres == nullptr) return;
    SceneObject* services = holder("adicionales");
    SceneObject* totals = holder("totalcotizador");
    const float yt = tyres->position.y;
    const float ht = tyres->size.y + delta;
    tyres->size = {532, ht};
    const float hs = services ? services->size.y : 0;
    if (services) services->position = {0, yt - ht - 5, 0};
    if (totals) totals->position = {0, yt - ht - 5 - hs - 2, 0};
    setContentHeight(hs + (ht + altocontenido));
}

void FiltrosCotizador::layoutAfterServiceChange(float delta) {
    SceneObject* services = holder("adicionales");
    if (services == nullptr) return;
    SceneObject* tyres = holder("llantascotizador");
    SceneObject* totals = holder("totalcotizador");
    const float ys = services->position.y;
    const float hs = services->size.y + delta;
    services->size = {532, hs};
    if (totals) totals->position = {0, ys - hs - 2, 0};
    setContentHeight(hs + ((tyres ? tyres->size.y : 0) + altocontenido));
}

Routine FiltrosCotizador::agregaritemllantacarrito() {
    const JsonValue tireSelector = store() ? store()->itemDataTireSelector.root() : JsonValue();
    for (const std::string& key : std::vector<std::string>(SaveLoad::listaCompras)) {
        // A key whose record is gone (a changed price, a removed product) shows no row; it stays
        // saved until the quotation is cleared.
        const auto matched = CartItemKey::match(tireSelector, key);
        if (!matched) continue;
        for (JsonValue product : productRecords(CartItemKey::productId(key))) {
            if (contains(listacarrito, key)) {
                if (SceneObject* row = tyreRow(key))
                    if (SceneObject* quantity = row->findDescendant("txt_cantidad"))
                        if (auto* input = quantity->get<InputField>()) input->setText(oneMore(input->text()));
            } else {
                buildTyreRow(key, product, *matched);
            }
        }
    }
    co_await nextFrame();
}

Routine FiltrosCotizador::agregaritemllanta2() {
    const auto* width = DropDown_ancho_tire::_instance.get();
    const auto* series = DropDown_serie_tire::_instance.get();
    const auto* rim = DropDown_rin_tire::_instance.get();
    if (width && series && rim && store() && chosen(width->selecancho, "*ANCHO") &&
        chosen(series->selecserie, "*SERIE") && chosen(rim->selecrin, "*RIN")) {
        const auto* segmentDropDown = DropDown_segmento_tire::_instance.get();
        const std::string segment = segmentDropDown ? segmentDropDown->selecsegmento : std::string();
        int coni = 0;
        for (JsonValue product : store()->itemDataTireSelector.root())
            for (JsonValue record : product) {
                if (record["width"].text() != width->selecancho ||
                    record["series"].text() != series->selecserie || record["ring"].text() != rim->selecrin)
                    continue;
                if (!passesVehicleType(record, segment)) continue;
                if (selecssr && record["ssr"].text() != "YES") continue;
                addarrayproducts(coni++, std::string(product.key()), std::string(record["width"].text()),
                                 std::string(record["series"].text()), std::string(record["ring"].text()),
                                 std::string(record["ic_iv"].text()),
                                 std::string(record["characteristic"].text()),
                                 std::string(record["mesure"].text()), std::string(record["price"].text()));
            }
    }
    co_await nextFrame();
}

void FiltrosCotizador::addarrayproducts(int /*coni*/, const std::string& product_id, const std::string& ancho,
                                        const std::string& serie, const std::string& rin,
                                        const std::string& icivJSON, const std::string& characteristicJSON,
                                        const std::string& mesureJSON, const std::string& priceJSON) {
    auto* data = LoadJSONS::_instance.get();
    if (data == nullptr) return;
    const std::string key = product_id + "_" + ancho + "_" + serie + "_" + rin + "_" + icivJSON + "_" +
                            characteristicJSON + "_" + mesureJSON + "_" + priceJSON;
    for (JsonValue product : productRecords(product_id)) {
        data->ddproducto.push_back(std::string(product["design"].text()) + " " + mesureJSON + " " + icivJSON +
                                   " PVP:$" + priceJSON);
        data->ddproducto_id.push_back(product_id);
        data->ddproducto_data.push_back(key);
    }
}

void FiltrosCotizador::agregaralcotizador() {
    startRoutine(verificarinputs());
}

Routine FiltrosCotizador::verificarinputs() {
    const auto* width = DropDown_ancho_tire::_instance.get();
    const auto* series = DropDown_serie_tire::_instance.get();
    const auto* rim = DropDown_rin_tire::_instance.get();
    const auto* product = DropDown_producto_tire::_instance.get();
    if (!width || !series || !rim || !product || width->selecancho == "*ANCHO" ||
        series->selecserie == "*SERIE" || rim->selecrin == "*RIN" ||
        product->selecproducto == "*NOMBRE DEL PRODUCTO") {
        MensajeAdvertencia::show("Selecciona el producto a cotizar.");
        co_await nextFrame();
        co_return;
    }
    const std::string key = product->selecproducto_data;
    co_await nextFrame();
    startRoutine(agregaritemllanta(key));
}

Routine FiltrosCotizador::agregaritemllanta(std::string datos) {
    const auto matched =
        CartItemKey::match(store() ? store()->itemDataTireSelector.root() : JsonValue(), datos);
    co_await nextFrame();
    const std::string price = matched ? matched->price : std::string();
    Log::info("precio: " + price);
    if (!matched || !CartItemKey::isSold(price)) {
        MensajeAdvertencia::show(kNotInStock);
        co_return;
    }
    for (JsonValue product : productRecords(CartItemKey::productId(datos))) {
        if (contains(listacarrito, datos)) {
            if (SceneObject* row = tyreRow(datos))
                if (SceneObject* quantity = row->findDescendant("txt_cantidad"))
                    if (auto* input = quantity->get<InputField>()) input->setText(oneMore(input->text()));
        } else {
            buildTyreRow(datos, product, *matched);
            if (!contains(SaveLoad::listaCompras, datos)) {
                SaveLoad::Save(datos);
                Carrito::refresh();
            }
        }
    }
    co_await nextFrame();
}

void FiltrosCotizador::removeritemllanta(const std::string& datos) {
    if (!contains(listacarrito, datos)) return;
    std::erase(listacarrito, datos);
    engine().destroy(tyreRow(datos));
    SaveLoad::DeleteItem(datos);
    Carrito::refresh();
    posy += goh + 43;
    layoutAfterTyreChange(-85);
    reorganizaritems();
}

void FiltrosCotizador::reorganizaritems() {
    posy = -43;
    for (const std::string& key : listacarrito) {
        if (SceneObject* row = tyreRow(key)) row->position = {0, static_cast<float>(posy), 0};
        posy -= goh + 43;
    }
}

void FiltrosCotizador::activarfiltrossr(Button& btn) {
    auto* state = btn.obj().get<BoolAdicional>();
    if (state == nullptr) return;
    state->on = !state->on;
    const auto picture = ContentPictures::packaged(state->on ? "images/toogle_on" : "images/toogle_off");
    adicionalPic = picture ? std::make_shared<const Texture>(std::move(*picture)) : Sprite();
    if (auto* image = btn.obj().get<Image>()) image->sprite = adicionalPic;
}

void FiltrosCotizador::agregaradicionalalcotizador(int adicional) {
    if (adicional < 0 || adicional >= static_cast<int>(mylist.size())) return;
    const auto n = static_cast<size_t>(adicional);
    if (n < listabtnadicionales.size() && listabtnadicionales[n]) activarfiltrossr(*listabtnadicionales[n]);
    SceneObject* services = holder("adicionales");
    const std::string name = std::to_string(adicional);
    SceneObject* shown = nullptr;
    if (services)
        for (const auto& row : services->children())
            if (row->alive() && row->name == name) shown = row.get();

    if (std::find(listaadicionales.begin(), listaadicionales.end(), adicional) != listaadicionales.end()) {
        adiposy += 62;
        if (Calcular_total* totals = Calcular_total::_instance.get()) totals->removeradicional(shown);
        // A row the totals have not gathered yet goes all the same, so no row outlives its toggle.
        if (shown && shown->alive()) engine().destroy(shown);
        layoutAfterServiceChange(-62);
        std::erase(listaadicionales, adicional);
    } else {
        if (services == nullptr || !item_adicionales) return;
        adiposy -= 62;
        SceneObject& row = engine().clone(item_adicionales, *services);
        row.position = {0, static_cast<float>(adiposy), 0};
        row.name = name;
        const Sprite picture =
            n < imgAdicionales.size() ? lowerLeftArea(imgAdicionales[n], 100, 70) : Sprite();
        showPicture(row, "img_adicional", picture);
        show(row, "txt_nombre", mylist[n]);
        layoutAfterServiceChange(62);
        listaadicionales.push_back(adicional);
    }
    reorganizaradicionales();
}

void FiltrosCotizador::reorganizaradicionales() {
    adiposy = 62;
    SceneObject* services = holder("adicionales");
    for (int number : listaadicionales) {
        adiposy -= 62;
        if (services == nullptr) continue;
        for (const auto& row : services->children())
            if (row->alive() && row->name == std::to_string(number))
                row->position = {0, static_cast<float>(adiposy), 0};
    }
}

void FiltrosCotizador::marca(const std::string& m) {
    if (auto* products = DropDown_producto_cotizador::_instance.get()) {
        if (Dropdown* control = products->dropdown.get()) {
            control->setValue(0);
            control->select();
            control->refreshShownValue();
        }
        products->Populatelist(m);
    }
    const char* names[] = {"btn_veltrano", "btn_halvorn", "btn_tessaro"};
    if (m != "1" && m != "2" && m != "3") return;
    const bool mexico = store() && store()->pais == "mexico";
    for (int brand = 1; brand <= 3; ++brand) {
        if (brand == 3 && !mexico) continue;
        SceneObject* button = nullptr;
        for (SceneObject* group : {botones_mexico.get(), botones_nomexico.get()})
            if (group && group->activeInHierarchy() && !button)
                button = group->findDescendant(names[brand - 1]);
        if (button == nullptr) button = engine().find(names[brand - 1]);
        SceneObject* overlay = button ? button->findDescendant("selec") : nullptr;
        if (auto* image = overlay ? overlay->get<Image>() : nullptr)
            image->color = {0, 0, 0, static_cast<std::uint8_t>(std::to_string(brand) == m ? 0 : 166)};
    }
}

void FiltrosCotizador::borrarcampos() {
    SaveLoad::Delete();
    engine().changeScreen(engine().activeScreen());
}

void FiltrosCotizador::DestroyChildren(SceneObject& go) {
    for (const auto& child : go.children())
        engine().destroy(child.get());
}
