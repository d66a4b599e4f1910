/*
 * Searches a scene tree for each front-size drop-down class and points that class's single
 * instance at the first match.
 */
#include "catalogue/FrontSizeDropDowns.h"

#include "catalogue/DropDown_ancho_tire.h"
#include "catalogue/DropDown_producto_tire.h"
#include "catalogue/DropDown_rin_tire.h"
#include "catalogue/DropDown_segmento_tire.h"
#include "catalogue/DropDown_serie_tire.h"
#include "platform/engine/SceneObject.h"

namespace {
// The first shown, living component of the kind in tree order, outside `except`.
template <class D> D* shown(SceneObject& from, const SceneObject* except) {
    // Cuts off the whole branch: children of a hidden, dead or excepted object are not visited.
    if (&from == except || !from.alive() || !from.activeSelf()) return nullptr;
    // An object's own component wins over those of its children.
    if (D* own = from.get<D>()) return own;
    for (const auto& child : from.children())
        if (D* found = shown<D>(*child, except)) return found;
    return nullptr;
}

template <class D> void take(SceneObject& scope, const SceneObject* except) {
    // Assigns only on a match, so a scope without this class does not empty the instance.
    if (D* found = shown<D>(scope, except)) D::_instance = found;
}
} // namespace

namespace FrontSizeDropDowns {
void claim(SceneObject& scope, const SceneObject* except) {
    take<DropDown_segmento_tire>(scope, except);
    take<DropDown_ancho_tire>(scope, except);
    take<DropDown_serie_tire>(scope, except);
    take<DropDown_rin_tire>(scope, except);
    take<DropDown_producto_tire>(scope, except);
}
} // namespace FrontSizeDropDowns
