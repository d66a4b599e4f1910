#include "product/Detalle_tire.h"

#include "catalogue/LoadJSONS.h"
#include "catalogue/ScreenControllers.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "product/DetalleSections.h"
#include "product/Elementos.h"
#include "product/Item_UTQG.h"
#include "product/Item_beneficio.h"
#include "product/Item_caracteristica.h"
#include "product/Item_icono.h"
#include "product/Item_resultado.h"
#include "product/Item_tecnologia.h"

#include <algorithm>

using namespace DetalleSections;

namespace {
// A picture name with ".svg" removed, read as a ".png" when it names no file type.
std::string pictureFile(std::string_view picture) {
    std::string name = withoutExtensions(picture, {".svg"});
    if (name.empty()) return "vacio.png";
    if (name.find('.') == std::string::npos) name += ".png";
    return name;
}
} // namespace

void Detalle_tire::start() {
    _instance = this;
    // The detail drop-downs and list builders read this panel's own product.
    ScreenControllers::detalle.attach(*this, {&product_id, nullptr});
    crearllanta();
    if (nombre) nombre->text = product_nombre;
    if (frase) frase->text = product_frase;
    listresultados.clear();
}

void Detalle_tire::crearllanta() {
    Log::info("product_foto: " + product_foto);
    SceneObject* holder = tagged("modelado3d");
    if (holder == nullptr || !packagedObject) return;
    const Template model = packagedObject("llantas3D/" + product_foto);
    if (!model) return;
    SceneObject& made = engine().clone(model, *holder);
    made.position = {0, -0.06f, 0};
    made.rotation = {0, 0, 0};
}

void Detalle_tire::activardetalle() {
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
    const float h2 = buildIcons(*icons);
    const float h3 = buildTechnologies(*technologies);
    const float h4 = fixedTextRows(*characteristics, itemCaracteristica, &Item_caracteristica::caracteristica,
                                   productEntries(&LoadJSONS::itemDataCharacteristics, product_id), false);
    const float h5 = fixedTextRows(*benefits, itemBeneficio, &Item_beneficio::beneficio,
                                   productEntries(&LoadJSONS::itemDataBenefits, product_id), false);
    utqg->position = {kSectionX, 0, 0};
    icons->position = {kSectionX, -h1, 0};
    technologies->position = {kSectionX, -(h1 + h2 - 20), 0};
    characteristics->position = {kSectionX, -(h1 + h2 + h3), 0};
    benefits->position = {kSectionX, -(h1 + h2 + h3 + h4), 0};
    for (SceneObject* holder : {utqg, icons, technologies, characteristics, benefits, block})
        holder->size.x = kContentWidth;
    const float sections = h1 + h2 + h3 + h4 + h5;
    block->position = {kSectionX, -sections, 0};
    content->size = {kContentWidth, sections + block->size.y};
}

float Detalle_tire::buildUtqg(SceneObject& holder) {
    const JsonValue entries = productEntries(&LoadJSONS::itemDataUTQGS, product_id);
    std::vector<JsonValue> named;
    for (size_t i = 0; i < entries.count(); ++i)
        if (!entries[i]["utqg_name"].text().empty()) named.push_back(entries[i]);
    const float y = grid(named.size(), posX, 125, [&](size_t i, float x, float cellY) {
        SceneObject& cell = cloneAt(itemUTQG, holder, x, cellY);
        if (auto* item = cell.get<Item_UTQG>()) {
            if (item->nombre) item->nombre->text = named[i]["utqg_name"].text();
            if (item->valor) item->valor->text = named[i]["utqg_value"].text();
        }
    });
    holder.size.y = (named.empty() ? 40 : 180) - (y + 90);
    return holder.size.y;
}

float Detalle_tire::buildIcons(SceneObject& holder) {
    const JsonValue entries = productEntries(&LoadJSONS::itemDataIcons, product_id);
    const float y = grid(entries.count(), posXicono, 185, [&](size_t i, float x, float cellY) {
        const std::string file = pictureFile(entries[i]["icon_picture"].text());
        ProfilePic = contentPicture("ico_veltrano/" + file, 190, 216, file);
        SceneObject& cell = cloneAt(itemIcono, holder, x, cellY);
        if (auto* item = cell.get<Item_icono>(); item && item->imagen) item->imagen->sprite = ProfilePic;
    });
    holder.size.y = 110 - y;
    return holder.size.y;
}

float Detalle_tire::buildTechnologies(SceneObject& holder) {
    const JsonValue entries = productEntries(&LoadJSONS::itemDataTechnologies, product_id);
    float base = 230;
    const float y = grid(entries.count(), posXtecnologia, 140, [&](size_t i, float x, float cellY) {
        const std::string picture(entries[i]["technology_picture"].text());
        const std::string file = pictureFile(picture);
        base = withoutExtensions(picture, {".svg", ".png"}).empty() ? 40 : 230;
        ProfilePic = contentPicture("tecnologias/" + file, 400, 417, file);
        SceneObject& cell = cloneAt(itemTecnologia, holder, x, cellY);
        if (auto* item = cell.get<Item_tecnologia>(); item && item->imagen) item->imagen->sprite = ProfilePic;
    });
    holder.size.y = base - (y + 90);
    return holder.size.y;
}

void Detalle_tire::seleccionar() {
    if (!dropdown_ancho || !dropdown_serie || !dropdown_rin) return;
    if (dropdown_ancho->selecindex == 0 || dropdown_serie->selecindex == 0 || dropdown_rin->selecindex == 0)
        return;
    auto& store = LoadJSONS::_instance;
    if (!store) return;
    // The detail list builders read this panel's own product.
    ScreenControllers::detalle.attach(*this, {&product_id, nullptr});
    store->activarmesureic_ivdetalle();
    if (store->ddmesured.empty() || store->ddic_ivd.empty()) return;
    const std::string key = store->ddmesured[0] + ", " + store->ddic_ivd[0];
    if (std::find(listresultados.begin(), listresultados.end(), key) != listresultados.end()) return;
    SceneObject* holder = tagged("resultados");
    if (holder == nullptr || !itemResultado) return;
    SceneObject& row = cloneAt(itemResultado, *holder, 0, static_cast<float>(posyresultado));
    if (auto* item = row.get<Item_resultado>(); item && item->resultado)
        item->resultado->text = store->ddmesured[0] + " -(" + store->ddic_ivd[0] + ")";
    listresultados.push_back(key);
    posyresultado -= 72;
    if (SceneObject* block = tagged("ficha_tecnica"))
        block->size = {kContentWidth, 650 - static_cast<float>(posyresultado)};
    if (SceneObject* sheet = tagged("btn_generarfichatecnica"))
        sheet->position = {-5, static_cast<float>(posyresultado - 540), 0};
    if (SceneObject* content = tagged("contenido_detalle"))
        content->size = {kContentWidth, content->size.y + 72};
}

void Detalle_tire::desactivardetalle() {
    if (SceneObject* turntable = tagged("modelado3d")) DestroyChildren(*turntable);
    if (SceneObject* holder = engine().findWithTag("detalle"))
        DestroyChildren(*holder);
    else
        engine().destroy(object());
    Elementos::toggleCurrent();
}

void Detalle_tire::DestroyChildren(SceneObject& holder) {
    destroyChildren(holder);
}

SceneObject* Detalle_tire::tagged(std::string_view tag) const {
    return DetalleSections::tagged(object(), tag);
}
