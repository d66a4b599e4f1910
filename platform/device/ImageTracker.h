#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

#include <string_view>
#include <vector>

// The image tracker of the camera screen, as a stand-in. The device's tracker recognises printed
// image targets through the camera and shows the tyre model that belongs to the target in view.
// Here each image target is an object of the screen holding its model (pictures standing in for
// the 3D models), and track() stands for pointing the camera at one target: that target is shown
// and every other one hidden. The first target is in view when the screen starts.
//
// Touches on the objects of a shown model reach their components through the platform's pointer
// events (onPointerDown, onPointerUp, onPointerClick), as the tracker delivers them; model
// materials that take a new main texture at run time are TrackedMaterial.
class ImageTracker : public Component {
public:
    std::vector<Ref<SceneObject>> targets; // set by the screen layout

    void start() override;
    // Shows the target of that name and hides the others; false (nothing changes) when no target
    // has the name.
    bool track(std::string_view name);
    // The target in view, or null.
    SceneObject* tracked() const { return tracked_.get(); }

private:
    Ref<SceneObject> tracked_;
};
