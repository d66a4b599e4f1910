#pragma once

// The device's screen size in pixels. There is no device here: the size is the layout canvas
// unless the front end that shows the app sets the size of its window.
namespace DeviceScreen {
struct Size {
    int width = 640;
    int height = 1136;
    bool operator==(const Size&) const = default;
};
Size size();
void setSize(Size size);
} // namespace DeviceScreen
