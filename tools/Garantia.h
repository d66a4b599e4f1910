#pragma once
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"

#include <string>
#include <string_view>

// The warranty panel of "ToolBox": finds a tyre's original tread depth in the catalogue by its
// article number or by product, measure and code, and shows the remaining tread and the wear for
// the current depth the seller typed in the result popup. It also toggles the two date pickers.
class Garantia : public Component {
public:
    static inline Ref<Garantia> _instance;

    int filtrar = 0; // 0 article search, 1 measure search
    std::string txt_variable1;
    Ref<Label> txt_profundidad_original;
    Ref<Button> fil_articulo, fil_medida;
    Ref<SceneObject> group_numero, group_marca, group_profundidad;
    Ref<SceneObject> botones_mexico, botones_nomexico;
    Ref<SceneObject> calendarDOT, calendarToday;
    bool calendarDOTActive = false;
    bool calendarTodayActive = false;

    void start() override;

    // Bound handlers.
    void mostrarGrupoNumero();
    void mostrarGrupoMarca();
    void marca(const std::string& brandId);
    void buscarArticulo();
    void calcularGarantia();
    void showDOT();
    void showToday();

    // Called by the warranty drop-downs.
    void limpiarResultado();
    void buscarMedida();

private:
    Routine limpiarMarca();
    void showTab(const Button* active);
    void resetProductDropDown(const std::string& brandId);
    void shadeBrands(const std::string& chosen);
    void showFound(const std::string& found, const std::string& depth);
    void showIn(std::string_view name, const std::string& content);
    // The active object of that name in this panel, else anywhere on the screen.
    SceneObject* findInPanel(std::string_view name) const;
    bool mexico() const;
    void placeCalendar(const Ref<SceneObject>& popup);
};
