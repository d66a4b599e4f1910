#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class SceneObject;

// Shows one sentence over the current screen until a close button removes every popup.
class MensajeAdvertencia : public Component {
public:
    static inline Ref<MensajeAdvertencia> _instance;
    Template mensaje; // set by the screen layout

    void start() override;
    void activarmensaje(std::string_view texto);

    // Clones a popup template under the holder tagged "mensaje", keeping the template's own
    // local placement, and writes the text into its first label. Shared with the other popups.
    static SceneObject* showPopup(const Template& popup, std::string_view texto);
    // Shows a warning through the current screen's instance, when it has one.
    static void show(std::string_view texto);
    // Shows a warning over the screen `screen` once it has opened (a chain that ends with a
    // screen change tells the seller there); at once when that screen is already open.
    static void showOn(const std::string& screen, std::string_view texto);
    // Shows a warning over the next opening of `screen`, even when that screen is open now (a
    // chain that leaves it through the start screen tells the seller on its return).
    static void showOnNext(const std::string& screen, std::string_view texto);
    // Drops the warnings still waiting for their screen (a fresh start of the app).
    static void clearPending() { pending_.clear(); }

private:
    static inline std::vector<std::pair<std::string, std::string>> pending_;
};
