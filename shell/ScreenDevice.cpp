#include "shell/ScreenDevice.h"

#include "platform/DeviceScreen.h"
#include "platform/Log.h"

void ScreenDevice::start() {
    if (DeviceScreen::size() == DeviceScreen::Size{1125, 2436}) Log::info("iPhoneX");
}
