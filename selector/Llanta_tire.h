#pragma once
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/core/ForwardCall.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

#include <string>

// A tyre card's name bar and name text, and on a size button the product it opens in the detail
// panel.
class ScreenWiring;

class Llanta_tire : public Component {
public:
    static inline Ref<Llanta_tire> _instance;

    // On a card: its own name bar and name text.
    Ref<Image> bg;
    Ref<Label> txt;

    // On a size button: the product hand-over fields and the detail panel template.
    std::string product_id, product_marca, product_frase, product_nombre, product_foto, product_mesure;
    std::string product_rin;
    int conj = 0;
    Template godetalle;

    // The detail panel's side of the opening, set only by the screen that holds both (the selector does
    // not reach into the product folder): writing the hand-over fields into the fresh panel, and
    // switching the screen's element group. Each step is skipped while it is unset, as for a
    // missing instance.
    static inline ForwardCall<ScreenWiring, void(SceneObject& panel, const Llanta_tire& size)>
        handOverToDetail;
    static inline ForwardCall<ScreenWiring, void()> activarelementos;

    void start() override;
    void update() override {}
    // Opens the detail panel of this size under the holder tagged "detalle".
    void activardetalle();
};
