/*
 * Keeps the object tree, its lookups and its placement. A parent owns its children through shared
 * pointers while a child points back with a raw one, so both sides have to change together.
 * Rectangles are computed on demand by recursing up to the root, with nothing cached; rotation and
 * scale play no part in them.
 */
#include "platform/engine/SceneObject.h"

#include "platform/engine/Engine.h"
#include "platform/engine/LayoutGroup.h"

#include <algorithm>

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {}

SceneObject::~SceneObject() = default;

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o != nullptr; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void SceneObject::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    // Counted only on a real change, so setting the same value leaves earlier walks valid.
    ++hierarchyChanges_;
}

SceneObject* SceneObject::child(int index) const {
    // The index also counts inactive and destroyed children still in the list.
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

int SceneObject::siblingIndex() const {
    if (parent_ == nullptr) return 0;
    const auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return 0;
}

SceneObject& SceneObject::addChild(std::string childName) {
    auto made = std::make_shared<SceneObject>(std::move(childName));
    made->parent_ = this;
    SceneObject& child = *made;
    children_.push_back(std::move(made));
    return child;
}

void SceneObject::detachFromParent() {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return s.get() == this; });
    if (it != siblings.end()) siblings.erase(it);
    parent_ = nullptr;
    ++hierarchyChanges_;
}

void SceneObject::setParent(SceneObject* newParent) {
    if (newParent == parent_ || newParent == this) return;
    // The parent's list may hold the last shared pointer, so this one keeps the object alive while
    // it is between lists.
    auto self = shared_from_this();
    detachFromParent();
    if (newParent != nullptr) {
        parent_ = newParent;
        newParent->children_.push_back(self);
        ++hierarchyChanges_;
    }
}

SceneObject* SceneObject::findChild(std::string_view childName) const {
    for (const auto& c : children_)
        if (c->alive() && c->name == childName) return c.get();
    return nullptr;
}

SceneObject* SceneObject::findActiveWithTag(std::string_view wantedTag) {
    // Tested before the tag and the children, which is what hides the whole subtree.
    if (!alive() || !activeSelf()) return nullptr;
    if (tag == wantedTag) return this;
    for (const auto& child : children())
        if (SceneObject* found = child->findActiveWithTag(wantedTag)) return found;
    return nullptr;
}

SceneObject* SceneObject::findDescendant(std::string_view descendantName) const {
    for (const auto& c : children_) {
        if (!c->alive()) continue;
        if (c->name == descendantName) return c.get();
        // Depth first: a match under an earlier child wins over a later direct child.
        if (auto* found = c->findDescendant(descendantName)) return found;
    }
    return nullptr;
}

void SceneObject::attach(std::shared_ptr<Component> component, LayoutGroup* layout) {
    // Set before registration, so the engine receives a component that already knows its object.
    component->object_ = this;
    // The first layout added stays, matching the order in which get searches.
    if (layout_ == nullptr) layout_ = layout;
    if (Engine::exists()) engine().registerComponent(component);
    components_.push_back(std::move(component));
}

Vec2 SceneObject::worldPivot() const {
    // Without a parent, position is the rectangle's lower-left corner and the anchor is ignored: x
    // 0, width 200 and pivot 0.5 give 100.
    if (parent_ == nullptr) return {position.x + size.x * pivot.x, position.y + size.y * pivot.y};
    return worldPivotIn(parent_->worldRect());
}

Vec2 SceneObject::worldPivotIn(const Rect& p) const {
    // A parent at x 100 with width 400, anchor 0.5 and position 20 gives 320.
    return {p.x + p.width * anchor.x + position.x, p.y + p.height * anchor.y + position.y};
}

Rect SceneObject::worldRect() const {
    return worldRectAround(worldPivot());
}

Rect SceneObject::worldRectAround(Vec2 at) const {
    // Steps back from pivot to corner: pivot x 320, width 80 and pivot 0.5 give x 280.
    return {at.x - size.x * pivot.x, at.y - size.y * pivot.y, size.x, size.y};
}
