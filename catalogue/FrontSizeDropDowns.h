#pragma once

class SceneObject;

// The front-size drop-downs (vehicle type, width, series, rim and the quotation's product) serve
// both the tyre selector and a quotation, and a screen may hold two such chains: its own and the
// one in the menu's quotation pop-up. Whichever chain the seller works with holds the single
// instances, so each drop-down resets its own chain's next one and the screens read the choices
// the seller sees.
namespace FrontSizeDropDowns {
// Makes the shown drop-downs of the chain inside `scope` the single instances of their classes,
// leaving out those beneath `except`. A class with no shown drop-down there keeps its instance.
void claim(SceneObject& scope, const SceneObject* except = nullptr);
} // namespace FrontSizeDropDowns
