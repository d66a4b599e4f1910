#include "platform/controls/SelectionMark.h"

void SelectionMark::update() {
    const bool on = chosen && chosen();
    if (SceneObject* shown = mark.get(); shown && shown->activeSelf() != on) shown->setActive(on);
    if (Label* text = caption.get()) text->color = on ? chosenColor : otherColor;
}
