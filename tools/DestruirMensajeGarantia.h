#pragma once
#include "platform/controls/Label.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <string>

// The warranty result popup: shows the two depths, the remaining tread and the wear, with
// captions worded by country; its close button removes every result popup shown.
class DestruirMensajeGarantia : public Component {
public:
    static inline Ref<DestruirMensajeGarantia> _instance;

    std::string actual, original, remanente, desgaste; // written by the opener
    Ref<Label> text_actual, text_original, text_remanente, text_desgaste;
    Ref<Label> txt_profundidad_actual, txt_profundidad_original;

    void start() override;
    void cerrarmensaje();
};
