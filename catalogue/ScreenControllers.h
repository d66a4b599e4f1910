#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

#include <functional>
#include <string>

// A screen controller of a later section as the catalogue drop-downs and list builders reach it:
// the controller attaches itself in its start step (next to setting its own _instance) with the
// fields and calls the catalogue may use. The slot reads as empty once the controller's object is
// gone, and every step through an empty slot is skipped. The last controller to attach is the
// one seen, as with a single instance.
template <class Access> class ControllerSlot {
public:
    void attach(Component& controller, Access access) {
        controller_ = &controller;
        access_ = std::move(access);
    }
    // The controller's fields and calls while it exists, else null.
    const Access* get() const { return controller_ ? &access_ : nullptr; }
    // Makes one of the controller's calls; nothing while it is absent or has not set that call.
    void call(std::function<void()> Access::*member) const {
        if (const Access* access = get(); access && access->*member) (access->*member)();
    }
    // Whether `object` is the controller's object or lies beneath it.
    bool holds(const SceneObject& object) const {
        const Component* controller = controller_.get();
        for (const SceneObject* o = &object; controller && o; o = o->parent())
            if (o == controller->object()) return true;
        return false;
    }

private:
    Ref<Component> controller_;
    Access access_;
};

namespace ScreenControllers {
// FiltrosTireSelector: front width, series and rim, vehicle rim and vehicle size, written by the
// tyre-selector drop-downs.
struct TireSelectorFields {
    std::string* w = nullptr;
    std::string* s = nullptr;
    std::string* r = nullptr;
    std::string* ra = nullptr;
    std::string* ma = nullptr;
};
// FiltrosFichaTecnica: the segment filter, the index chosen in the segment drop-down.
struct FichaTecnicaFields {
    int* segmento = nullptr;
};
// Detalle: the product hand-over fields the detail list builders read.
struct DetalleFields {
    const std::string* product_id = nullptr;
    const std::string* product_mesure = nullptr;
};
// FiltrosCotizador: starts the quotation size search, which appends its entries to the product
// lists before it first waits.
struct CotizadorCalls {
    std::function<void()> agregaritemllanta2;
};
// Garantia: the warranty calls of the product and code drop-downs.
struct GarantiaCalls {
    std::function<void()> limpiarResultado;
    std::function<void()> buscarMedida;
};

inline ControllerSlot<TireSelectorFields> tireSelector;
inline ControllerSlot<FichaTecnicaFields> fichaTecnica;
inline ControllerSlot<DetalleFields> detalle;
inline ControllerSlot<CotizadorCalls> cotizador;
inline ControllerSlot<GarantiaCalls> garantia;
} // namespace ScreenControllers
