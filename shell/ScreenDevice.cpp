/*
 * Compares both screen dimensions once at start; other sizes log nothing.
 */
#include "shell/ScreenDevice.h"

#include "platform/core/Log.h"
#include "platform/device/DeviceScreen.h"

void ScreenDevice::start() {
    if (DeviceScreen::size() == DeviceScreen::Size{1125, 2436}) Log::info("iPhoneX");
}
