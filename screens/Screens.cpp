#include "screens/Screens.h"

#include "platform/Engine.h"

void registerScreens(Engine& engine) {
    // The start screen; the start-screen layout fills it.
    engine.registerScreen("LoadJSON", [](SceneObject&) {});
}
