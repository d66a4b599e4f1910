/*
 * Passes the button press straight to the engine, keeping no state.
 */
#include "shell/Submenu.h"

#include "platform/engine/Engine.h"

void Submenu::menu() {
    engine().changeScreen("Menu");
}
