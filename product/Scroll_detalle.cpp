/*
 * Swaps the detail panel between its scrolling sections and the turntable. activarscrollview reads
 * selecscrollview, applies the opposite state and flips the flag, so two calls in a row bring the
 * sections back.
 */
#include "product/Scroll_detalle.h"

#include "platform/engine/Engine.h"
#include "product/Detalle.h"

namespace {
constexpr Color kDimmed{255, 255, 255, 178}; // white at alpha 0.7

// A live panel is searched alone, with no second try in the whole scene when it lacks the tag.
SceneObject* turntableHolder() {
    if (Detalle* panel = Detalle::_instance.get()) return panel->tagged("modelado3d");
    return engine().findWithTag("modelado3d");
}
} // namespace

void Scroll_detalle::start() {
    if (imagescrollview) imagescrollview->color = kDimmed;
}

void Scroll_detalle::activarscrollview() {
    SceneObject* holder = turntableHolder();
    if (!selecscrollview) {
        if (imagescrollview) imagescrollview->color = Color::white();
        if (Detalle* panel = Detalle::_instance.get()) panel->crearllanta();
        // The child count is read after crearllanta has run, so a tyre it puts under this holder
        // is counted.
        if (holder && holder->childCount() > 0) holder->child(0)->setActive(true);
        if (scrollview) scrollview->setActive(false);
        selecscrollview = true;
    } else {
        if (imagescrollview) imagescrollview->color = kDimmed;
        if (holder && holder->childCount() > 0) holder->child(0)->setActive(false);
        if (holder) Detalle::DestroyChildren(*holder);
        if (scrollview) scrollview->setActive(true);
        selecscrollview = false;
    }
}
