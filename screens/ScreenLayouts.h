#pragma once

class SceneObject;

// One builder per screen.
void buildLoadJSONScreen(SceneObject& root);
