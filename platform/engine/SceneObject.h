#pragma once
#include "platform/core/Geometry.h"
#include "platform/engine/Component.h"
#include "platform/engine/LayoutGroup.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// One object of a screen's tree: name, tag, active flag, parent and children, local placement,
// and the components it carries.
//
// Placement follows the layouts' convention: the object's pivot (a point of its own rectangle,
// 0..1 on each axis) sits at `position` measured from the anchor (a point of the parent's
// rectangle, 0..1 on each axis), with y growing upwards. Centre anchor and pivot are the default.
class SceneObject : public std::enable_shared_from_this<SceneObject> {
public:
    explicit SceneObject(std::string objectName = {});
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    std::string name;
    std::string tag;
    Vec3 position;
    Vec2 size;
    Vec3 rotation; // degrees around each axis
    Vec2 anchor{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec3 scale{1, 1, 1};

    // Active flag of this object alone, and whether it and all its parents are active.
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);
    // Counts the changes that can take objects out of the active part of their tree or bring
    // them in (an active flag that changed, a parent that changed). A walk that saw an object
    // active below active parents knows it still is while this count stays the same.
    static std::uint64_t hierarchyChanges() { return hierarchyChanges_; }

    // False once destroy was asked for: lookups and references no longer see the object.
    bool alive() const { return !destroyRequested_; }

    SceneObject* parent() const { return parent_; }
    const std::vector<std::shared_ptr<SceneObject>>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    SceneObject* child(int index) const;
    int siblingIndex() const;

    // Makes a new empty child at the end of the children.
    SceneObject& addChild(std::string childName);
    // Moves this object under another parent; its local placement is kept.
    void setParent(SceneObject* newParent);

    // Direct child by name (active or not); descendant by name in tree order (active or not).
    SceneObject* findChild(std::string_view childName) const;
    SceneObject* findDescendant(std::string_view descendantName) const;
    // This object or an active descendant with the tag, in tree order; a destroyed or inactive
    // object hides its whole subtree.
    SceneObject* findActiveWithTag(std::string_view wantedTag);

    template <class T, class... Args> T& add(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *component;
        LayoutGroup* layout = nullptr;
        if constexpr (std::is_base_of_v<LayoutGroup, T>) layout = &ref; // known here, with no cast
        attach(std::move(component), layout);
        return ref;
    }
    template <class T> T* get() const {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }
    // First component of the kind on this object or below it, in tree order.
    template <class T> T* getInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* own = get<T>()) return own;
        for (const auto& c : children_) {
            if (!c->alive() || (!includeInactive && !c->activeSelf())) continue;
            if (auto* found = c->getInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T> std::vector<T*> getAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        collect<T>(found, includeInactive);
        return found;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    // The first layout component of this object, if any (the same as get<LayoutGroup>()).
    LayoutGroup* layoutGroup() const { return layout_; }

    // The rectangle in canvas units, from the placement of this object and its parents.
    Rect worldRect() const;
    Vec2 worldPivot() const;
    // The same from the parent's rectangle when it is known already (a walk down the tree).
    Vec2 worldPivotIn(const Rect& parentRect) const;
    Rect worldRectAround(Vec2 worldPivot) const;

private:
    friend class Engine;
    template <class T> void collect(std::vector<T*>& found, bool includeInactive) const {
        if (!alive() || (!includeInactive && !activeSelf())) return;
        if (auto* own = get<T>()) found.push_back(own);
        for (const auto& c : children_)
            c->collect<T>(found, includeInactive);
    }
    void attach(std::shared_ptr<Component> component, LayoutGroup* layout);
    void detachFromParent();

    bool active_ = true;
    bool destroyRequested_ = false;
    SceneObject* parent_ = nullptr;
    std::vector<std::shared_ptr<SceneObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    LayoutGroup* layout_ = nullptr;
    static inline std::uint64_t hierarchyChanges_ = 0;
};
