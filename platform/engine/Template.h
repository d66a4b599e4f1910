#pragma once
#include <functional>
#include <string>

class SceneObject;

// A named factory for an object tree (a popup, a card, a row). Cloning runs it on a fresh object
// placed under a parent, so bindings inside a clone point at the clone's own components.
struct Template {
    std::string name;
    std::function<void(SceneObject& root)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};
