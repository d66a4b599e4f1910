#include "product/Detalle.h"

#include "product/DetalleSections.h"

#include "catalogue/Brands.h"

#include "catalogue/Globals.h"
#include "catalogue/LoadJSONS.h"
#include "catalogue/ScreenControllers.h"
#include "platform/AssetCache.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/ImageDecoder.h"
#include "platform/Log.h"
#include "product/Elementos.h"
#include "product/Item_UTQG.h"
#include "product/Item_beneficio.h"
#include "product/Item_caracteristica.h"
#include "product/Item_icono.h"
#include "product/Item_tecnologia.h"
#include "product/ViewVideo.h"
#include "selector/ContentPictures.h"

#include <cmath>
#include <span>

using namespace DetalleSections;

namespace {
constexpr Color kEvenRow{194, 194, 194, 255}; // (0.76, 0.76, 0.76)

} // namespace

Detalle* Detalle::open(const Template& panel, const ProductHandOver& product) {
    SceneObject* holder = engine().findWithTag("detalle");
    if (!panel || holder == nullptr) return nullptr;
    SceneObject& made = engine().clone(panel, *holder);
    handOver(made, product);
    Elementos::toggleCurrent();
    return made.get<Detalle>();
}

void Detalle::handOver(SceneObject& panel, const ProductHandOver& product) {
    Detalle* detail = panel.get<Detalle>();
    if (detail != nullptr) writeHandOver(*detail, product);
}

void Detalle::start() {
    _instance = this;
    ScreenControllers::detalle.attach(*this, {&product_id, &product_mesure});
    Globals::activedetail = true;
    Log::info("product_marca: " + product_marca);
    Log::info("product_id: " + product_id);
    if (nombre) nombre->text = product_nombre;
    if (frase) frase->text = product_frase;
    listresultados.clear();
    listresultadosagregados.clear();
    styleByBrand();
    activardetalle();
}

void Detalle::onDestroy() {
    // Any road that destroys the open panel (its close, a screen change, a holder emptied)
    // leaves the back key nothing to close.
    if (!_instance || _instance.get() == this) Globals::activedetail = false;
}

void Detalle::styleByBrand() {
    for (const Brand& brand : kBrands) {
        if (product_marca != brand.id) continue;
        if (auto picture = ContentPictures::packaged(brand.logo))
            logoPic = std::make_shared<const Texture>(std::move(*picture));
        else
            logoPic = nullptr;
        colormarca = brand.colour;
        colortexto = brand.text;
        carpetamarca = brand.folder;
    }
    if (background_tit) background_tit->color = colormarca;
    dress(obj().findChild("btn_cerrar"), colormarca, colortexto);
    if (logo) logo->sprite = logoPic;
}

void Detalle::activardetalle() {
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
    icons->position = {0, -h1, 0};
    const float h3 = buildTechnologies(*technologies);
    technologies->position = {0, -(h1 + h2 - 20), 0};
    const float h4 = buildTextRows(*characteristics, itemCaracteristica, &Item_caracteristica::caracteristica,
                                   productEntries(&LoadJSONS::itemDataCharacteristics, product_id));
    characteristics->position = {0, -(h1 + h2 + h3), 0};
    const float h5 = buildTextRows(*benefits, itemBeneficio, &Item_beneficio::beneficio,
                                   productEntries(&LoadJSONS::itemDataBenefits, product_id));
    benefits->position = {0, -(h1 + h2 + h3 + h4), 0};
    const float sections = h1 + h2 + h3 + h4 + h5;
    block->position = {0, -sections, 0};
    content->size = {576, sections + block->size.y};
    if (!product_mesure.empty()) detalleinicialtireselector();
}

float Detalle::buildUtqg(SceneObject& holder) {
    const JsonValue entries = productEntries(&LoadJSONS::itemDataUTQGS, product_id);
    Log::info("utqgs: " + std::to_string(entries.count()));
    const std::array<float, 3> columns{static_cast<float>(posX[0]), static_cast<float>(posX[1]),
                                       static_cast<float>(posX[2])};
    // The fixed rows stand for all of the product's entries.
    if (entries.count() > 0)
        if (const auto fixedY = fixedUtqgRows(holder, itemUTQG, columns, product_id)) {
            holder.size.y = 180 - (*fixedY + 90);
            return holder.size.y;
        }
    size_t column = 0;
    float y = -90, base = 0;
    for (size_t i = 0; i < entries.count(); ++i) {
        const JsonValue entry = entries[i];
        if (!entry["utqg_name"].text().empty()) {
            SceneObject& cell = cloneAt(itemUTQG, holder, columns[column], y);
            if (auto* item = cell.get<Item_UTQG>()) {
                if (item->nombre) item->nombre->text = entry["utqg_name"].text();
                if (item->valor) item->valor->text = entry["utqg_value"].text();
            }
            base = 180;
        } else {
            base = 40;
        }
        if (column == 2) {
            column = 0;
            if (i + 1 < entries.count()) y -= 125;
        } else {
            ++column;
        }
    }
    holder.size.y = base - (y + 90);
    return holder.size.y;
}

float Detalle::buildIcons(SceneObject& holder) {
    const JsonValue entries = productEntries(&LoadJSONS::itemDataIcons, product_id);
    Log::info("iconos: " + std::to_string(entries.count()));
    size_t column = 0;
    float y = -90, base = 200;
    for (size_t i = 0; i < entries.count(); ++i) {
        const std::string name = withoutExtensions(entries[i]["icon_picture"].text(), {".svg", ".png"});
        const bool empty = name.empty() || name == "vacio";
        const std::string folder = carpetamarca + "190x216/";
        ProfilePic = contentPicture(folder + (empty ? "vacio" : name) + ".png", 190, 216, name);
        base = empty ? 40 : 200;
        SceneObject& cell = cloneAt(itemIcono, holder, static_cast<float>(posXicono[column]), y);
        if (auto* item = cell.get<Item_icono>(); item && item->imagen) item->imagen->sprite = ProfilePic;
        Log::info("nomicono: " + name);
        Log::info("carpetamarca: " + carpetamarca);
        if (column == 3) {
            column = 0;
            if (i + 1 < entries.count()) y -= 185;
        } else {
            ++column;
        }
    }
    holder.size.y = base - (y + 90);
    return holder.size.y;
}

float Detalle::buildTechnologies(SceneObject& holder) {
    const JsonValue entries = productEntries(&LoadJSONS::itemDataTechnologies, product_id);
    size_t column = 0;
    float y = -90, base = 230;
    for (size_t i = 0; i < entries.count(); ++i) {
        const JsonValue entry = entries[i];
        const std::string name = withoutExtensions(entry["technology_picture"].text(), {".svg", ".png"});
        const bool empty = name.empty() || name == "vacio";
        ProfilePic = contentPicture("tecnologias400x417/" + (empty ? std::string("vacio") : name) + ".png",
                                    400, 417, name);
        base = empty ? 40 : 230;
        Log::info("nomtecnologia: " + name);
        SceneObject& cell = cloneAt(itemTecnologia, holder, posXtecnologia[column], y);
        if (auto* item = cell.get<Item_tecnologia>(); item && item->imagen) item->imagen->sprite = ProfilePic;
        if (auto* video = cell.get<ViewVideo>()) video->urlvideo = entry["technology_video"].text();
        if (column == 2) {
            column = 0;
            if (i + 1 < entries.count()) y -= 160;
        } else {
            ++column;
        }
    }
    // A last entry without a picture still draws its row: the section stays as high as its rows,
    // so none of them lies under the next section.
    holder.size.y = std::max(base - (y + 90), depthOfRows(holder));
    return holder.size.y;
}

template <class Row>
float Detalle::buildTextRows(SceneObject& holder, const Template& row, Ref<Label> Row::*label,
                             JsonValue texts) {
    float y = -75;
    for (size_t n = 1; n <= texts.count(); ++n) {
        SceneObject& made = cloneAt(row, holder, 0, y);
        const float width = holder.size.x - 10;
        float h = 20;
        if (auto* item = made.get<Row>(); item && item->*label) {
            Label& text = *(item->*label);
            text.text = texts[n - 1].text();
            h = text.preferredHeightFor(text.obj().size.x > 0 ? text.obj().size.x : width) + 20;
            text.obj().size.y = h;
        }
        made.size = {width, h};
        if (n % 2 == 0)
            if (auto* background = made.get<Image>()) background->color = kEvenRow;
        y -= std::trunc(h) + 5;
    }
    holder.size.y = -y;
    return holder.size.y;
}

void Detalle::desactivardetalle() {
    Globals::activedetail = false;
    if (SceneObject* turntable = tagged("modelado3d")) DestroyChildren(*turntable);
    if (SceneObject* holder = engine().findWithTag("detalle"))
        DestroyChildren(*holder);
    else
        engine().destroy(object());
    Log::info("Desactivar");
    AssetCache::unloadUnusedAssets();
    Elementos::toggleCurrent();
    if (engine().activeScreen() == "3-ImageTargets" && desactivarbool) desactivarbool();
}

void Detalle::DestroyChildren(SceneObject& holder) {
    const std::vector<std::shared_ptr<SceneObject>> children = holder.children();
    for (const auto& child : children)
        engine().destroy(child.get());
}

void Detalle::DisabledChildren(SceneObject& holder) {
    const std::vector<std::shared_ptr<SceneObject>> children = holder.children();
    for (const auto& child : children)
        child->setActive(false);
}

SceneObject* Detalle::tagged(std::string_view tag) const {
    if (object() != nullptr) {
        std::vector<SceneObject*> stack{object()};
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            if (!o->alive()) continue;
            if (o->tag == tag) return o;
            const auto& children = o->children();
            for (auto it = children.rbegin(); it != children.rend(); ++it)
                stack.push_back(it->get());
        }
    }
    return engine().findWithTag(tag);
}
