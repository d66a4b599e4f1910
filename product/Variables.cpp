/*
 * Loads a touched product in steps spread over frames. datos hides the icon slots, copies the
 * product record into the Llanta_ar holder, picks the brand's folder word and fills the slots
 * through loadIcons, then a frame later renews the icon content and moves the model aside. The
 * order matters: marca decides carpetamarca, and carpetamarca is part of the file names loadIcons
 * builds.
 */
#include "product/Variables.h"

#include "catalogue/LoadJSONS.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "product/Llanta_ar.h"
#include "selector/ContentPictures.h"

#include <memory>

namespace {
// A picture name from the catalogue without its ".svg" and ".png".
std::string iconStem(std::string_view picture) {
    // Removes the endings wherever they occur, not just at the end, and as often as they occur:
    // "grip.png.svg" first becomes "grip.png", then "grip".
    std::string name(picture);
    for (const std::string_view ext : {".svg", ".png"})
        for (size_t at = name.find(ext); at != std::string::npos; at = name.find(ext))
            name.erase(at, ext.size());
    return name;
}

// Unlike iconStem this leaves ".svg" in the name.
std::string withoutPng(std::string_view picture) {
    std::string name(picture);
    for (size_t at = name.find(".png"); at != std::string::npos; at = name.find(".png"))
        name.erase(at, 4);
    return name;
}

// Gives nullptr for another brand id, and datos then leaves carpetamarca unchanged.
const char* brandFolder(const std::string& brand) {
    if (brand == "1") return "veltrano";
    if (brand == "2") return "halvorn";
    if (brand == "3") return "tessaro";
    return nullptr;
}
} // namespace

Routine Variables::datos(std::string id, std::string name) {
    Ref<Llanta_ar> holder = Llanta_ar::_instance.get();
    if (!holder) co_return;
    // loadIcons touches just as many slots as the product has icons, so hiding them first keeps
    // icons of the product before from staying visible.
    for (const auto& slot : holder->iconos)
        if (SceneObject* object = slot.get()) object->setActive(false);
    if (holder->resultado) holder->resultado->text = "Variables: " + id;
    co_await nextFrame();
    // The holder may have gone during the wait, so it is tested again after each nextFrame before
    // it is used.
    if (!holder) co_return;

    if (id.empty()) {
        if (holder->resultado) holder->resultado->text = "product_id es vacio" + product_id;
        co_return;
    }
    if (LoadJSONS::_instance)
        for (const JsonValue product : LoadJSONS::_instance->itemDataProducts.root()) {
            // The loop runs on after a match, so the last record with this id wins.
            if (product["id"].text() != id) continue;
            marca = std::string(product["brand_id"].text());
            holder->product_id = std::string(product["id"].text());
            holder->product_frase = std::string(product["phrase"].text());
            holder->product_nombre = std::string(product["design"].text());
            holder->product_marca = marca;
            holder->product_foto = withoutPng(product["picture"].text());
            // A size chosen for the product before does not carry over to this one.
            holder->product_mesure.clear();
            if (SceneObject* shown = engine().find("Resultado"))
                if (Label* label = shown->get<Label>())
                    label->text = "id: " + id + ", frase: " + std::string(product["phrase"].text());
        }
    if (const char* folder = brandFolder(marca)) carpetamarca = folder;
    // The characteristics texture of the first brand, whatever the product's brand.
    if (!holder->materiales.empty() && !holder->caracteristicasVeltrano.empty())
        holder->materiales[0].setMainTexture(holder->caracteristicasVeltrano[0]);
    loadIcons(id);

    co_await nextFrame();
    if (!holder) co_return;
    // Each icon holder shows one icon content, also after a second touch.
    if (SceneObject* icons = engine().find("ICONOS_" + name); icons != nullptr && holder->content_iconos) {
        Llanta_ar::DestroyChildren(*icons);
        engine().clone(holder->content_iconos, *icons);
    }
    if (SceneObject* model = engine().find(name)) holder->moveAside(*model);
}

// Dereferences Llanta_ar::_instance without a test, so a holder must exist; datos calls this with
// no wait since its own check.
void Variables::loadIcons(const std::string& id) {
    Llanta_ar& holder = *Llanta_ar::_instance;
    const JsonValue entries =
        LoadJSONS::_instance ? LoadJSONS::_instance->itemDataIcons.root()[id] : JsonValue();
    Log::info("iconos: " + std::to_string(entries.count()));
    // Entries past the last slot are left out.
    const size_t slots = std::min(holder.materiales.size(), holder.iconos.size());
    // k indexes both holder lists, so the shorter one sets the limit: with 5 entries, 4 materials
    // and 6 slots, k runs from 0 to 3.
    for (size_t k = 0; k < entries.count() && k < slots; ++k) {
        const std::string name = iconStem(entries[k]["icon_picture"].text());
        // For folder word "veltrano" and "grip.svg" this gives "veltrano190x216/grip.png"; an
        // entry without a picture name asks for "vacio.png" instead.
        const std::string file = carpetamarca + "190x216/" + (name.empty() ? "vacio" : name) + ".png";
        // Decoded off the frame; a picture missing from both folders leaves the slot empty and hidden.
        Sprite picture = ContentPictures::later(file, name);
        holder.materiales[k].setMainTexture(picture);
        if (SceneObject* slot = holder.iconos[k].get()) slot->setActive(picture != nullptr);
    }
}
