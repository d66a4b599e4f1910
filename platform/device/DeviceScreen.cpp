/*
 * Keeps one screen size for the whole process; size returns a copy of it.
 */
#include "platform/device/DeviceScreen.h"

namespace {
DeviceScreen::Size current;
} // namespace

namespace DeviceScreen {
Size size() {
    return current;
}
void setSize(Size size) {
    current = size;
}
} // namespace DeviceScreen
