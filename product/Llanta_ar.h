#pragma once
#include "platform/controls/Label.h"
#include "platform/device/TrackedMaterial.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/pictures/Texture.h"

#include <string>
#include <vector>

// The product holder of the augmented-reality camera screen: the product loaded last by a touch
// on a tracked model, the icon slots that show its icons, and the opening and closing of the
// product detail panel for it (without a chosen size).
class Llanta_ar : public Component {
public:
    static inline Ref<Llanta_ar> _instance;

    // Hand-over fields of the product loaded last; product_mesure stays empty.
    std::string product_id, product_marca, product_frase, product_nombre, product_foto, product_mesure;

    // Set by the screen layout.
    Template godetalle; // the detail panel
    std::vector<Sprite> caracteristicasVeltrano, caracteristicasHalvorn;
    std::vector<TrackedMaterial> materiales; // the icon slots' materials, by slot number
    std::vector<Ref<SceneObject>> iconos;    // the icon slot objects, parallel to materiales
    Template content_iconos;                 // shown under the touched model's icon holder
    Ref<SceneObject> btn;                    // shown once a product is touched; returns to the model
    Ref<Label> resultado;                    // the screen's status text

    bool detalleactivo = false; // a detail panel opened from this screen is open

    void start() override;

    // Opens the detail panel for the product loaded last (frame-stepped).
    Routine activardetalle();
    // Whether a touch on the characteristics target may open a panel now: none is open, and none
    // is being opened (a second touch before the panel counts as open must not add another).
    bool canOpenDetail() const { return !detalleactivo && !opening_; }

    void regresar();
    // Empties the object named `name` and the panel holder, and shows the screen's element group
    // again when a panel was open.
    void desactivardetalle(const std::string& name);
    void desactivarbool() { detalleactivo = false; }
    void activarboton();
    void desactivarboton();
    static void DisabledChildren(SceneObject& object);
    static void EnabledChildren(SceneObject& object);
    static void DestroyChildren(SceneObject& object);

    // A product touch moves its model aside to show the icon content in its place; the model's
    // own place is remembered the first time.
    void moveAside(SceneObject& model);
    // Back from the icon content to the tracked model: every model moved aside loses its icon
    // content and returns to its place, and `btn` is hidden.
    void volveralmodelo();

private:
    struct MovedModel {
        Ref<SceneObject> model;
        Vec3 place;
    };
    bool opening_ = false;
    std::vector<MovedModel> moved_;
};
