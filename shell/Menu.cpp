/*
 * Runs the main menu: start shows the seller's name, flag and quotation button as the current
 * store dictates, then starts the cache clearing. The six section buttons share openSection, which
 * changes the picture, logs the event and opens the screen. The side menu and the quotation popup
 * are tracked by menuactivo and cotizadorpopupactivo, and opening either one closes the other.
 * They share one close button and the menu icon, so the flags must change together with what is
 * shown.
 */
#include "shell/Menu.h"

#include "catalogue/CurrentStore.h"
#include "catalogue/FrontSizeDropDowns.h"
#include "catalogue/LoadJSONS.h"
#include "catalogue/LoadingBarScript.h"
#include "platform/core/Log.h"
#include "platform/device/Analytics.h"
#include "platform/engine/AssetCache.h"
#include "platform/engine/Engine.h"
#include "platform/pictures/PictureCache.h"
#include "quotation/FiltrosCotizador.h"

#include <algorithm>
#include <memory>

namespace {
// A picture made from the rectangle of `picture` from its lower-left corner (0, 0) with the given
// width and height, as far as the picture reaches.
Sprite cutPicture(const Sprite& picture, int width, int height) {
    // A missing picture or one without area gives an empty sprite, and no cut is attempted.
    if (!picture || picture->width <= 0 || picture->height <= 0) return {};
    return PictureCache::lowerLeftArea(picture, width, height);
}

void setShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->setActive(shown);
}
} // namespace

void Menu::start() {
    const LoadJSONS& store = currentStore();
    if (nombre) nombre->text = store.nombre_vendedor;
    flagCountry(store.pais);
    if (store.quoting == "0" && btn_popup_cotizador) btn_popup_cotizador->obj().setActive(false);
    startRoutine(clearCaches());
}

Routine Menu::clearCaches() {
    co_await AssetCache::cleanCacheAndUnusedAssets();
}

Sprite Menu::entry(size_t index) const {
    // An index past the end gives an empty sprite instead of an out-of-range read, so a short
    // picture list is tolerated.
    return index < picbotones.size() ? picbotones[index] : Sprite{};
}

// With ico false only the picture change is skipped; the event is logged and the screen opened in
// both cases.
void Menu::openSection(bool ico, size_t picture, const char* tag, Sprite& property, const char* event,
                       const char* screen) {
    if (ico) {
        // The cut is stored in the caller's property first and then put on the button found by
        // tag, so the property is updated even when no button carries the tag.
        property = cutPicture(entry(picture), 855, 751);
        if (SceneObject* button = engine().findWithTag(tag))
            if (auto* image = button->get<Image>()) image->sprite = property;
    }
    customAnalytics(event);
    LoadingBarScript::open(screen);
}

void Menu::tireselector(bool ico) {
    openSection(ico, 3, "btn_tireselector", pictireselector, "TireSelector", "TireSelector");
}
void Menu::guiasproductos(bool ico) {
    openSection(ico, 5, "btn_guiasdeproductos", picguiasdeproductos, "GuiasProductos", "GuiasProductos");
}
// The event is "Toolbox" but the screen is "ToolBox"; the screen name must keep this spelling,
// which the back key table also compares with.
void Menu::toolbox(bool ico) {
    openSection(ico, 7, "btn_toolbox", pictoolbox, "Toolbox", "ToolBox");
}
void Menu::fichatecnica(bool ico) {
    openSection(ico, 9, "btn_fichatecnica", picfichatecnica, "FichaTecnica", "FichaTecnica");
}
void Menu::cotizador(bool ico) {
    openSection(ico, 11, "btn_cotizador", piccotizador, "Cotizador", "Cotizador");
}
// Here too the names differ: the event is "VeltAR", the screen "RA".
void Menu::ra(bool ico) {
    openSection(ico, 13, "btn_realidadaumentada", picrealidadaumentada, "VeltAR", "RA");
}

void Menu::customAnalytics(const std::string& section) {
    const LoadJSONS& store = currentStore();
    // The seller's country, name and email are read from the store at the time of the press and go
    // out with the event.
    Analytics::logEvent(
        section, {{"country", store.pais}, {"name", store.nombre_vendedor}, {"email", store.email_vendedor}});
}

// Opens the same screen as cotizador, but logs no event and changes no picture.
void Menu::cotizadorCabecera() {
    LoadingBarScript::open("Cotizador");
}

void Menu::menulinks(SceneObject* go) {
    if (go == nullptr) return;
    if (auto* image = go->get<Image>()) image->color = kAccent;
}

// Changes the screen directly, without going through LoadingBarScript.
void Menu::menu() {
    engine().changeScreen("Menu");
}

// Picture 0 is the icon while the menu or popup opens, picture 1 the one for a closed menu.
void Menu::putMenuIcon(size_t picture) {
    picmenu = cutPicture(entry(picture), 42, 42);
    if (SceneObject* icon = engine().findWithTag("btn_menu"))
        if (auto* image = icon->get<Image>()) image->sprite = picmenu;
}

void Menu::activarmenu() {
    const bool open = !menuactivo;
    putMenuIcon(open ? 0 : 1);
    setShown(gomenu, open);
    setShown(btnclosemenucotizador, open);
    menuactivo = open;
    // A press with only the popup open has just shown the menu above, so the popup gives way to it
    // and the close button stays for the menu.
    if (cotizadorpopupactivo) {
        putMenuIcon(0);
        hideQuotationPopup();
        cotizadorpopupactivo = false;
    }
}

void Menu::cotizadorpopup() {
    startRoutine(popupRoutine());
}

Routine Menu::popupRoutine() {
    // On the quotation screen itself the popup is neither opened nor closed; only an open side
    // menu is put away.
    if (engine().activeScreen() != "Cotizador") {
        if (cotizadorpopupactivo) {
            hideQuotationPopup();
            cotizadorpopupactivo = false;
            setShown(btnclosemenucotizador, false);
        } else {
            setShown(gocotizadorpopup, true);
            // Set before the wait, so that a press during that frame already finds the popup
            // marked as open.
            cotizadorpopupactivo = true;
            setShown(btnclosemenucotizador, true);
            co_await nextFrame(); // the pop-up's quotation controller registers in its start step
            startQuotationPopup();
        }
    }
    // Reached after the popup has started, so the menu stays shown during the one-frame wait.
    if (menuactivo) {
        putMenuIcon(1);
        setShown(gomenu, false);
        menuactivo = false;
    }
}

void Menu::startQuotationPopup() {
    if (gocotizadorpopup) FrontSizeDropDowns::claim(*gocotizadorpopup);
    if (FiltrosCotizador* quotation = FiltrosCotizador::_instance.get()) quotation->StartPopup();
}

void Menu::hideQuotationPopup() {
    setShown(gocotizadorpopup, false);
    // The screen's own size drop-downs, where it has them, are the ones seen again.
    FrontSizeDropDowns::claim(engine().root(), gocotizadorpopup.get());
}

void Menu::activaractualizar() {
    if (!goactualizar) return;
    // The new state comes from the panel itself and not from the flag, so the toggle is right even
    // if the panel was shown or hidden elsewhere.
    actualizaractivo = !goactualizar->activeSelf();
    goactualizar->setActive(actualizaractivo);
}

void Menu::closeMenuCotizador() {
    // Closing the menu through activarmenu also hides an open popup and clears its flag, so the
    // next test holds only when the menu was already closed.
    if (menuactivo) activarmenu();
    if (cotizadorpopupactivo) cotizadorpopup();
}

void Menu::closeSession() {
    // The screen changes even when no LoadJSONS instance exists to close the session.
    if (LoadJSONS::_instance) LoadJSONS::_instance->closeSession();
    engine().changeScreen("LoadJSON");
}

void Menu::flagCountry(const std::string& pais) {
    // The index is the flag's position in banderas, whose order must follow this chain. Three
    // spellings of Mexico share index 6, so seven flags are needed.
    int index = -1;
    if (pais == "ecuador")
        index = 0;
    else if (pais == "bolivia")
        index = 1;
    else if (pais == "peru")
        index = 2;
    else if (pais == "venezuela")
        index = 3;
    else if (pais == "colombia")
        index = 4;
    else if (pais == "chile")
        index = 5;
    else if (pais == "mexico" || pais == "méxico" || pais == "mejico")
        index = 6;
    // An unlisted country keeps -1 and leaves the flag picture as it was.
    if (index >= 0 && bandera) bandera->sprite = banderas[static_cast<size_t>(index)];
}
