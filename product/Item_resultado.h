#pragma once
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// A size result row of the detail panel: the size result text and its add-to-quotation button,
// hidden when the seller may not quote.
class Item_resultado : public Component {
public:
    Ref<Label> resultado;
    Ref<Button> btn_agregarcotizador;

    void start() override;
};
