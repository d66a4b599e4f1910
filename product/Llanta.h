#pragma once
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

#include <string>

// A result card of the technical sheet: its name band, name text and picture, and the product it
// opens in the detail panel (with its size preselected when the card came from a size search).
class Llanta : public Component {
public:
    // The card's own parts, set by the card template.
    Ref<Label> nombrellanta;
    Ref<Image> bgnombrellanta;
    Ref<Image> imgllanta;

    // Product hand-over fields and the detail panel template.
    std::string product_id, product_marca, product_frase, product_nombre, product_foto, product_mesure;
    Template godetalle;

    // Opens this card's product in the detail panel under the holder tagged "detalle".
    void activardetalle();
};
