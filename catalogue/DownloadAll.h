#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// The button entry of the full re-download.
class DownloadAll : public Component {
public:
    static inline Ref<DownloadAll> _instance;

    void start() override { _instance = this; }
    // Starts the full re-download on the screen's UpdateElements.
    void StartDownloadAllFiles();
};
