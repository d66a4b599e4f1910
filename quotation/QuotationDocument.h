#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"

#include <string>
#include <string_view>
#include <vector>

class SceneObject;

// The quotation document: the quotation as the screen shows it (buyer, seller, tyre and service
// rows, totals) followed by one product block per tyre row, written to the storage folder as
// "cotizacion" + six random digits + ".pdf" and handed to the share sheet. One analytics event
// is sent for every item of the saved cart. Sits on the quotation controller's object.
class QuotationDocument : public Component {
public:
    static inline Ref<QuotationDocument> _instance;

    // Set by the screen layout.
    Template PDF;                             // the document preview
    Ref<SceneObject> inputNombre, inputEmail; // objects carrying the buyer's text inputs

    // Names of the tyre rows and of the service rows, filled by crearpdf.
    std::vector<std::string> listproducts;
    std::vector<std::string> listadditionals;

    void start() override;

    // The document button. Ignored while a document is being built.
    void crearpdf();
    void ListaProductosCarrito(SceneObject& holder);
    void ListaAdicionalesCarrito(SceneObject& holder);
    Routine CreatePDF();
    // The share step, with the subject "RODAVIA" and the text "Cotización".
    Routine TakeSSAndShare(std::string path);
    // Destroys the document preview (every child of the holder tagged "PDF").
    void cerrarpdf();

    bool building() const { return building_; }

    // "IVA " + the country's rate + "%" from the IVA rates string; "IVA 12%" for another country.
    static std::string ivaLabel(std::string_view rates, std::string_view pais);
    // A discount as printed: "0%" when empty or exactly "%", otherwise the text and "%".
    static std::string discountText(std::string_view typed);
    // A service unit price as printed: the number it reads as (0 when empty) as an amount text.
    static std::string unitPriceText(std::string_view typed);
    // A free path storage + "/cotizacion" + six random digits + ".pdf".
    static std::string newFilePath();

private:
    void sendCartEvents() const;
    bool building_ = false;
};
