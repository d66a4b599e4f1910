// The screen "ToolBox": the warranty calculator with its two date pickers and result popup, and
// the toolbox size-compatibility calculator with its drawing, switched by the two panel buttons.
#include "catalogue/DropDown_codigo_garantia.h"
#include "catalogue/DropDown_frenos_toolbox.h"
#include "catalogue/DropDown_medida_garantia.h"
#include "catalogue/DropDown_producto_garantia.h"
#include "catalogue/DropDown_vehiculo_toolbox.h"
#include "platform/controls/Dropdown.h"
#include "platform/controls/InputField.h"
#include "platform/engine/GridLayout.h"
#include "screens/ScreenHeader.h"
#include "screens/ScreenLayouts.h"
#include "screens/ScreenParts.h"
#include "tools/Calendar.h"
#include "tools/CalendarButton.h"
#include "tools/DepthText.h"
#include "tools/DestruirMensajeGarantia.h"
#include "tools/Garantia.h"
#include "tools/MensajeGarantia.h"
#include "tools/SizeFieldText.h"
#include "tools/ToolBox.h"
#include "tools/btn_garantia.h"

using namespace ScreenParts;

namespace {
// Fill of both front-view tyre discs and of the original's side profile; kRim fills the rim discs
// on top of the front views.
constexpr Color kDark{40, 40, 44, 255};
constexpr Color kRim{190, 194, 200, 255};

// A drop-down as the catalogue classes expect it: the control, the class and the binding.
InputField& input(SceneObject& parent, std::string name, std::string placeholder, Vec2 position, Vec2 size,
                  InputField::ContentType type) {
    // The field goes on the box's own object, so the white rounded picture and the text input
    // share one rectangle.
    SceneObject& object =
        box(parent, std::move(name), position, size, Color::white(), Image::Shape::RoundedRectangle);
    auto& field = object.add<InputField>();
    field.placeholder = std::move(placeholder);
    field.contentType = type;
    return field;
}

// A panel's own close control, at the foot of the panel.
void closeButton(SceneObject& panel, std::string name, std::function<void()> close) {
    // Measured from the panel's centre: in a panel 956 high the lower edge is at -478, and this
    // button spans -430 to -370, which leaves 48 units below it.
    button(panel, std::move(name), "Cerrar", {0, -400}, {300, 60}, kNavy, std::move(close));
}

// --- Warranty panel -------------------------------------------------------------------------

void brandButton(SceneObject& group, const char* name, const char* caption, const char* id, float x,
                 Garantia& warranty) {
    // marca takes an argument, so bind does not fit here. The lambda holds a Ref instead, and a
    // tap does nothing once the warranty component is gone.
    Ref<Garantia> ref(&warranty);
    // The lambda captures a std::string and so owns its text, independent of the pointer passed
    // in.
    std::string brand = id;
    button(group, name, caption, {x, 0}, {170, 60}, kNavy, [ref, brand] {
        if (Garantia* target = ref.get()) target->marca(brand);
    });
    // The search starts at this group because both brand rows contain buttons of the same name; a
    // search from a common parent could return the other row's button.
    SceneObject* made = group.findChild(name);
    // A translucent black cover exactly as large as the button. It lies over the button, so it
    // must not take part in hit testing, or it would catch the taps meant for the button.
    box(*made, "selec", {0, 0}, {170, 60}, {0, 0, 0, 166}, Image::Shape::RoundedRectangle)
        .get<Image>()
        ->raycastTarget = false;
}

// A day cell: child 0 the thumbnail, child 1 the day number; pickable cells forward to the calendar.
Template dayCell(const char* name, Color color, Color textColor, Ref<Calendar> calendar, bool pickable) {
    // The builder is stored in the calendar's templates and outlives this call, so it copies the
    // colours, the flag and the calendar Ref instead of referring to the parameters.
    return {name, [=](SceneObject& root) {
                auto& image = root.add<Image>();
                image.color = color;
                image.shape = Image::Shape::RoundedRectangle;
                // Starts with no size and a clear colour, so nothing shows until both are changed.
                // It has to stay ahead of txt_dia, and further children belong after both, because
                // the cell's children are known by index.
                place(root, "img_evento", {0, 0}, {0, 0}).add<Image>().color = Color::clear();
                text(root, "txt_dia", "", {0, 0}, {78, 56}, 22, textColor);
                // A cell that is not pickable ends here with its picture and day number; without a
                // Button it has no listener that could reach the calendar.
                if (!pickable) return;
                auto& forwarder = root.add<CalendarButton>();
                (void)forwarder;
                auto& pick = root.add<Button>();
                // The listener passes the cell's own button to the calendar, which is how one
                // handler can tell the days apart. A Ref is captured, and the handler runs only
                // while both the calendar and the button exist.
                Ref<Button> own(&pick);
                pick.addListener([calendar, own] {
                    if (Calendar* target = calendar.get(); target && own) target->BtnDayViewEvents(*own);
                });
            }};
}

// A clickable caption without a background picture. The text starts empty and is named "Text", the
// name that the captions of ordinary buttons also carry. The caption has the button's full size,
// so both grow together.
Button& headerButton(SceneObject& parent, std::string name, Vec2 position, Vec2 size, int fontSize) {
    SceneObject& object = place(parent, std::move(name), position, size);
    auto& b = object.add<Button>();
    text(object, "Text", "", {0, 0}, size, fontSize, kNavy).bold = true;
    return b;
}

// A month calendar pop-up over a clear backdrop that covers the screen, so that a tap beside the
// calendar closes it without a choice; both hidden until the opening button is pressed. The
// warranty panel places the calendar clear of its depth controls when it shows it.
SceneObject& calendarPopup(SceneObject& panel, std::string name, Button& opener) {
    // Twice the canvas height because the panel's centre is not the screen's: the panel sits 40
    // units below its parent's centre, and a backdrop of just one canvas height would be shifted
    // with it. The name is read here and moved away in the next statement, so these two statements
    // cannot be swapped.
    SceneObject& backdrop =
        box(panel, "fondo_" + name, {0, 0}, {kCanvasWidth, 2 * kCanvasHeight}, Color{0, 0, 0, 0});
    // The calendar is a child of the backdrop, so switching the backdrop on or off does the same
    // for the calendar.
    SceneObject& root =
        box(backdrop, std::move(name), {0, -190}, {600, 420}, Color::white(), Image::Shape::RoundedRectangle);
    auto& calendar = root.add<Calendar>();
    // This is the white box itself, not the backdrop around it; the backdrop is what this function
    // returns.
    calendar.calendar = &root;
    calendar.btn_show = &opener;
    calendar.prevMonth = &headerButton(root, "btn_mes_anterior", {-200, 172}, {180, 50}, 20);
    calendar.currentMonth = &headerButton(root, "txt_mes", {0, 172}, {200, 50}, 28);
    calendar.nextMonth = &headerButton(root, "btn_mes_siguiente", {200, 172}, {180, 50}, 20);
    calendar.currentYear = &headerButton(root, "txt_anio", {0, 128}, {200, 36}, 22);
    // The flag gives the direction: true from the previous-month button, false from the next-month
    // button below.
    calendar.prevMonth->addListener([ref = Ref<Calendar>(&calendar)] {
        if (ref) ref->BtnChangeMonth(true);
    });
    calendar.nextMonth->addListener([ref = Ref<Calendar>(&calendar)] {
        if (ref) ref->BtnChangeMonth(false);
    });
    // The week starts on Sunday (D for domingo), so the day cells have to be filled in that order
    // to stand under the right letter.
    const char* weekdays[] = {"D", "L", "M", "M", "J", "V", "S"};
    // The step of 82 is a cell's width of 78 plus the spacing of 4 used by the grid below. The
    // centres run from -246 for i = 0 to -246 + 6 * 82 = 246 for i = 6. Change the step together
    // with the grid's values.
    for (int i = 0; i < 7; ++i)
        text(root, std::string("txt_semana_") + std::to_string(i), weekdays[i], {-246 + i * 82.f, 92},
             {78, 30}, 20, kBlue);
    // Sized for six weeks of seven days: 6 * 44 + 5 * 4 = 284 high, and 7 * 78 + 6 * 4 = 570 wide
    // within 574. Centred at -66, it reaches from 76 down to -208, between the weekday letters,
    // which end at 77, and the box's lower edge at -210.
    SceneObject& grid = place(root, "DOMContainer", {0, -66}, {574, 284});
    auto& layout = grid.add<GridLayout>();
    layout.columns = 7;
    layout.cellSize = {78, 44};
    layout.spacing = {4, 4};
    calendar.DOMContainer = &grid;
    Ref<Calendar> ref(&calendar);
    // The three templates differ in colours and in the last argument: selected and active days can
    // be tapped, locked ones cannot. They share one Ref to the calendar they report to.
    calendar.DOM_selected = dayCell("DOM_selected", kYellow, Color::black(), ref, true);
    calendar.DOM_active = dayCell("DOM_active", kGrey, kNavy, ref, true);
    calendar.DOM_locked = dayCell("DOM_locked", Color::white(), {170, 170, 170, 255}, ref, false);
    backdrop.add<Button>().addListener([ref] {
        if (ref) ref->closeWithoutChoice();
    });
    // Hidden only after the wiring is complete. The caller keeps the backdrop, since showing the
    // inner box alone would leave it under a hidden parent.
    backdrop.setActive(false);
    return backdrop;
}

// The Garantia component sits on the panel itself and receives the groups, labels and calendars as
// they are built. The ToolBox is needed for one thing, the close button, whose handler belongs to
// it, so that component must exist before this panel is built.
void warrantyPanel(SceneObject& panel, ToolBox& tool) {
    auto& warranty = panel.add<Garantia>();
    warranty.fil_articulo = &button(panel, "fil_articulo", "Por artículo", {-150, 435}, {290, 56}, kYellow,
                                    bind(warranty, &Garantia::mostrarGrupoNumero), Color::black());
    warranty.fil_medida = &button(panel, "fil_medida", "Por medida", {150, 435}, {290, 56}, kYellow,
                                  bind(warranty, &Garantia::mostrarGrupoMarca), Color::black());

    SceneObject& numero = place(panel, "group_numero", {0, 360}, {600, 70});
    input(numero, "InputField_article_name", "Número de artículo", {-80, 0}, {420, 64},
          InputField::ContentType::Integer);
    button(numero, "btn_buscar_articulo", "Buscar", {220, 0}, {150, 64}, kNavy,
           bind(warranty, &Garantia::buscarArticulo));
    warranty.group_numero = &numero;

    SceneObject& marca = place(panel, "group_marca", {0, 240}, {600, 340});
    // This row and botones_mexico below occupy the same place, with two and three brand buttons,
    // so they are alternatives and not meant to be seen together. The warranty component receives
    // both.
    SceneObject& nomexico = place(marca, "botones_nomexico", {0, 130}, {600, 60});
    brandButton(nomexico, "btn_veltrano", "Veltrano", "1", -100, warranty);
    brandButton(nomexico, "btn_halvorn", "Halvorn", "2", 100, warranty);
    SceneObject& mexico = place(marca, "botones_mexico", {0, 130}, {600, 60});
    brandButton(mexico, "btn_veltrano", "Veltrano", "1", -190, warranty);
    brandButton(mexico, "btn_halvorn", "Halvorn", "2", 0, warranty);
    brandButton(mexico, "btn_tessaro", "Tessaro", "3", 190, warranty);
    warranty.botones_nomexico = &nomexico;
    warranty.botones_mexico = &mexico;
    // dropDown has already linked the control to the component when it returns, so the placeholder
    // can be set through that link at once.
    dropDown<DropDown_producto_garantia>(marca, "DropDown_producto_garantia", {0, 55}, {560, 64})
        .dropdown->placeholder = "*NOMBRE DEL PRODUCTO";
    dropDown<DropDown_medida_garantia>(marca, "DropDown_medida_garantia", {0, -25}, {560, 64});
    dropDown<DropDown_codigo_garantia>(marca, "DropDown_codigo_garantia", {0, -105}, {560, 64});
    // The two search groups overlap: group_numero spans 325 to 395 and group_marca 70 to 410.
    // Hiding this one makes the panel start with the search by article number.
    marca.setActive(false);
    warranty.group_marca = &marca;

    SceneObject& profundidad = place(panel, "group_profundidad", {0, 192.82f}, {600, 260});
    text(profundidad, "txt_resultado_busqueda", "", {0, 110}, {383.37f, 30}, 20, kNavy);
    warranty.txt_profundidad_original =
        &text(profundidad, "txt_profundidad_original", "", {0, 70}, {560, 36}, 24, kNavy);
    // Decimal sets the kind of field, while DepthText::check judges the text that a keystroke
    // would make and supplies the warning for a refusal.
    numberInput(input(profundidad, "InputField_profundidad_actual", "Profundidad actual (mm)", {0, 20},
                      {400, 60}, InputField::ContentType::Decimal),
                DepthText::check);
    // Kept as a reference, like today below, because the calendar built at the end of this
    // function needs its opening button.
    auto& dot = button(profundidad, "btn_dot", "Fecha DOT", {-150, -45}, {270, 56}, kBlue,
                       bind(warranty, &Garantia::showDOT));
    auto& today = button(profundidad, "btn_today", "Fecha de hoy", {150, -45}, {270, 56}, kBlue,
                         bind(warranty, &Garantia::showToday));
    button(profundidad, "btn_calcular_garantia", "Calcular", {0, -105}, {400, 60}, kRed,
           bind(warranty, &Garantia::calcularGarantia));
    warranty.group_profundidad = &profundidad;

    closeButton(panel, "btn_cerrar_garantia", bind(tool, &ToolBox::desactivargarantia));

    // Added after the panel's other children, so that an open calendar and its backdrop are drawn
    // over them. Controls added later than this would lie on top of the calendar.
    warranty.calendarDOT = &calendarPopup(panel, "CalendarDOT", dot);
    warranty.calendarToday = &calendarPopup(panel, "CalendarToday", today);
}

// The result rows share one column of captions (right-aligned up to the middle) and one column of
// values (left-aligned from it).
constexpr float kCaptionX = -90, kCaptionWidth = 340, kValueX = 180, kValueWidth = 160;

// The caption column runs from -260 to 80 (centre -90, width 340) and the value column from 100 to
// 260 (centre 180, width 160). Right-aligned captions and left-aligned values therefore meet
// across a gap of 20, and both columns fit the result popup, which is 560 wide.
Label& resultCaption(SceneObject& parent, std::string name, std::string caption, float y) {
    return text(parent, std::move(name), std::move(caption), {kCaptionX, y}, {kCaptionWidth, 40}, 24, kNavy,
                Label::Align::Right);
}

Label& resultValue(SceneObject& parent, std::string name, float y) {
    return text(parent, std::move(name), "", {kValueX, y}, {kValueWidth, 40}, 24, Color::black(),
                Label::Align::Left);
}

// For rows with a fixed caption: just the value label is handed back, written through the
// reference into the component's own field. The caption label is created and then left alone.
void resultRow(SceneObject& parent, std::string captionName, std::string caption, std::string valueName,
               float y, Ref<Label>& value) {
    resultCaption(parent, std::move(captionName), std::move(caption), y);
    value = &resultValue(parent, std::move(valueName), y);
}

Template warrantyResult() {
    return {"MensajeGarantia", [](SceneObject& root) {
                auto& result = root.add<DestruirMensajeGarantia>();
                // The root covers the canvas with black at alpha 150 of 255, about 59 percent, so
                // the screen behind is dimmed while the white panel stands out.
                root.size = {kCanvasWidth, kCanvasHeight};
                root.add<Image>().color = {0, 0, 0, 150};
                SceneObject& panel =
                    box(root, "Panel", {0, 0}, {560, 440}, Color::white(), Image::Shape::RoundedRectangle);
                text(panel, "txt_titulo", "Resultado", {0, 170}, {500, 50}, 32, kNavy).bold = true;
                // The first two rows are built by hand because the component also keeps their
                // caption labels, which start empty. The two rows after them have fixed captions
                // and use resultRow.
                result.txt_profundidad_actual = &resultCaption(panel, "txt_profundidad_actual", "", 100);
                result.text_actual = &resultValue(panel, "text_actual", 100);
                result.txt_profundidad_original = &resultCaption(panel, "txt_profundidad_original", "", 50);
                result.text_original = &resultValue(panel, "text_original", 50);
                resultRow(panel, "txt_remanente", "Remanente:", "text_remanente", 0, result.text_remanente);
                resultRow(panel, "txt_desgaste", "Desgaste:", "text_desgaste", -50, result.text_desgaste);
                button(panel, "btn_cerrar", "Aceptar", {0, -150}, {240, 70}, kNavy,
                       bind(result, &DestruirMensajeGarantia::cerrarmensaje));
            }};
}

// --- Toolbox panel --------------------------------------------------------------------------

void sizeRow(SceneObject& panel, ToolBox& tool, const char* title, float y, bool original) {
    // y is the centre line of the input fields and the rest is placed around it. For y = 350 the
    // title is at 425, the captions at 390 and the total at 308.
    text(panel, original ? "txt_original" : "txt_reemplazo", title, {0, y + 75}, {600, 36}, 26, kNavy).bold =
        true;
    // Both rows live in the same panel, so the suffix keeps their object names apart: the stem
    // "rin" gives "rin_o" in the original row and "rin_r" in the replacement row.
    const char* suffix = original ? "_o" : "_r";
    auto caption = [&](const char* stem, const char* content, float x) -> Label* {
        return &text(panel, std::string(stem) + suffix, content, {x, y + 40}, {190, 30}, 18, kNavy);
    };
    auto field = [&](const char* stem, float x) -> InputField* {
        InputField& made =
            input(panel, std::string(stem) + suffix, "", {x, y}, {180, 52}, InputField::ContentType::Decimal);
        numberInput(made, SizeFieldText::check);
        return &made;
    };
    // The stems differ from what the user reads: the field called diametro is captioned "Ancho
    // (mm)" and the one called ancho is captioned "Serie (mm)". Go by the caption when working out
    // which number a field holds.
    Label* diameter = caption("txt_diametro", "Ancho (mm)", -200);
    Label* width = caption("txt_ancho", "Serie (mm)", 0);
    Label* rim = caption("txt_rin", "Rin (pulg)", 200);
    InputField* first = field("diametro", -200);
    InputField* second = field("ancho", 0);
    InputField* third = field("rin", 200);
    Label* total = &text(panel, std::string("diametrototal") + suffix, "", {0, y - 42}, {600, 30}, 20, kBlue);
    // The row was built identically for both sizes; here its seven controls go to the matching set
    // of ToolBox fields. A control added to the row needs an assignment in both branches.
    if (original) {
        tool.txt_diametro_o = diameter, tool.txt_ancho_o = width, tool.txt_rin_o = rim;
        tool.diametro_o = first, tool.ancho_o = second, tool.rin_o = third, tool.diametrototal_o = total;
    } else {
        tool.txt_diametro_r = diameter, tool.txt_ancho_r = width, tool.txt_rin_r = rim;
        tool.diametro_r = first, tool.ancho_r = second, tool.rin_r = third, tool.diametrototal_r = total;
    }
}

// One side length serves as width and height, which turns the ellipse into a circle. The Image is
// returned because the ToolBox fields refer to the picture and not to its object.
Image* disc(SceneObject& parent, std::string name, Color color, float side) {
    return box(parent, std::move(name), {0, 0}, {side, side}, color, Image::Shape::Ellipse).get<Image>();
}

// The front views of both sizes, the side view and the parts coloured by the verdict.
void drawing(SceneObject& result, ToolBox& tool) {
    SceneObject& original = place(result, "llanta_original", {-200, 150}, {200, 200});
    tool.llanta_original = &original;
    // The tyre comes before the rim, since later children are drawn over earlier ones; in the
    // opposite order the 200 wide disc would cover the 115 wide one.
    tool.imgLlanta_o = disc(original, "imgLlanta_o", kDark, 200);
    tool.imgRin_o = disc(original, "imgRin_o", kRim, 115);
    // A sibling with the same centre and size as the tyre, added after it, so its faint white
    // discs (alpha 40 and 60 of 255) lie over the tyre and rim while remaining a separate object.
    SceneObject& originalLines = place(result, "llanta_original_lineas", {-200, 150}, {200, 200});
    tool.llanta_original_lineas = &originalLines;
    tool.lineFrontalLlanta_o = disc(originalLines, "lineFrontalLlanta_o", {255, 255, 255, 40}, 200);
    tool.lineFrontalRin_o = disc(originalLines, "lineFrontalRin_o", {255, 255, 255, 60}, 115);

    SceneObject& frame = place(result, "marco_reemplazo", {20, 150}, {220, 220});
    // Four thin bars make up a frame of 220 by 220. A bar centred at 108 and 4 thick covers 106 to
    // 110, so its outer edge meets the frame's edge and its inner edge stays 6 units clear of the
    // tyre disc, whose radius is 100.
    tool.img_reemplazo_top = box(frame, "img_reemplazo_top", {0, 108}, {220, 4}, kNavy).get<Image>();
    tool.img_reemplazo_bottom = box(frame, "img_reemplazo_bottom", {0, -108}, {220, 4}, kNavy).get<Image>();
    tool.img_reemplazo_right = box(frame, "img_reemplazo_right", {108, 0}, {4, 220}, kNavy).get<Image>();
    tool.img_reemplazo_left = box(frame, "img_reemplazo_left", {-108, 0}, {4, 220}, kNavy).get<Image>();
    SceneObject& replacement = place(result, "llanta_reemplazo", {20, 150}, {200, 200});
    tool.llanta_reemplazo = &replacement;
    tool.imgLlanta_r = disc(replacement, "imgLlanta_r", kDark, 200);
    tool.imgRin_r = disc(replacement, "imgRin_r", kRim, 115);
    // A small navy hub over the rim, added last in this group so that the rim does not hide it.
    tool.img_rin_reemplazo = disc(replacement, "img_rin_reemplazo", kNavy, 18);
    SceneObject& replacementLines = place(result, "llanta_reemplazo_lineas", {20, 150}, {200, 200});
    tool.llanta_reemplazo_lineas = &replacementLines;
    tool.lineFrontalLlanta_r = disc(replacementLines, "lineFrontalLlanta_r", {255, 255, 255, 40}, 200);
    tool.lineFrontalRin_r = disc(replacementLines, "lineFrontalRin_r", {255, 255, 255, 60}, 115);

    SceneObject& side = place(result, "llanta_contrapuesta", {230, 150}, {120, 220});
    tool.llanta_contrapuesta = &side;
    // Both side profiles share one centre. The replacement is drawn second, translucent and 86
    // wide against 82, so the original shows through it and 2 units stand out on either side.
    tool.lineContraLlanta_o =
        box(side, "lineContraLlanta_o", {0, 0}, {82, 200}, kDark, Image::Shape::RoundedRectangle)
            .get<Image>();
    tool.lineContraLlanta_r = box(side, "lineContraLlanta_r", {0, 0}, {86, 200}, {120, 120, 120, 120},
                                  Image::Shape::RoundedRectangle)
                                  .get<Image>();

    // The labels reuse the x positions of the drawings above them, -200 for the original and 20
    // for the replacement, and have to move along with them.
    tool.text_medida_original1 = &text(result, "text_medida_original1", "", {-200, 25}, {210, 32}, 20);
    tool.text_medida_reemplazo1 = &text(result, "text_medida_reemplazo1", "", {20, 25}, {210, 32}, 20);
    tool.img_llanta_reemplazo = box(result, "img_llanta_reemplazo", {20, 5}, {120, 6}, kNavy).get<Image>();
}

// Builds the input form first and the result view over it, both served by one ToolBox component on
// the panel. That component is returned because the warranty panel's close button calls it too.
ToolBox& toolboxPanel(SceneObject& panel) {
    auto& tool = panel.add<ToolBox>();
    sizeRow(panel, tool, "Medida original", 350, true);
    sizeRow(panel, tool, "Medida de reemplazo", 205, false);
    dropDown<DropDown_vehiculo_toolbox>(panel, "DropDown_vehiculo_toolbox", {0, 95}, {560, 60});
    dropDown<DropDown_frenos_toolbox>(panel, "DropDown_frenos_toolbox", {0, 25}, {560, 60});
    button(panel, "btn_calcular_toolbox", "Calcular", {0, -50}, {400, 60}, kRed,
           bind(tool, &ToolBox::calcular));
    closeButton(panel, "btn_cerrar_toolbox", bind(tool, &ToolBox::desactivartoolbox));

    // As large as the panel, opaque and added after the inputs, so when shown it covers the whole
    // form, close button included. Inputs added after this box would show through on top of the
    // result.
    SceneObject& result = box(panel, "resultado", {0, 0}, panel.size, kGrey);
    tool.resultado = &result;
    SceneObject& banner =
        box(result, "calculocompatible", {0, 420}, {600, 60}, kNavy, Image::Shape::RoundedRectangle);
    tool.calculocompatible = banner.get<Image>();
    text(banner, "txt_compatible", "", {0, 0}, {600, 60}, 28, Color::white()).bold = true;
    tool.medidas = &text(result, "medidas", "", {0, 355}, {600, 40}, 28);
    drawing(result, tool);
    // The five rows step down by 45 from -60 to -240; with labels 40 high, that leaves 5 units
    // between neighbours.
    resultRow(result, "txt_resultado_o", "Diámetro original (mm):", "resultado_diametrototal_o", -60,
              tool.resultado_diametrototal_o);
    resultRow(result, "txt_resultado_r", "Diámetro reemplazo (mm):", "resultado_diametrototal_r", -105,
              tool.resultado_diametrototal_r);
    resultRow(result, "txt_diferencia", "Diferencia:", "resultado_tolerancia", -150,
              tool.resultado_tolerancia);
    resultRow(result, "txt_superior", "Límite superior (mm):", "resultado_tolerancia_positiva", -195,
              tool.resultado_tolerancia_positiva);
    resultRow(result, "txt_inferior", "Límite inferior (mm):", "resultado_tolerancia_negativa", -240,
              tool.resultado_tolerancia_negativa);
    // Sits where the form's close button is and is wider, 400 against 300, so in the result view
    // this place leads back to the form.
    button(result, "btn_volver", "Volver a calcular", {0, -400}, {400, 60}, kNavy,
           bind(tool, &ToolBox::volveracalcular));
    // The form is what appears first when the panel opens.
    result.setActive(false);
    return tool;
}
} // namespace

// Places two panels of equal size on the same spot, with a switch above them, then adds the holder
// for result popups and finally the shared screen services. The panels must be filled before the
// switch component gets its references.
void buildToolBoxScreen(SceneObject& root) {
    SceneObject& content = ScreenHeader::addSectionFrame(root, "Toolbox");
    SceneObject& switcher = place(content, "PanelSwitch", {0, 478}, {640, 70});
    auto& panels = switcher.add<btn_garantia>();
    Button& showWarranty = button(switcher, "btn_garantia", "Garantía", {-155, 0}, {300, 60}, kNavy,
                                  bind(panels, &btn_garantia::activargarantia));
    Button& showToolbox = button(switcher, "btn_toolbox", "Toolbox", {155, 0}, {300, 60}, kNavy,
                                 bind(panels, &btn_garantia::activartoolbox));

    // At 956 high and centred at -40, the panels end at 438, just under the switch, whose lower
    // edge is at 443.
    SceneObject& warranty = place(content, "Garantia", {0, -40}, {640, 956});
    SceneObject& toolbox = place(content, "ToolBox", {0, -40}, {640, 956});
    // The inner call runs first: it fills the toolbox panel and yields the ToolBox component that
    // the warranty panel needs. The drawing order of the two panels was already settled by the two
    // lines above.
    warrantyPanel(warranty, toolboxPanel(toolbox));
    // The screen opens on the warranty panel, as that one is left active.
    toolbox.setActive(false);
    panels.garantia = &warranty;
    panels.toolbox = &toolbox;
    // Found by name, so the text has to match the name given in toolboxPanel, and the lookup has
    // to come after that call.
    panels.resultado = toolbox.findChild("resultado");

    // The switch underlines the panel shown.
    for (auto [switchButton, panel] :
         {std::pair{&showWarranty, &warranty}, std::pair{&showToolbox, &toolbox}}) {
        // Made anew for each pair and captured by value, so each button watches its own panel even
        // after the loop variables are gone.
        Ref<SceneObject> shown(panel);
        // The condition reads the panel's active state directly, so the underline follows
        // whichever code switched the panel. The caption is white in both states, which leaves the
        // yellow line as the sign of the choice.
        underlineChoice(
            *switchButton, [shown] { return shown && shown->activeSelf(); }, kYellow, Color::white(),
            Color::white());
    }

    // Attached to the root and not to the content frame, so the popups can cover the full screen,
    // header included.
    SceneObject& results = fill(root, "MensajesGarantia");
    results.tag = "mensaje_garantia";
    // The holder receives the template, not a finished popup; the popup's objects are built when
    // the template is instantiated.
    results.add<MensajeGarantia>().mensaje = warrantyResult();
    // Stays last so that the loading screen and the warning popup are drawn over the result popups
    // as well.
    addScreenServices(root);
}
