/*
 * Shows and hides the loading screen and carries out the screen change behind it. A caller uses
 * the static open(), which hands over to LoadLevel on the current instance; that marks the change
 * as begun, shows the parts and starts one of two routines. The real one follows a background load
 * and activates the new screen, while the fake one fills the bar on a timer and waits for a key.
 * Once the change has begun, hide() does nothing.
 */
#include "catalogue/LoadingBarScript.h"

#include "platform/core/Log.h"

void LoadingBarScript::start() {
    _instance = this;
}

void LoadingBarScript::show() {
    if (bg_loading_screen) bg_loading_screen->setActive(true);
    if (slider_progress_bar) slider_progress_bar->obj().setActive(true);
    if (text_loading) text_loading->obj().setActive(true);
}

void LoadingBarScript::hide() {
    if (changing_) return; // the screen change keeps it until the new screen shows
    if (bg_loading_screen) bg_loading_screen->setActive(false);
    if (slider_progress_bar) slider_progress_bar->obj().setActive(false);
    if (text_loading) text_loading->obj().setActive(false);
}

void LoadingBarScript::open(const std::string& levelname) {
    if (_instance)
        _instance->LoadLevel(levelname);
    else
        Log::error("no loading screen on screen " + engine().activeScreen());
}

void LoadingBarScript::LoadLevel(const std::string& levelname) {
    // Set before anything else, so a chain that stops during the one-second wait cannot hide the
    // loading screen through hide().
    changing_ = true;
    engine().beginScreenChange();
    show();
    if (text_loading) text_loading->text = "Cargando " + levelname + "...";
    startRoutine(isFakeLoadingBar ? fakeProgress(levelname) : realProgress(levelname));
}

// levelname is a copy because the routine goes on after LoadLevel, and the caller's string, may be
// gone.
Routine LoadingBarScript::realProgress(std::string levelname) {
    co_await seconds(1);
    ao = engine().loadScreenAsync(levelname);
    while (!ao->isDone()) {
        if (slider_progress_bar) slider_progress_bar->setValue(ao->progress());
        // A progress of 0.9 is taken as loaded but not yet activated. The bar is then set to full
        // by hand, and the new screen may replace this one only after allowActivation().
        if (ao->progress() == 0.9f) {
            if (slider_progress_bar) slider_progress_bar->setValue(1);
            if (text_loading) text_loading->text = "Finalizando...";
            // This frame ends with the old screen under the full bar and "Finalizando...", so it
            // is drawn before the new screen replaces it at the end of the next one.
            co_await nextFrame();
            ao->allowActivation();
        }
        co_await nextFrame();
    }
}

Routine LoadingBarScript::fakeProgress(std::string levelname) {
    co_await seconds(1);
    if (!slider_progress_bar) co_return;
    while (slider_progress_bar->value() != 1) {
        slider_progress_bar->setValue(slider_progress_bar->value() + fakeIncrement);
        co_await seconds(fakeTiming);
    }
    // The full bar stays until the "f" key is pressed; only then does the screen change, without a
    // background load.
    while (true) {
        if (engine().input().keyDown("f")) {
            engine().changeScreen(levelname);
            co_return;
        }
        co_await nextFrame();
    }
}
