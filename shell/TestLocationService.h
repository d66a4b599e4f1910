#pragma once
#include "platform/controls/Label.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

// A location read-out: shows the device's position, or why there is none, in a text label. The
// first one started keeps its object alive across screen changes for the rest of the process.
class TestLocationService : public Component {
public:
    static inline Ref<TestLocationService> _instance;
    Ref<Label> resultado; // set by the screen layout
    float latitude = 0;
    float longitude = 0;

    static TestLocationService* instance() { return _instance.get(); }
    static void setInstance(TestLocationService* value) { _instance = value; }

    void start() override;
    Routine StartLocationService();

private:
    void show(const std::string& text);
};
