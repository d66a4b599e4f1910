#pragma once
#include "platform/controls/Button.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/pictures/Texture.h"

#include <array>
#include <string>
#include <vector>

// The main menu's section buttons, and the header of every other screen: the seller's name and
// flag, the side menu, the update panel, the quotation pop-up, the back-to-menu button and
// logout. No single instance: each screen's header holds its own, reached through its object.
class Menu : public Component {
public:
    bool menuactivo = false;
    bool cotizadorpopupactivo = false;
    bool actualizaractivo = false;
    Ref<SceneObject> gomenu;
    Ref<SceneObject> goactualizar;
    Ref<SceneObject> gocotizadorpopup;
    Ref<Button> btn_popup_cotizador;
    // By index: 0 the side-menu icon while the side menu is open, 1 while it is closed; 3, 5, 7,
    // 9, 11 and 13 the pressed pictures of the six section buttons.
    std::vector<Sprite> picbotones;
    // The last picture made for the side-menu icon and for each section button.
    Sprite picmenu, pictireselector, picguiasdeproductos, pictoolbox, picfichatecnica, piccotizador,
        picrealidadaumentada;
    Ref<SceneObject> btnclosemenucotizador;
    // Ecuador, Bolivia, Peru, Venezuela, Colombia, Chile, Mexico.
    std::array<Sprite, 7> banderas;
    Ref<Image> bandera;
    Ref<Label> nombre;

    void start() override;

    // Section buttons: with `ico` the button takes its pressed picture; each sends its section
    // event and opens its screen behind the loading screen.
    void tireselector(bool ico);
    void guiasproductos(bool ico);
    void toolbox(bool ico);
    void fichatecnica(bool ico);
    void cotizador(bool ico);
    void ra(bool ico);

    void customAnalytics(const std::string& section);
    // Opens "Cotizador" behind the loading screen, without an event.
    void cotizadorCabecera();
    // Colours the picture of `go` with the accent.
    void menulinks(SceneObject* go);
    // Opens "Menu" at once, without the loading screen.
    void menu();
    void activarmenu();
    void cotizadorpopup();
    void activaractualizar();
    void closeMenuCotizador();
    // Logout: the store's closeSession, then "LoadJSON" at once.
    void closeSession();
    void flagCountry(const std::string& pais);

    static constexpr Color kAccent{249, 164, 49, 255};

private:
    Routine clearCaches();
    Routine popupRoutine();
    void openSection(bool ico, size_t picture, const char* tag, Sprite& property, const char* event,
                     const char* screen);
    void putMenuIcon(size_t picture);
    // Gives the pop-up's size drop-downs the single instances and resets the pop-up's quotation
    // controller through FiltrosCotizador::StartPopup (skipped while there is none).
    void startQuotationPopup();
    void hideQuotationPopup();
    Sprite entry(size_t index) const;
};
