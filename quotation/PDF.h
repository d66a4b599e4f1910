#pragma once
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/core/Json.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/pdf/PdfWriter.h"
#include "platform/pictures/Texture.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class SceneObject;

// The technical-sheet document of one product: shown as a preview under the holder tagged "PDF"
// while it is built, written to the storage folder under the product's name, reported to the
// analytics service and handed to the share sheet. The detail panel clones the preview and writes
// the hand-over fields before the start step runs; the close shows the detail panel again.
class PDF : public Component {
public:
    static inline Ref<PDF> _instance;

    // Hand-over fields, written by the detail panel.
    std::string product_id, product_marca, product_nombre, product_frase, product_foto, product_mesure;
    // Article codes of the chosen size; the same list object as the detail panel's.
    std::shared_ptr<std::vector<std::string>> product_codigo = std::make_shared<std::vector<std::string>>();

    // Preview elements, set by the template.
    Ref<Label> nombre, frase;
    Ref<Image> logo;
    Ref<Label> cara_bene; // hidden; holds the list being measured

    // Derived in the start step.
    std::string brandname, carpetamarca;
    PdfColor brand = PdfColor::grey(0.5f);
    Sprite logoPic;

    // The size row strings found for the article codes, in databook order.
    std::vector<std::string> listproducts;

    void start() override;

    Routine cargardatos();
    Routine CreatePDF();
    Routine TakeSSAndShare(std::string path);
    void cerrarpdf();
    void activarPDF() {}
    void openPDFReader() {}

    static void EnabledChildren(SceneObject& holder);
    static void DisabledChildren(SceneObject& holder);
    static void DestroyChildren(SceneObject& holder);

    // True from the start step until the document is closed.
    bool building() const { return building_; }

    // The 18 technical values of a databook size record joined with "_".
    static std::string sizeRowString(JsonValue record);
    // The document's file name: the product name with blanks turned into "_" and "/" removed.
    static std::string fileName(std::string_view productName);

private:
    bool building_ = false;
};
