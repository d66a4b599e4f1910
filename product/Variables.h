#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

#include <string>

// The product loader of the augmented-reality camera screen: loads a touched product into the
// screen's product holder (Llanta_ar) and shows its brand icons in the holder's icon slots.
class Variables : public Component {
public:
    static inline Ref<Variables> _instance;

    std::string marca;        // brand id of the product loaded last
    std::string carpetamarca; // its brand icon folder word
    std::string product_id;   // never set; read by the empty-id message

    void start() override { _instance = this; }

    // Loads product `id` for the model object named `name` (frame-stepped). An empty id only
    // reports it; an id without product record leaves the holder's product as it was.
    Routine datos(std::string id, std::string name);

private:
    void loadIcons(const std::string& id);
};
