#include "product/Llanta_ar.h"

#include "catalogue/LoadingBarScript.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "product/Detalle.h"
#include "product/Elementos.h"

void Llanta_ar::start() {
    _instance = this;
    // The detail panel's close on the camera screen clears the open flag of the holder there.
    Detalle::desactivarbool = [] {
        if (Llanta_ar* holder = _instance.get()) holder->desactivarbool();
    };
}

Routine Llanta_ar::activardetalle() {
    opening_ = true;
    Ref<Detalle> panel = Detalle::open(
        godetalle, {product_id, product_marca, product_frase, product_nombre, product_foto, product_mesure});
    co_await nextFrame();
    // The panel's start step has built its sections by now; building them a second time would
    // list every row twice, so the panel is only marked open here.
    opening_ = false;
    if (panel) detalleactivo = true;
}

void Llanta_ar::regresar() {
    LoadingBarScript::open("RA");
}

void Llanta_ar::desactivardetalle(const std::string& name) {
    Log::info("desactivardetalle!");
    if (SceneObject* object = engine().find(name)) DestroyChildren(*object);
    if (SceneObject* holder = engine().findWithTag("detalle")) DestroyChildren(*holder);
    Elementos::toggleCurrent();
    detalleactivo = false;
}

void Llanta_ar::activarboton() {
    if (SceneObject* button = btn.get()) button->setActive(true);
}

void Llanta_ar::desactivarboton() {
    if (SceneObject* button = btn.get()) button->setActive(false);
}

void Llanta_ar::DisabledChildren(SceneObject& object) {
    Detalle::DisabledChildren(object);
}

void Llanta_ar::EnabledChildren(SceneObject& object) {
    const std::vector<std::shared_ptr<SceneObject>> children = object.children();
    for (const auto& child : children)
        child->setActive(true);
}

void Llanta_ar::DestroyChildren(SceneObject& object) {
    Detalle::DestroyChildren(object);
}
