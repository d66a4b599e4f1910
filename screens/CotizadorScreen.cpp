// The screen "Cotizador": the size and brand choices, the nine service toggles, the tyre rows,
// the service rows and the totals block inside one scrolled content area.
#include "catalogue/DropDown_ancho_cotizador.h"
#include "catalogue/DropDown_indice_cotizador.h"
#include "catalogue/DropDown_producto_cotizador.h"
#include "catalogue/DropDown_rin_cotizador.h"
#include "catalogue/DropDown_serie_cotizador.h"
#include "platform/controls/Dropdown.h"
#include "platform/controls/InputField.h"
#include "platform/controls/ScrollView.h"
#include "quotation/FiltrosCotizador.h"
#include "quotation/QuotationDocument.h"
#include "screens/QuotationLayout.h"
#include "screens/ScreenHeader.h"
#include "screens/ScreenLayouts.h"
#include "screens/ScreenParts.h"
#include "selector/ContentPictures.h"

#include <array>
#include <memory>

using namespace ScreenParts;
using QuotationLayout::fromTop;
using QuotationLayout::input;
using QuotationLayout::topDropDown;
using QuotationLayout::topHolder;

namespace {
// Both rowHolders and totalsBlock are given this one value, so the tyre rows and the totals start
// from the same height; moving one without the other would part them.
constexpr float kTyreRowsY = -1035; // the fixed part above the rows; the totals block follows them

// One brand group: the logos with their dark overlay "selec".
SceneObject& brandGroup(SceneObject& content, const char* name, FiltrosCotizador& quotation,
                        std::initializer_list<int> brands) {
    // Both arrays are indexed by brand id minus 1, so they must keep the same order and length.
    // Ids have to lie between 1 and 3: the lookup has no range check, and 0 would wrap to a huge
    // index.
    static constexpr std::array<const char*, 3> buttons{"btn_veltrano", "btn_halvorn", "btn_tessaro"};
    static constexpr std::array<const char*, 3> logos{"images/ico_veltrano", "images/ico_halvorn",
                                                      "images/ico_tessaro"};
    SceneObject& group = fromTop(place(content, name, {0, -465}, {540, 90}));
    const float step = brands.size() == 3 ? 180 : 190;
    // Centres the row of logos on the group's middle. Three brands with step 180 start at -180 and
    // land on -180, 0 and 180; two with step 190 start at -95 and land on -95 and 95.
    float x = -step * static_cast<float>(brands.size() - 1) / 2;
    for (int brand : brands) {
        const auto index = static_cast<size_t>(brand - 1);
        SceneObject& logo =
            box(group, buttons[index], {x, 0}, {160, 80}, Color::white(), Image::Shape::RoundedRectangle);
        logo.get<Image>()->sprite = ContentPictures::packagedLater(logos[index]);
        logo.get<Image>()->preserveAspect = true;
        // The click handler holds a Ref and tests it at click time, so a click does nothing once
        // the Ref is empty. The id is captured by value because the loop variable is gone by then.
        Ref<FiltrosCotizador> ref(&quotation);
        const std::string id = std::to_string(brand);
        logo.add<Button>().addListener([ref, id] {
            if (ref) ref->marca(id);
        });
        // Starts fully transparent and covers the whole logo. With raycastTarget off, clicks pass
        // through it to the logo's button underneath.
        box(logo, "selec", {0, 0}, {160, 80}, {0, 0, 0, 0}).get<Image>()->raycastTarget = false;
        x += step;
    }
    return group;
}

void brandSection(SceneObject& content, FiltrosCotizador& quotation) {
    fromTop(text(content, "txt_titulo_marca", "Cotizar por marca", {0, -395}, {520, 40}, 26, kNavy).obj());
    // Both groups are built at the same place, y -465, so they would cover each other if shown
    // together. The quotation keeps a pointer to each.
    quotation.botones_mexico = &brandGroup(content, "botones_mexico", quotation, {1, 2, 3});
    quotation.botones_nomexico = &brandGroup(content, "botones_nomexico", quotation, {1, 2});
    topDropDown<DropDown_producto_cotizador>(content, "DropDown_producto_cotizador", {0, -545})
        .dropdown->placeholder = "*NOMBRE DEL PRODUCTO";
    // Three 170-wide lists at a spacing of 180 leave gaps of 10 and take up 530 of the panel's
    // 572.
    topDropDown<DropDown_ancho_cotizador>(content, "DropDown_ancho_cotizador", {-180, -615}, {170, 56});
    topDropDown<DropDown_serie_cotizador>(content, "DropDown_serie_cotizador", {0, -615}, {170, 56});
    topDropDown<DropDown_rin_cotizador>(content, "DropDown_rin_cotizador", {180, -615}, {170, 56});
    topDropDown<DropDown_indice_cotizador>(content, "DropDown_indice_cotizador", {0, -685});
}

// The document preview shown while the quotation document is built.
Template documentPreview() {
    return {"PDF", [](SceneObject& root) {
                root.size = {572, 1136};
                root.add<Image>().color = Color::white();
                text(root, "txt_pdf", "Generando cotización...", {0, 0}, {520, 60}, 26, kNavy);
            }};
}

// Subtotal, VAT and total, the buyer's name and e-mail, the document button and the clear button.
void totalsBlock(SceneObject& content, FiltrosCotizador& quotation, QuotationDocument& document) {
    // The qualified name picks the shared layout's function, which makes the empty block; the
    // local function of the same name then fills it.
    SceneObject& block = QuotationLayout::totalsBlock(content, kTyreRowsY, {532, 330});
    InputField& buyer =
        input(block, "InputField_nombre", {-135, -177}, {250, 34}, InputField::ContentType::Standard);
    buyer.placeholder = "Nombre del cliente";
    // The document gets the field's scene object, not the InputField itself; the same holds for
    // the e-mail below.
    document.inputNombre = &fromTop(buyer.obj());
    InputField& email =
        input(block, "InputField_email", {135, -177}, {250, 34}, InputField::ContentType::Email);
    email.placeholder = "Email del cliente";
    document.inputEmail = &fromTop(email.obj());
    fromTop(button(block, "btn_pdf", "Generar cotización", {0, -228}, {360, 60}, kNavy,
                   bind(document, &QuotationDocument::crearpdf))
                .obj());
    QuotationLayout::clearButton(block, quotation, -296);
}
} // namespace

void buildCotizadorScreen(SceneObject& root) {
    SceneObject& frame = ScreenHeader::addSectionFrame(root, "Cotizador");
    SceneObject& scroll = fill(frame, "Scroll_cotizador");
    auto& view = scroll.add<ScrollView>();
    // Of the starting height of 1412, 1035 lies above the tyre rows, which leaves 377 for the
    // totals block of 330.
    SceneObject& content = topHolder(scroll, "Cotizador", "cotizador", 0, {572, 1412});
    view.content = &content;
    SceneObject& panel =
        topHolder(content, "Contenido_llantas", "contenido_llantas_cotizador", 0, {572, 1412});
    panel.add<Image>().color = Color::white();

    // Must exist before the sections are built, because they take it by reference and store their
    // objects or click handlers against it.
    auto& quotation = panel.add<FiltrosCotizador>();
    quotation.item = QuotationLayout::tyreRow();
    quotation.item_adicionales = QuotationLayout::serviceRow();
    QuotationLayout::sizeSection(panel, quotation, "Cotizar por medida");
    brandSection(panel, quotation);
    QuotationLayout::serviceSection(panel, quotation, -760);
    QuotationLayout::rowHolders(panel, kTyreRowsY);
    // Added before totalsBlock, which writes the two input fields into it and binds the document
    // button to it.
    auto& document = panel.add<QuotationDocument>();
    document.PDF = documentPreview();
    totalsBlock(panel, quotation, document);
    // A child of the frame beside the scroll view, not of its content, so it stays put while the
    // panel scrolls.
    fill(frame, "PDF").tag = "PDF";
    addScreenServices(root);
}
