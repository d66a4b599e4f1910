/*
 * Starts the quotation, as the screen "Cotizador" or as the pop-up, and handles its brand and
 * clear buttons. start() empties the row lists, loads the product pictures and then launches the
 * routine that builds rows from the saved cart. That order matters: rows look their pictures up by
 * name, and a key still listed would only be counted again. StartPopup resets what an earlier
 * opening left behind before it calls start().
 */
#include "quotation/FiltrosCotizador.h"

#include "catalogue/DropDown_producto_cotizador.h"
#include "catalogue/LoadJSONS.h"
#include "catalogue/MensajeAdvertencia.h"
#include "catalogue/SaveLoad.h"
#include "catalogue/ScreenControllers.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/pictures/ImageDecoder.h"
#include "quotation/BoolAdicional.h"
#include "selector/ContentPictures.h"

// The start of the quotation (the screen's and the pop-up's), the product pictures, the brand
// buttons and the clear button. The tyre rows, the size search, the service rows and the layout
// of the scrolled content have their own files.

namespace {
const LoadJSONS* store() {
    return LoadJSONS::_instance.get();
}

bool inMexico() {
    return store() && store()->pais == "mexico";
}
} // namespace

void FiltrosCotizador::start() {
    _instance = this;
    ScreenControllers::cotizador.attach(
        *this, {.agregaritemllanta2 = [this] { startRoutine(agregaritemllanta2()); }});
    if (engine().activeScreen() == "Cotizador") {
        // The fixed part of the content height, to which the layout adds the heights of the tyre
        // and service rows.
        altocontenido = 1412;
        // A saved cart that could not be read was set aside at the start; the seller hears of it
        // the first time the quotation opens.
        if (SaveLoad::cartDamaged) {
            SaveLoad::cartDamaged = false;
            MensajeAdvertencia::showOn("Cotizador", "No se pudo leer la cotización guardada.");
        }
        const bool mexico = inMexico();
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
    // The subtotal stands for all three labels: once it reads "$0", later frames write nothing.
    if (shown == nullptr || shown->text == "$0") return;
    for (const char* name : {"txt_vsubtotal", "txt_viva", "txt_preciototal"})
        if (SceneObject* object = engine().find(name))
            if (auto* label = object->getInChildren<Label>()) label->text = "$0";
}

void FiltrosCotizador::StartPopup() {
    sizecontenido_cotizador = 0;
    altocontenido = 0;
    // The position counters are reset here because start() does not touch them: the first tyre row
    // goes to -43 and the first service row to 62 - 62 = 0.
    posy = -43;
    adiposy = 62;
    goh = 43;
    cantidad = 0;
    const Sprite off = ContentPictures::packagedLater("images/toogle_off");
    for (const auto& toggle : listabtnadicionales) {
        if (!toggle) continue;
        if (auto* state = toggle->obj().get<BoolAdicional>()) state->on = false;
        if (auto* image = toggle->obj().get<Image>()) image->sprite = off;
    }
    for (const char* tag : {"llantascotizador", "adicionales"})
        if (SceneObject* rows = holder(tag)) {
            // Back to the empty height of 1, from which the layout grows the holder row by row.
            rows->size = {532, 1};
            DestroyChildren(*rows);
        }
    start();
}

void FiltrosCotizador::activarfiltros() {
    imgllantas.clear();
    picturesByName_.clear();
    path = Folders::package() + "/";
    if (store() == nullptr) return;
    for (JsonValue product : store()->itemDataProducts.root()) {
        std::string stem(product["picture"].text());
        // The stem has to be cut here as in buildTyreRow, which looks the picture up by it.
        if (const size_t png = stem.find(".png"); png != std::string::npos) stem.erase(png, 4);
        if (Sprite picture = ContentPictures::product(stem)) imgllantas.push_back(std::move(picture));
    }
    for (const Sprite& picture : imgllantas)
        picturesByName_.try_emplace(picture->name, picture);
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
    // Other values still reach Populatelist above but leave the button shades as they are.
    if (m != "1" && m != "2" && m != "3") return;
    const bool mexico = inMexico();
    for (int brand = 1; brand <= 3; ++brand) {
        if (brand == 3 && !mexico) continue;
        SceneObject* button = nullptr;
        // The first active group that has the button wins; a button found in neither is looked for
        // through the engine.
        for (SceneObject* group : {botones_mexico.get(), botones_nomexico.get()})
            if (group && group->activeInHierarchy() && !button)
                button = group->findDescendant(names[brand - 1]);
        if (button == nullptr) button = engine().find(names[brand - 1]);
        SceneObject* overlay = button ? button->findDescendant("selec") : nullptr;
        // The chosen brand's overlay becomes fully transparent and the others a translucent black:
        // for "2", alpha 0 on the second button and 166 on the rest.
        if (auto* image = overlay ? overlay->get<Image>() : nullptr)
            image->color = {0, 0, 0, static_cast<std::uint8_t>(std::to_string(brand) == m ? 0 : 166)};
    }
}

void FiltrosCotizador::borrarcampos() {
    // The saved cart goes before the screen is opened anew, because start() fills the rows from
    // it.
    SaveLoad::Delete();
    engine().changeScreen(engine().activeScreen());
}
