#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

#include <string>

// Opens the warranty result popup under the holder tagged "mensaje_garantia".
class MensajeGarantia : public Component {
public:
    static inline Ref<MensajeGarantia> _instance;
    Template mensaje; // set by the screen layout

    void start() override;
    // Depths in mm and percentages as texts without their units.
    void activarmensaje(const std::string& actual, const std::string& original, const std::string& remanente,
                        const std::string& desgaste);
};
