#include "product/Detalle_ar.h"

#include "catalogue/Brands.h"
#include "catalogue/Globals.h"
#include "catalogue/LoadJSONS.h"
#include "catalogue/MensajeAdvertencia.h"
#include "catalogue/SaveLoad.h"
#include "catalogue/ScreenControllers.h"
#include "platform/AssetCache.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/ImageDecoder.h"
#include "platform/Log.h"
#include "product/DetalleSections.h"
#include "product/Elementos.h"
#include "product/Item_UTQG.h"
#include "product/Item_beneficio.h"
#include "product/Item_caracteristica.h"
#include "product/Item_icono.h"
#include "product/Item_resultado.h"
#include "product/Item_tecnologia.h"
#include "product/Rotate2D.h"
#include "product/SizeResultRows.h"
#include "product/ViewVideo.h"
#include "quotation/Carrito.h"
#include "quotation/CartItemKey.h"
#include "selector/ContentPictures.h"

#include <algorithm>

using namespace DetalleSections;

namespace {
constexpr float kRowStep = 72;
constexpr int kFrames = 30;
constexpr int kFrameSize = 500;

} // namespace

void Detalle_ar::start() {
    _instance = this;
    attachToLists();
    Globals::activedetail = true;
    Log::info("product_marca: " + product_marca);
    Log::info("product_id: " + product_id);
    if (nombre) nombre->text = product_nombre;
    if (frase) frase->text = product_frase;
    listresultados.clear();
    listresultadosagregados.clear();
    styleByBrand();
}

void Detalle_ar::onDestroy() {
    // Whatever destroys the open panel leaves the back key nothing to close.
    if (!_instance || _instance.get() == this) Globals::activedetail = false;
}

// The detail list builders read this panel's own product and size.
void Detalle_ar::attachToLists() {
    ScreenControllers::detalle.attach(*this, {&product_id, &product_mesure});
}

void Detalle_ar::styleByBrand() {
    const Brand& brand = product_marca == "1" ? kBrands[0] : kBrands[1];
    if (auto picture = ContentPictures::packaged(brand.logo))
        logoPic = std::make_shared<const Texture>(std::move(*picture));
    else
        logoPic = nullptr;
    colormarca = brand.colour;
    colortexto = brand.text;
    carpetamarca = brand.folder;
    dress(obj().findChild("btn_cerrar"), colormarca, colortexto);
    if (logo) logo->sprite = logoPic;
}

void Detalle_ar::activardetalle() {
    attachToLists();
    for (const char* section : {"tecnologias", "caracteristicas", "beneficios"})
        if (SceneObject* holder = tagged(section)) dress(holder->findChild("titulo"), colormarca, colortexto);
    if (SceneObject* block = tagged("ficha_tecnica"))
        dress(block->findChild("btn_seleccionar"), colormarca, colortexto);

    SceneObject* utqg = tagged("UTQG");
    SceneObject* icons = tagged("iconos");
    SceneObject* technologies = tagged("tecnologias");
    SceneObject* characteristics = tagged("caracteristicas");
    SceneObject* benefits = tagged("beneficios");
    SceneObject* block = tagged("ficha_tecnica");
    SceneObject* content = tagged("contenido_detalle");
    if (!utqg || !icons || !technologies || !characteristics || !benefits || !block || !content) {
        Log::error("the detail panel lacks one of its sections");
        return;
    }
    const float h1 = buildUtqg(*utqg);
    utqg->position = {0, 0, 0};
    const float h2 = buildIcons(*icons);
    icons->position = {kSectionX, -h1, 0};
    const float h3 = buildTechnologies(*technologies);
    technologies->position = {kSectionX, -(h1 + h2 - 20), 0};
    const float h4 = fixedTextRows(*characteristics, itemCaracteristica, &Item_caracteristica::caracteristica,
                                   productEntries(&LoadJSONS::itemDataCharacteristics, product_id), true);
    characteristics->position = {kSectionX, -(h1 + h2 + h3), 0};
    const float h5 = fixedTextRows(*benefits, itemBeneficio, &Item_beneficio::beneficio,
                                   productEntries(&LoadJSONS::itemDataBenefits, product_id), true);
    benefits->position = {kSectionX, -(h1 + h2 + h3 + h4), 0};
    for (SceneObject* holder : {icons, technologies, characteristics, benefits, block})
        holder->size.x = kContentWidth;
    const float sections = h1 + h2 + h3 + h4 + h5;
    block->position = {kSectionX, -sections, 0};
    content->size = {kContentWidth, sections + block->size.y};
    if (!product_mesure.empty()) detalleinicialtireselector();
}

float Detalle_ar::buildUtqg(SceneObject& holder) {
    const JsonValue entries = productEntries(&LoadJSONS::itemDataUTQGS, product_id);
    float base = 0, y = -90;
    if (entries.count() > 0)
        if (const auto fixedY = fixedUtqgRows(holder, itemUTQG, posX, product_id)) {
            holder.size.y = 180 - (*fixedY + 90);
            return holder.size.y;
        }
    y = grid(entries.count(), posX, 125, [&](size_t i, float x, float cellY) {
        const JsonValue entry = entries[i];
        if (entry["utqg_name"].text().empty()) {
            base = 40;
            return;
        }
        SceneObject& cell = cloneAt(itemUTQG, holder, x, cellY);
        if (auto* item = cell.get<Item_UTQG>()) {
            if (item->nombre) item->nombre->text = entry["utqg_name"].text();
            if (item->valor) item->valor->text = entry["utqg_value"].text();
        }
        base = 180;
    });
    holder.size.y = base - (y + 90);
    return holder.size.y;
}

float Detalle_ar::buildIcons(SceneObject& holder) {
    const JsonValue entries = productEntries(&LoadJSONS::itemDataIcons, product_id);
    float base = 200;
    const float y = grid(entries.count(), posXicono, 185, [&](size_t i, float x, float cellY) {
        const std::string name = withoutExtensions(entries[i]["icon_picture"].text(), {".svg", ".png"});
        const bool empty = name.empty() || name == "vacio";
        ProfilePic =
            contentPicture(carpetamarca + "190x216/" + (empty ? "vacio" : name) + ".png", 190, 216, name);
        base = empty ? 40 : 200;
        SceneObject& cell = cloneAt(itemIcono, holder, x, cellY);
        if (auto* item = cell.get<Item_icono>(); item && item->imagen) item->imagen->sprite = ProfilePic;
    });
    holder.size.y = base - (y + 90);
    return holder.size.y;
}

float Detalle_ar::buildTechnologies(SceneObject& holder) {
    const JsonValue entries = productEntries(&LoadJSONS::itemDataTechnologies, product_id);
    std::vector<float> columns(posXtecnologia.begin(), posXtecnologia.end());
    if (columns.empty()) return holder.size.y;
    float base = 230;
    const float y = grid(entries.count(), columns, 140, [&](size_t i, float x, float cellY) {
        const JsonValue entry = entries[i];
        const std::string name = withoutExtensions(entry["technology_picture"].text(), {".svg", ".png"});
        const bool empty = name.empty() || name == "vacio";
        ProfilePic = contentPicture("tecnologias400x417/" + (empty ? std::string("vacio") : name) + ".png",
                                    400, 417, name);
        base = empty ? 40 : 230;
        SceneObject& cell = cloneAt(itemTecnologia, holder, x, cellY);
        if (auto* item = cell.get<Item_tecnologia>(); item && item->imagen) item->imagen->sprite = ProfilePic;
        if (auto* video = cell.get<ViewVideo>()) video->urlvideo = entry["technology_video"].text();
    });
    holder.size.y = base - (y + 90);
    return holder.size.y;
}

void Detalle_ar::desactivardetalle() {
    Globals::activedetail = false;
    if (SceneObject* turntable = tagged("modelado3d")) DestroyChildren(*turntable);
    if (SceneObject* holder = engine().findWithTag("detalle"))
        DestroyChildren(*holder);
    else
        engine().destroy(object());
    Elementos::toggleCurrent();
}

void Detalle_ar::DestroyChildren(SceneObject& holder) {
    destroyChildren(holder);
}
void Detalle_ar::DisabledChildren(SceneObject& holder) {
    disableChildren(holder);
}

SceneObject* Detalle_ar::tagged(std::string_view tag) const {
    return DetalleSections::tagged(object(), tag);
}

// The technical-sheet block.

float Detalle_ar::contentHeight() const {
    const SceneObject* content = tagged("contenido_detalle");
    return content ? content->size.y : 0;
}

void Detalle_ar::setContentHeight(float height) {
    if (SceneObject* content = tagged("contenido_detalle")) content->size = {kContentWidth, height};
}

void Detalle_ar::placeRow(const std::string& text) {
    SceneObject* holder = tagged("resultados");
    if (holder == nullptr || !itemResultado) return;
    SceneObject& row = engine().clone(itemResultado, *holder);
    row.position = {0, static_cast<float>(posyresultado), 0};
    auto* item = row.get<Item_resultado>();
    if (item && item->resultado) item->resultado->text = text;
    Ref<Detalle_ar> panel(this);
    Ref<SceneObject> pressed(&row);
    if (item && item->btn_agregarcotizador) {
        if (SizeResultRows::holds(listresultadosagregados, text))
            item->btn_agregarcotizador->interactable = false;
        item->btn_agregarcotizador->addListener([panel, pressed] {
            if (panel && pressed) panel->agregarcarrito(*pressed.get());
        });
    }
    if (SceneObject* remove = row.findChild("btn_borrar"))
        if (auto* button = remove->get<Button>())
            button->addListener([panel, pressed] {
                if (panel && pressed) panel->borrarseleccion(*pressed.get());
            });
    const float rowY = row.position.y;
    posyresultado -= static_cast<int>(kRowStep);
    if (SceneObject* block = tagged("ficha_tecnica")) block->size = {kContentWidth, 722 - rowY};
    if (SceneObject* sheet = tagged("btn_generarfichatecnica"))
        sheet->position = {-5, static_cast<float>(posyresultado - 540), 0};
}

void Detalle_ar::placeListedRows() {
    for (const std::string& text : listresultados)
        placeRow(text);
}

void Detalle_ar::detalleinicialtireselector() {
    posyresultado = -30;
    auto& store = LoadJSONS::_instance;
    if (!store) return;
    attachToLists();
    store->activarmesureic_ivdetalletire();
    if (store->ddmesuredt.empty() || store->ddic_ivdt.empty()) return;
    const std::string mesure = store->ddmesuredt[0];
    const std::string icIv = store->ddic_ivdt[0];
    product_mesure = mesure;
    const std::string text = SizeResultRows::text(mesure, icIv);
    for (JsonValue record : sizeRecords(product_id))
        if (record["mesure"].text() == mesure && record["ic_iv"].text() == icIv)
            product_codigo->emplace_back(record["code"].text());
    if (!SizeResultRows::holds(listresultados, text)) {
        placeRow(text);
        listresultados.push_back(text);
        sizecontenido_fluid = contentHeight();
        setContentHeight(sizecontenido_fluid + kRowStep);
    }
}

void Detalle_ar::seleccionar() {
    posyresultado = -30;
    const bool allChosen = dropdown_ancho && dropdown_ancho->selecindex != 0 && dropdown_serie &&
                           dropdown_serie->selecindex != 0 && dropdown_rin && dropdown_rin->selecindex != 0;
    if (!allChosen) return;
    const std::string width = dropdown_ancho->selecancho;
    const std::string series = dropdown_serie->selecserie;
    const std::string rim = dropdown_rin->selecrin;
    std::vector<std::string> found;
    for (JsonValue record : sizeRecords(product_id)) {
        if (record["width"].text() != width || record["series"].text() != series ||
            record["ring"].text() != rim)
            continue;
        product_codigo->emplace_back(record["code"].text());
        found.push_back(SizeResultRows::text(record["mesure"].text(), record["ic_iv"].text()));
    }
    auto& store = LoadJSONS::_instance;
    if (!store) return;
    attachToLists();
    store->activarmesureic_ivdetalle();
    if (store->ddmesured.empty()) return;
    product_mesure = store->ddmesured[0];
    if (SceneObject* holder = tagged("resultados")) DestroyChildren(*holder);
    int added = 0;
    for (const std::string& text : found)
        if (!SizeResultRows::holds(listresultados, text)) {
            listresultados.push_back(text);
            ++added;
        }
    placeListedRows();
    sizecontenido_fluid = contentHeight();
    setContentHeight(sizecontenido_fluid + kRowStep * static_cast<float>(added));
}

void Detalle_ar::borrarseleccion(SceneObject& row) {
    posyresultado = -30;
    const std::string text = SizeResultRows::rowText(row);
    if (SceneObject* holder = tagged("resultados")) DestroyChildren(*holder);
    std::erase(listresultados, text);
    sizecontenido_fluid = contentHeight();
    setContentHeight(sizecontenido_fluid - kRowStep);
    if (listresultados.empty()) {
        if (SceneObject* block = tagged("ficha_tecnica")) block->size.y = 650;
        if (SceneObject* sheet = tagged("btn_generarfichatecnica")) sheet->position = {-5, -540, 0};
    } else {
        placeListedRows();
    }
    engine().destroy(&row);
}

void Detalle_ar::agregarcarrito(SceneObject& row) {
    SizeResultRows::addToCart(sizeRecords(product_id), product_id, row, listresultadosagregados);
}

void Detalle_ar::fgenerarfichatecnica() {
    if (product_mesure.empty()) return;
    handOverToSheet(PDF,
                    {{product_id, product_marca, product_frase, product_nombre, product_foto, product_mesure},
                     product_codigo});
}

// The archive turntable.

void Detalle_ar::crearllanta() {
    const std::string file = Folders::storage() + "/llanta.assetpak";
    if (respuesta) respuesta->text += std::string("exist: ") + (Files::isFile(file) ? "True" : "False");
    startRoutine(LoadStorage(AssetCache::requestArchive("file://" + file)));
}

Routine Detalle_ar::LoadStorage(std::shared_ptr<ArchiveLoad> request) {
    co_await request;
    const auto& archive = request->archive();
    if (!request->error().empty() || !archive) {
        if (respuesta) respuesta->text += ", error: " + request->error();
        if (archive) archive->unload();
        co_return;
    }
    SceneObject* holder = tagged("modelado3d");
    const auto asset = archive->loadAsset("llanta");
    if (holder != nullptr && asset) {
        SceneObject& turntable = engine().clone(asset->instantiate(), *holder);
        auto& viewer = turntable.get<Rotate2D>() ? *turntable.get<Rotate2D>() : turntable.add<Rotate2D>();
        // The frames come from the storage folder only; a refused name reads none.
        if (const auto folder = Files::confined(Folders::storage(), product_foto))
            for (int i = 1; i <= kFrames; ++i) {
                const std::string name = std::to_string(i);
                const auto bytes = Files::readBytes(*folder + "/" + name + ".jpg");
                if (!bytes) continue;
                if (auto frame = ImageDecoder::decode(*bytes, kFrameSize, kFrameSize, name))
                    viewer.imgllantas.push_back(std::make_shared<const Texture>(std::move(*frame)));
            }
        turntable.position = {0, 0, 0};
    }
    archive->unload();
}
