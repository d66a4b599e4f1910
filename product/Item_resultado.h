#pragma once
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Label.h"
#include "platform/Ref.h"

// A size result row of the detail panel: the size result text and its add-to-quotation button,
// hidden when the seller may not quote.
class Item_resultado : public Component {
public:
    Ref<Label> resultado;
    Ref<Button> btn_agregarcotizador;

    void start() override;
};
