// The screen "Cotizador": the size and brand choices, the nine service toggles, the tyre rows,
// the service rows and the totals block inside one scrolled content area.
#include "catalogue/DropDown_ancho_cotizador.h"
#include "catalogue/DropDown_ancho_tire.h"
#include "catalogue/DropDown_indice_cotizador.h"
#include "catalogue/DropDown_producto_cotizador.h"
#include "catalogue/DropDown_producto_tire.h"
#include "catalogue/DropDown_rin_cotizador.h"
#include "catalogue/DropDown_rin_tire.h"
#include "catalogue/DropDown_segmento_tire.h"
#include "catalogue/DropDown_serie_cotizador.h"
#include "catalogue/DropDown_serie_tire.h"
#include "platform/Dropdown.h"
#include "platform/InputField.h"
#include "platform/ScrollView.h"
#include "quotation/BoolAdicional.h"
#include "quotation/Calcular_precio.h"
#include "quotation/Calcular_precio_adicionales.h"
#include "quotation/Calcular_total.h"
#include "quotation/FiltrosCotizador.h"
#include "quotation/QuotationDocument.h"
#include "screens/ScreenHeader.h"
#include "screens/ScreenLayouts.h"
#include "screens/ScreenParts.h"
#include "selector/ContentPictures.h"

#include <array>
#include <memory>

using namespace ScreenParts;

namespace {
constexpr float kTyreRowsY = -1035; // the fixed part above the rows; the totals block follows them

// A child placed from the top centre of its parent.
SceneObject& fromTop(SceneObject& object) {
    object.anchor = {0.5f, 1};
    return object;
}

// A holder whose top edge sits at `y` below its parent's top.
SceneObject& topHolder(SceneObject& parent, std::string name, std::string tag, float y, Vec2 size) {
    SceneObject& holder = fromTop(place(parent, std::move(name), {0, y}, size));
    holder.pivot = {0.5f, 1};
    holder.tag = std::move(tag);
    return holder;
}

// A catalogue drop-down placed from its top edge.
template <class D>
D& topDropDown(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size = {520, 56}) {
    return attachDropDown<D>(
        fromTop(box(parent, name, position, size, Color::white(), Image::Shape::RoundedRectangle)));
}

InputField& input(SceneObject& row, const char* name, Vec2 position, Vec2 size,
                  InputField::ContentType type) {
    SceneObject& field = box(row, name, position, size, kGrey, Image::Shape::RoundedRectangle);
    auto& control = field.add<InputField>();
    control.contentType = type;
    return control;
}

Sprite picture(std::optional<Texture> loaded) {
    return loaded ? std::make_shared<const Texture>(std::move(*loaded)) : Sprite();
}

// Small grey captions over a row's quantity, unit price, discount and total, at the x positions
// of those four controls.
void rowCaptions(SceneObject& row, float y, const std::array<float, 4>& x,
                 const std::array<float, 4>& width) {
    static constexpr std::array<const char*, 4> captions{"Cant.", "P. unit.", "Desc. %", "Total"};
    static constexpr std::array<const char*, 4> names{"lbl_cantidad", "lbl_vunitario", "lbl_descuento",
                                                      "lbl_vtotal"};
    for (size_t i = 0; i < captions.size(); ++i)
        text(row, names[i], captions[i], {x[i], y}, {width[i], 16}, 12, {110, 116, 128, 255});
}

// A tyre row: picture, name, quantity, unit price, discount, total and the delete button.
Template tyreRow() {
    return {"item", [](SceneObject& root) {
                root.size = {532, 86};
                root.anchor = {0.5f, 1}; // rows stand at -43, -129, ...: their centres

                root.add<Image>().color = Color::white();
                auto& price = root.add<Calcular_precio>();
                SceneObject& frame = place(root, "img_llanta", {-236, 0}, {56, 74});
                fill(frame, "img").add<Image>().preserveAspect = true;
                text(root, "txt_nombrellanta", "", {20, 27}, {440, 26}, 16, kNavy, Label::Align::Left).bold =
                    true;
                rowCaptions(root, 5, {-150, -50, 50, 165}, {70, 110, 70, 120});
                price.cantidad =
                    &input(root, "txt_cantidad", {-150, -22}, {70, 34}, InputField::ContentType::Integer);
                price.precio =
                    &input(root, "txt_vunitario", {-50, -22}, {110, 34}, InputField::ContentType::Standard);
                price.descuento =
                    &input(root, "txt_descuento", {50, -22}, {70, 34}, InputField::ContentType::Decimal);
                price.subtotal = &text(root, "txt_vtotal", "$0", {165, -22}, {120, 34}, 16, kNavy);
                button(root, "btn_eliminar", "X", {246, -22}, {36, 34}, kRed,
                       bind(price, &Calcular_precio::borraritem));
            }};
}

// A service row: picture, name, quantity, unit price, discount and total.
Template serviceRow() {
    return {"item_adicionales", [](SceneObject& root) {
                root.size = {532, 62};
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
                price.subtotal = &text(root, "txt_vtotal", "$0", {225, -7}, {90, 32}, 16, kNavy);
            }};
}

void sizeSection(SceneObject& content, FiltrosCotizador& quotation) {
    fromTop(text(content, "txt_titulo_medida", "Cotizar por medida", {0, -35}, {520, 40}, 26, kNavy).obj());
    topDropDown<DropDown_segmento_tire>(content, "DropDown_segmento_tire", {0, -100});
    topDropDown<DropDown_ancho_tire>(content, "DropDown_ancho_tire", {-180, -170}, {170, 56});
    topDropDown<DropDown_serie_tire>(content, "DropDown_serie_tire", {0, -170}, {170, 56});
    topDropDown<DropDown_rin_tire>(content, "DropDown_rin_tire", {180, -170}, {170, 56});
    topDropDown<DropDown_producto_tire>(content, "DropDown_producto_tire", {0, -240});
    fromTop(button(content, "btn_agregar", "Agregar", {0, -315}, {300, 60}, kRed,
                   bind(quotation, &FiltrosCotizador::agregaralcotizador))
                .obj());
}

// One brand group: the logos with their dark overlay "selec".
SceneObject& brandGroup(SceneObject& content, const char* name, FiltrosCotizador& quotation,
                        std::initializer_list<int> brands) {
    static constexpr std::array<const char*, 3> buttons{"btn_veltrano", "btn_halvorn", "btn_tessaro"};
    static constexpr std::array<const char*, 3> logos{"images/ico_veltrano", "images/ico_halvorn",
                                                      "images/ico_tessaro"};
    SceneObject& group = fromTop(place(content, name, {0, -465}, {540, 90}));
    const float step = brands.size() == 3 ? 180 : 190;
    float x = -step * static_cast<float>(brands.size() - 1) / 2;
    for (int brand : brands) {
        const auto index = static_cast<size_t>(brand - 1);
        SceneObject& logo =
            box(group, buttons[index], {x, 0}, {160, 80}, Color::white(), Image::Shape::RoundedRectangle);
        logo.get<Image>()->sprite = picture(ContentPictures::packaged(logos[index]));
        logo.get<Image>()->preserveAspect = true;
        Ref<FiltrosCotizador> ref(&quotation);
        const std::string id = std::to_string(brand);
        logo.add<Button>().addListener([ref, id] {
            if (ref) ref->marca(id);
        });
        box(logo, "selec", {0, 0}, {160, 80}, {0, 0, 0, 0}).get<Image>()->raycastTarget = false;
        x += step;
    }
    return group;
}

void brandSection(SceneObject& content, FiltrosCotizador& quotation) {
    fromTop(text(content, "txt_titulo_marca", "Cotizar por marca", {0, -395}, {520, 40}, 26, kNavy).obj());
    quotation.botones_mexico = &brandGroup(content, "botones_mexico", quotation, {1, 2, 3});
    quotation.botones_nomexico = &brandGroup(content, "botones_nomexico", quotation, {1, 2});
    topDropDown<DropDown_producto_cotizador>(content, "DropDown_producto_cotizador", {0, -545})
        .dropdown->placeholder = "*NOMBRE DEL PRODUCTO";
    topDropDown<DropDown_ancho_cotizador>(content, "DropDown_ancho_cotizador", {-180, -615}, {170, 56});
    topDropDown<DropDown_serie_cotizador>(content, "DropDown_serie_cotizador", {0, -615}, {170, 56});
    topDropDown<DropDown_rin_cotizador>(content, "DropDown_rin_cotizador", {180, -615}, {170, 56});
    topDropDown<DropDown_indice_cotizador>(content, "DropDown_indice_cotizador", {0, -685});
}

// The nine service toggles, three a line, and the nine service pictures.
void serviceSection(SceneObject& content, FiltrosCotizador& quotation) {
    static constexpr std::array<const char*, 9> pictures{
        "alineacion",     "cambio_aceite",     "valvulas", "balanceo",       "bateria",
        "enllantaje_ssr", "inflado_nitrogeno", "pesas",    "otros_servicios"};
    fromTop(text(content, "txt_titulo_adicionales", "Servicios adicionales", {0, -760}, {520, 40}, 26, kNavy)
                .obj());
    const Sprite off = picture(ContentPictures::packaged("images/toogle_off"));
    for (int n = 0; n < 9; ++n) {
        const float x = -190 + 190.0f * static_cast<float>(n % 3);
        const float y = -820 - 70.0f * static_cast<float>(n / 3);
        SceneObject& toggle = fromTop(
            box(content, "btn_adicional_" + std::to_string(n), {x - 60, y}, {60, 34}, Color::white()));
        toggle.get<Image>()->sprite = off;
        toggle.add<BoolAdicional>();
        Ref<FiltrosCotizador> ref(&quotation);
        auto& pressed = toggle.add<Button>();
        pressed.addListener([ref, n] {
            if (ref) ref->agregaradicionalalcotizador(n);
        });
        quotation.listabtnadicionales.emplace_back(&pressed);
        fromTop(text(content, "txt_adicional_" + std::to_string(n), quotation.mylist[static_cast<size_t>(n)],
                     {x + 35, y}, {120, 60}, 16, kNavy, Label::Align::Left)
                    .obj());
        const std::string file =
            std::string("jpgs/adicionales_cotizacion/") + pictures[static_cast<size_t>(n)] + ".jpg";
        quotation.imgAdicionales.push_back(
            picture(ContentPictures::load(file, pictures[static_cast<size_t>(n)])));
    }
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
    SceneObject& block =
        topHolder(content, "Totales", "totalcotizador", kTyreRowsY - 1 - 5 - 1 - 2, {532, 330});
    block.add<Image>().color = Color::white();
    auto& totals = block.add<Calcular_total>();
    const auto line = [&](const char* caption, const char* captionName, const char* name, float y) -> Label& {
        Label& shown = text(block, captionName, caption, {-120, y}, {240, 40}, 22, kNavy, Label::Align::Left);
        fromTop(shown.obj());
        Label& value = text(block, name, "$0", {130, y}, {240, 40}, 22, kNavy, Label::Align::Right);
        fromTop(value.obj()).get<Label>()->bold = true;
        return shown;
    };
    line("Subtotal", "txt_subtotal", "txt_vsubtotal", -30);
    totals.txt_iva = &line("IVA", "txt_iva", "txt_viva", -80);
    line("Total", "txt_total", "txt_preciototal", -130);
    totals.subtotal = block.findChild("txt_vsubtotal")->get<Label>();
    totals.iva_imp = block.findChild("txt_viva")->get<Label>();
    totals.total = block.findChild("txt_preciototal")->get<Label>();
    InputField& buyer =
        input(block, "InputField_nombre", {-135, -177}, {250, 34}, InputField::ContentType::Standard);
    buyer.placeholder = "Nombre del cliente";
    document.inputNombre = &fromTop(buyer.obj());
    InputField& email =
        input(block, "InputField_email", {135, -177}, {250, 34}, InputField::ContentType::Email);
    email.placeholder = "Email del cliente";
    document.inputEmail = &fromTop(email.obj());
    fromTop(button(block, "btn_pdf", "Generar cotización", {0, -228}, {360, 60}, kNavy,
                   bind(document, &QuotationDocument::crearpdf))
                .obj());
    fromTop(button(block, "btn_borrar", "Borrar cotización", {0, -296}, {360, 60}, kRed,
                   bind(quotation, &FiltrosCotizador::borrarcampos))
                .obj());
}
} // namespace

void buildCotizadorScreen(SceneObject& root) {
    SceneObject& frame = ScreenHeader::addSectionFrame(root, "Cotizador");
    SceneObject& scroll = fill(frame, "Scroll_cotizador");
    auto& view = scroll.add<ScrollView>();
    SceneObject& content = topHolder(scroll, "Cotizador", "cotizador", 0, {572, 1412});
    view.content = &content;
    SceneObject& panel =
        topHolder(content, "Contenido_llantas", "contenido_llantas_cotizador", 0, {572, 1412});
    panel.add<Image>().color = Color::white();

    auto& quotation = panel.add<FiltrosCotizador>();
    quotation.item = tyreRow();
    quotation.item_adicionales = serviceRow();
    sizeSection(panel, quotation);
    brandSection(panel, quotation);
    serviceSection(panel, quotation);
    topHolder(panel, "Llantas", "llantascotizador", kTyreRowsY, {532, 1});
    topHolder(panel, "Adicionales", "adicionales", kTyreRowsY - 1 - 5, {532, 1});
    auto& document = panel.add<QuotationDocument>();
    document.PDF = documentPreview();
    totalsBlock(panel, quotation, document);
    fill(frame, "PDF").tag = "PDF";
    addScreenServices(root);
}
