#include "shell/Submenu.h"

#include "platform/Engine.h"

void Submenu::menu() {
    engine().changeScreen("Menu");
}
