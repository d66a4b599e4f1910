#pragma once
#include "platform/controls/Label.h"
#include "platform/controls/Slider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

#include <string>

// The current screen's loading screen and the screen change behind it: a background, a progress
// bar and a status text over everything, a one-second wait, then a background load whose
// progress moves the bar. The data store and the tyre selector drive the three parts directly.
class LoadingBarScript : public Component {
public:
    static inline Ref<LoadingBarScript> _instance;

    std::shared_ptr<ScreenLoad> ao;
    Ref<SceneObject> bg_loading_screen;
    Ref<Slider> slider_progress_bar;
    Ref<Label> text_loading;
    bool isFakeLoadingBar = false;
    float fakeIncrement = 0.1f;
    float fakeTiming = 0.1f;

    void start() override;
    void LoadLevel(const std::string& levelname);
    // Shows the background, the bar and the text.
    void show();
    // Hides them again: a chain that stops on an error gives the screen back to the seller.
    void hide();
    // Whether a screen change has begun: from then on the loading screen is the change's own
    // until the new screen replaces it, and no routine of this screen drives or hides it.
    bool changingScreen() const { return changing_; }
    // LoadLevel on the current screen's loading screen (logged when the screen has none).
    static void open(const std::string& levelname);

private:
    bool changing_ = false;
    Routine realProgress(std::string levelname);
    Routine fakeProgress(std::string levelname);
};
