#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <string>

// On a technology row: opens the technology's video address in the system browser.
class ViewVideo : public Component {
public:
    static inline Ref<ViewVideo> _instance; // set in the start step, read by nothing

    std::string urlvideo;

    void start() override { _instance = this; }
    void verVideo();
};
