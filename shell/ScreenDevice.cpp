#include "shell/ScreenDevice.h"

#include "platform/Log.h"
#include "platform/DeviceScreen.h"

void ScreenDevice::start() {
    if (DeviceScreen::size() == DeviceScreen::Size{1125, 2436}) Log::info("iPhoneX");
}
