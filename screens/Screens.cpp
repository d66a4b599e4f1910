#include "screens/Screens.h"

#include "platform/Engine.h"
#include "screens/ScreenLayouts.h"

void registerScreens(Engine& engine) { engine.registerScreen("LoadJSON", buildLoadJSONScreen); }
