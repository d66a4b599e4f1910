#include "product/Llanta_ar.h"

#include "catalogue/LoadingBarScript.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "product/Detalle.h"
#include "product/Elementos.h"

#include <algorithm>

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
    SceneObject* panels = engine().findWithTag("detalle");
    bool panelOpen = false;
    if (panels != nullptr)
        for (const auto& child : panels->children())
            panelOpen = panelOpen || child->alive();
    if (SceneObject* object = engine().find(name)) DestroyChildren(*object);
    if (panels != nullptr) DestroyChildren(*panels);
    // Only an open panel has hidden the element group; a close without one must not hide it.
    if (panelOpen) Elementos::toggleCurrent();
    detalleactivo = false;
}

void Llanta_ar::moveAside(SceneObject& model) {
    const bool known = std::any_of(moved_.begin(), moved_.end(),
                                   [&](const MovedModel& moved) { return moved.model.get() == &model; });
    if (!known) moved_.push_back({&model, model.position});
    model.position = {1000, 0, 0};
}

void Llanta_ar::volveralmodelo() {
    for (const MovedModel& moved : moved_) {
        SceneObject* model = moved.model.get();
        if (model == nullptr) continue;
        if (SceneObject* target = model->parent())
            if (SceneObject* icons = target->findChild("ICONOS_" + model->name)) DestroyChildren(*icons);
        model->position = moved.place;
    }
    moved_.clear();
    desactivarboton();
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
