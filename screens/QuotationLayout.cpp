/*
 * Builds the parts from which a quotation is put together, as children of the objects the callers
 * pass in. The two row functions return templates whose build step fills a new root and stores its
 * fields and total label in the row's price component. The section functions place controls down a
 * column from the parent's top edge and bind their clicks to the FiltrosCotizador they are given,
 * which also receives the service toggles and pictures. Row holders and the totals block are
 * marked by tags, and their offsets build on the same `y`, so both calls need the same value.
 */
#include "screens/QuotationLayout.h"

#include "catalogue/DropDown_ancho_tire.h"
#include "catalogue/DropDown_producto_tire.h"
#include "catalogue/DropDown_rin_tire.h"
#include "catalogue/DropDown_segmento_tire.h"
#include "catalogue/DropDown_serie_tire.h"
#include "platform/controls/InputField.h"
#include "quotation/BoolAdicional.h"
#include "quotation/Calcular_precio.h"
#include "quotation/Calcular_precio_adicionales.h"
#include "quotation/Calcular_total.h"
#include "quotation/FiltrosCotizador.h"
#include "quotation/RowInputs.h"
#include "selector/ContentPictures.h"

#include <array>
#include <memory>

using namespace ScreenParts;

namespace QuotationLayout {

// The returned control sits on the same object as its grey background. For the three number fields
// of a row, numberInputs sets the content type again and adds the check.
InputField& input(SceneObject& row, const char* name, Vec2 position, Vec2 size,
                  InputField::ContentType type) {
    SceneObject& field = box(row, name, position, size, kGrey, Image::Shape::RoundedRectangle);
    auto& control = field.add<InputField>();
    control.contentType = type;
    return control;
}

// Only the anchor changes, so the position still refers to the object's own pivot. With a centred
// pivot, a 40-high title at y -35 reaches from 15 to 55 below the parent's top.
SceneObject& fromTop(SceneObject& object) {
    object.anchor = {0.5f, 1};
    return object;
}

// The pivot is on the top edge as well as the anchor, so `y` is the top edge itself and a change
// of height extends the holder downwards.
SceneObject& topHolder(SceneObject& parent, std::string name, std::string tag, float y, Vec2 size) {
    SceneObject& holder = fromTop(place(parent, std::move(name), {0, y}, size));
    holder.pivot = {0.5f, 1};
    holder.tag = std::move(tag);
    return holder;
}

namespace {
// Small grey captions over a row's quantity, unit price, discount and total, at the x positions
// of those four controls.
void rowCaptions(SceneObject& row, float y, const std::array<float, 4>& x,
                 const std::array<float, 4>& width) {
    static constexpr std::array<const char*, 4> captions{"Cant.", "P. unit.", "Desc. %", "Total"};
    static constexpr std::array<const char*, 4> names{"lbl_cantidad", "lbl_vunitario", "lbl_descuento",
                                                      "lbl_vtotal"};
    // The four arrays run in parallel: index 2 is the discount in each of them, so a new column
    // needs an entry in all four.
    for (size_t i = 0; i < captions.size(); ++i)
        text(row, names[i], captions[i], {x[i], y}, {width[i], 16}, 12, {110, 116, 128, 255});
}

// The row's quantity, unit price and discount take or refuse each keystroke, with a warning.
template <class Row> void numberInputs(Row& price, std::string (*unitPrice)(std::string_view)) {
    ScreenParts::numberInput(*price.cantidad, RowInputs::quantity);
    ScreenParts::numberInput(*price.precio, unitPrice);
    ScreenParts::numberInput(*price.descuento, RowInputs::discount);
}
} // namespace

Template tyreRow() {
    return {"item", [](SceneObject& root) {
                root.size = {532, 86};
                root.anchor = {0.5f, 1}; // rows stand at -43, -129, ...: their centres

                root.add<Image>().color = Color::white();
                auto& price = root.add<Calcular_precio>();
                SceneObject& frame = place(root, "img_llanta", {-236, 0}, {56, 74});
                // The picture takes the frame's 56 by 74 as its limit and keeps its proportions
                // inside it.
                fill(frame, "img").add<Image>().preserveAspect = true;
                text(root, "txt_nombrellanta", "", {20, 27}, {440, 26}, 16, kNavy, Label::Align::Left).bold =
                    true;
                rowCaptions(root, 5, {-150, -50, 50, 165}, {70, 110, 70, 120});
                price.cantidad =
                    &input(root, "txt_cantidad", {-150, -22}, {70, 34}, InputField::ContentType::Decimal);
                price.precio =
                    &input(root, "txt_vunitario", {-50, -22}, {110, 34}, InputField::ContentType::Decimal);
                price.descuento =
                    &input(root, "txt_descuento", {50, -22}, {70, 34}, InputField::ContentType::Decimal);
                // Comes after the three assignments above, because it reads those pointers.
                numberInputs(price, RowInputs::tyrePrice);
                // The total is a label and not an input, so the user can't type in it; it shows $0
                // until a new text is set.
                price.subtotal = &text(root, "txt_vtotal", "$0", {165, -22}, {120, 34}, 16, kNavy);
                // Bound to this row's own component, so each delete button acts on its own row.
                button(root, "btn_eliminar", "X", {246, -22}, {36, 34}, kRed,
                       bind(price, &Calcular_precio::borraritem));
            }};
}

Template serviceRow() {
    return {"item_adicionales", [](SceneObject& root) {
                root.size = {532, 62};
                // Unlike the tyre row, the pivot is on the top edge too, so this row's position
                // gives its top and not its centre.
                root.anchor = root.pivot = {0.5f, 1};
                root.add<Image>().color = Color::white();
                auto& price = root.add<Calcular_precio_adicionales>();
                SceneObject& frame = place(root, "img_adicional", {-236, 0}, {56, 50});
                fill(frame, "img").add<Image>().preserveAspect = true;
                text(root, "txt_nombre", "", {-130, 0}, {150, 56}, 16, kNavy, Label::Align::Left);
                rowCaptions(root, 20, {-10, 75, 150, 225}, {70, 90, 60, 90});
                price.cantidad =
                    &input(root, "txt_cantidad", {-10, -7}, {60, 32}, InputField::ContentType::Decimal);
                price.precio =
                    &input(root, "txt_vunitario", {75, -7}, {90, 32}, InputField::ContentType::Decimal);
                price.descuento =
                    &input(root, "txt_descuento", {150, -7}, {50, 32}, InputField::ContentType::Decimal);
                numberInputs(price, RowInputs::servicePrice);
                price.subtotal = &text(root, "txt_vtotal", "$0", {225, -7}, {90, 32}, 16, kNavy);
            }};
}

void sizeSection(SceneObject& content, FiltrosCotizador& quotation, const std::string& title) {
    fromTop(text(content, "txt_titulo_medida", title, {0, -35}, {520, 40}, 26, kNavy).obj());
    // The three narrow drop-downs below are 170 wide and 180 apart, which leaves 10 between them.
    topDropDown<DropDown_segmento_tire>(content, "DropDown_segmento_tire", {0, -100});
    topDropDown<DropDown_ancho_tire>(content, "DropDown_ancho_tire", {-180, -170}, {170, 56});
    topDropDown<DropDown_serie_tire>(content, "DropDown_serie_tire", {0, -170}, {170, 56});
    topDropDown<DropDown_rin_tire>(content, "DropDown_rin_tire", {180, -170}, {170, 56});
    topDropDown<DropDown_producto_tire>(content, "DropDown_producto_tire", {0, -240});
    fromTop(button(content, "btn_agregar", "Agregar", {0, -315}, {300, 60}, kRed,
                   bind(quotation, &FiltrosCotizador::agregaralcotizador))
                .obj());
}

// Appends nine entries to each of the quotation's two lists, so call it once per quotation. Its
// mylist must already hold at least nine names.
void serviceSection(SceneObject& content, FiltrosCotizador& quotation, float y) {
    // The order is the service index: entry n belongs to mylist[n] and to toggle n, so reordering
    // one list alone would pair a service with the wrong picture.
    static constexpr std::array<const char*, 9> pictures{
        "alineacion",     "cambio_aceite",     "valvulas", "balanceo",       "bateria",
        "enllantaje_ssr", "inflado_nitrogeno", "pesas",    "otros_servicios"};
    fromTop(
        text(content, "txt_titulo_adicionales", "Servicios adicionales", {0, y}, {520, 40}, 26, kNavy).obj());
    const Sprite off = ContentPictures::packagedLater("images/toogle_off"); // decoded off the frame
    for (int n = 0; n < 9; ++n) {
        // Column and line come from n. For n = 5 and y = -380, 5 % 3 = 2 gives x = 190 and 5 / 3 =
        // 1 gives rowY = -510.
        const float x = -190 + 190.0f * static_cast<float>(n % 3);
        const float rowY = y - 60 - 70.0f * static_cast<float>(n / 3);
        SceneObject& toggle = fromTop(
            box(content, "btn_adicional_" + std::to_string(n), {x - 60, rowY}, {60, 34}, Color::white()));
        toggle.get<Image>()->sprite = off;
        toggle.add<BoolAdicional>();
        // The listener holds a Ref and tests it at each press, so a press after the quotation is
        // gone does nothing.
        Ref<FiltrosCotizador> ref(&quotation);
        auto& pressed = toggle.add<Button>();
        pressed.addListener([ref, n] {
            if (ref) ref->agregaradicionalalcotizador(n);
        });
        // Pushed in loop order, so the position in the list equals the index the listener passes
        // on.
        quotation.listabtnadicionales.emplace_back(&pressed);
        fromTop(text(content, "txt_adicional_" + std::to_string(n), quotation.mylist[static_cast<size_t>(n)],
                     {x + 35, rowY}, {120, 60}, 16, kNavy, Label::Align::Left)
                    .obj());
        const std::string file =
            std::string("jpgs/adicionales_cotizacion/") + pictures[static_cast<size_t>(n)] + ".jpg";
        // Decoded off the frame: the menu that holds this pop-up opens in one frame.
        quotation.imgAdicionales.push_back(ContentPictures::later(file, pictures[static_cast<size_t>(n)]));
    }
}

// Both holders start 1 high. With y = -625 the service holder starts at -631: the 1 of the tyre
// holder and a gap of 5.
void rowHolders(SceneObject& content, float y) {
    topHolder(content, "Llantas", "llantascotizador", y, {532, 1});
    topHolder(content, "Adicionales", "adicionales", y - 1 - 5, {532, 1});
}

SceneObject& totalsBlock(SceneObject& content, float y, Vec2 size) {
    // Continues the sum of rowHolders: that holder's 1 and a further gap of 2, so y = -625 puts
    // the block at -634.
    SceneObject& block = topHolder(content, "Totales", "totalcotizador", y - 1 - 5 - 1 - 2, size);
    block.add<Image>().color = Color::white();
    auto& totals = block.add<Calcular_total>();
    // Makes one caption and value pair and returns the value label, which the totals component
    // keeps in order to write to it.
    const auto line = [&](const char* caption, const char* captionName, const char* name, float lineY) {
        fromTop(
            text(block, captionName, caption, {-120, lineY}, {240, 40}, 22, kNavy, Label::Align::Left).obj());
        Label& value = text(block, name, "$0", {130, lineY}, {240, 40}, 22, kNavy, Label::Align::Right);
        fromTop(value.obj());
        value.bold = true;
        return &value;
    };
    totals.subtotal = line("Subtotal", "txt_subtotal", "txt_vsubtotal", -30);
    totals.iva_imp = line("IVA", "txt_iva", "txt_viva", -80);
    // This is the caption "IVA", while iva_imp is the amount beside it. The lookup must follow the
    // line call that creates the child, as its result is used unchecked.
    totals.txt_iva = block.findChild("txt_iva")->get<Label>();
    totals.total = line("Total", "txt_total", "txt_preciototal", -130);
    return block;
}

// `block` only decides where the button hangs; the press clears the quotation passed in. `y` is
// the button's centre: -175 spans 145 to 205 below the top, inside a block 210 high.
void clearButton(SceneObject& block, FiltrosCotizador& quotation, float y) {
    fromTop(button(block, "btn_borrar", "Borrar cotización", {0, y}, {360, 60}, kRed,
                   bind(quotation, &FiltrosCotizador::borrarcampos))
                .obj());
}
} // namespace QuotationLayout
