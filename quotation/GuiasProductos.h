#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"

#include <optional>
#include <string>

// The product guides screen: shows the guide buttons of the seller's country and hands the
// chosen guide of the storage folder to the share sheet.
class GuiasProductos : public Component {
public:
    static inline Ref<GuiasProductos> _instance;
    // The two button panels, set by the screen layout.
    Ref<SceneObject> guiasdeproductos_mexico;
    Ref<SceneObject> guiasdeproductos_regionandina;
    // The guide last chosen; none until a guide button is pressed.
    std::optional<std::string> fileName;

    void start() override;
    // Guide button `number` (1 to 8) chooses its guide; any other number keeps the last choice.
    // Then shares the chosen guide; with no guide chosen yet, nothing is shared.
    void abrirpdf(int number);
    // The share step, with the subject "RODAVIA" and the text "Guías de productos".
    Routine TakeSSAndShare(std::string path);

    // The guide file of a button number; none outside 1 to 8.
    static std::optional<std::string> guideFile(int number);
};
