#pragma once
#include "catalogue/Globals.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

// The device's back key: from a section screen back to the menu, from the camera screen back to
// the augmented-reality section, an open detail panel only closed, and in the menu the question
// whether to leave the application.
class AndroidBack : public Component {
public:
    static inline Ref<Globals> _globals; // never used

    // A screen that has just opened has no detail panel open.
    void start() override { Globals::activedetail = false; }
    void update() override;
    // Clears the archive cache and unloads the assets no longer referenced; nothing starts it.
    Routine cleancacheunusedassets();

private:
    // Closes the open detail panel through Detalle::desactivardetalle, which also clears
    // Globals::activedetail; skipped when the screen has no panel.
    void closeDetailPanel();
};
