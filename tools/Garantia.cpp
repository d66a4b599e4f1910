/*
 * Runs the warranty panel: it looks a tyre up by article number or by measure, shows its original
 * tread depth and has the wear computed from the depth the seller types. mostrarGrupoNumero and
 * mostrarGrupoMarca choose the way and record it in filtrar, which calcularGarantia later follows.
 * The searches fill labels; calcularGarantia looks the depth up again instead of reading what they
 * showed. Tyre data comes from the LoadJSONS store, and the choices from the drop-downs' own
 * instances. The two date pop-ups share a toggle scheme in which opening one closes the other, and
 * Calendar closes itself through it.
 */
#include "tools/Garantia.h"

#include "catalogue/DropDown_codigo_garantia.h"
#include "catalogue/DropDown_medida_garantia.h"
#include "catalogue/DropDown_producto_garantia.h"
#include "catalogue/LoadJSONS.h"
#include "catalogue/MensajeAdvertencia.h"
#include "catalogue/ScreenControllers.h"
#include "catalogue/TextRecords.h"
#include "platform/controls/Image.h"
#include "platform/controls/InputField.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/engine/Engine.h"
#include "tools/Calendar.h"
#include "tools/DepthText.h"
#include "tools/MensajeGarantia.h"
#include "tools/TreadRecords.h"
#include "tools/TreadWear.h"
#include "tools/UnitColor.h"

#include <algorithm>
#include <optional>

namespace {
const Color kTabActive = unitColor(0.976f, 0.643f, 0.192f, 1);
const Color kTabInactive = unitColor(0.976f, 0.643f, 0.192f, 0.5f);
const Color kBrandChosen = unitColor(0, 0, 0, 0);
const Color kBrandOther = unitColor(0, 0, 0, 0.65f);

constexpr const char* kNoArticle = "Es necesario ingresar el número del artículo.";
constexpr const char* kWrongArticle = "El número del artículo ingresado es incorrecto.";
constexpr const char* kNoMeasure = "Es necesario seleccionar una medida del neumático.";
constexpr const char* kNoCurrentDepth = "Es necesario ingresar la profundidad actual del neumático.";
constexpr const char* kDeeperThanNew =
    "La profundidad actual es mayor a la profundidad original del neumático.";

const LoadJSONS* store() {
    return LoadJSONS::_instance.get();
}
JsonValue databook() {
    return store() ? store()->itemDataDatabook.root() : JsonValue();
}
// The record of an article code, through the databook's index once it is built.
TreadRecords::Record recordByCode(const std::string& code) {
    return store() ? TreadRecords::byCode(store()->itemDataDatabook, code) : TreadRecords::Record();
}

// Searches depth first and does not enter hidden or destroyed children, so of two groups holding
// the same name the shown one is found.
SceneObject* activeDescendant(const SceneObject& parent, std::string_view name) {
    for (const auto& child : parent.children()) {
        if (!child->alive() || !child->activeSelf()) continue;
        if (child->name == name) return child.get();
        if (SceneObject* found = activeDescendant(*child, name)) return found;
    }
    return nullptr;
}

void setShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

std::string joined(std::initializer_list<std::string> parts) {
    std::string text;
    bool first = true;
    for (const auto& part : parts) {
        if (!first) text += ' ';
        text += part;
        first = false;
    }
    return text;
}

// The chosen measure, or nothing while the measure drop-down shows its header.
std::optional<std::string> chosenMeasure() {
    const auto* sizes = DropDown_medida_garantia::_instance.get();
    if (sizes == nullptr || sizes->selecmedidaauto.empty() || sizes->selecmedidaauto == "*MEDIDA")
        return std::nullopt;
    return sizes->selecmedidaauto;
}
// The rectangle around the shown children of an object.
std::optional<Rect> shownChildren(const SceneObject& group) {
    std::optional<Rect> extent;
    for (const auto& child : group.children()) {
        if (!child->alive() || !child->activeSelf()) continue;
        const Rect r = child->worldRect();
        if (!extent) {
            extent = r;
            continue;
        }
        // Rect keeps its lower left corner and size, so edges are compared and turned back: {0, 0,
        // 10, 10} with {5, -5, 10, 10} gives {0, -5, 15, 15}.
        const float left = std::min(extent->x, r.x), bottom = std::min(extent->y, r.y);
        const float right = std::max(extent->x + extent->width, r.x + r.width);
        const float top = std::max(extent->y + extent->height, r.y + r.height);
        extent = Rect{left, bottom, right - left, top - bottom};
    }
    return extent;
}

std::string chosenProductId() {
    const auto* product = DropDown_producto_garantia::_instance.get();
    return product ? product->selecproducto_id : "";
}
} // namespace

void Garantia::start() {
    _instance = this;
    ScreenControllers::garantia.attach(*this, {[this] { limpiarResultado(); }, [this] { buscarMedida(); }});
    // The loop in showTab skips missing tabs, so none equals null and both start in the inactive
    // colour.
    showTab(nullptr);
    const bool inMexico = mexico();
    if (txt_profundidad_original)
        txt_profundidad_original->text =
            inMexico ? "Profundidad original: 8.4mm" : "Prof.labrado original: 8.4mm";
    txt_variable1 = inMexico ? "Profundidad original: " : "Prof. labrado original: ";
    setShown(botones_mexico, inMexico);
    setShown(botones_nomexico, !inMexico);
    if (store()) TreadRecords::prepareIndex(store()->itemDataDatabook);
}

bool Garantia::mexico() const {
    return store() && store()->pais == "mexico";
}

// Prefers an active object inside this panel and falls back to a search of the whole scene, so the
// same name used elsewhere does not win while the panel shows its own.
SceneObject* Garantia::findInPanel(std::string_view name) const {
    if (SceneObject* own = activeDescendant(obj(), name)) return own;
    return engine().find(name);
}

// A target with an input field gets the text through setText, otherwise through its label. A name
// that is not found is passed over, so callers need not check which group is on.
void Garantia::showIn(std::string_view name, const std::string& content) {
    SceneObject* target = findInPanel(name);
    if (target == nullptr) return;
    if (auto* field = target->get<InputField>())
        field->setText(content);
    else if (auto* label = target->get<Label>())
        label->text = content;
}

void Garantia::showTab(const Button* active) {
    for (const Ref<Button>& tab : {fil_articulo, fil_medida})
        if (tab)
            if (auto* image = tab->obj().get<Image>())
                image->color = tab.get() == active ? kTabActive : kTabInactive;
}

// Switches to the article number search. The groups are shown before the fields are cleared,
// because findInPanel skips hidden children of the panel.
void Garantia::mostrarGrupoNumero() {
    showTab(fil_articulo.get());
    setShown(group_numero, true);
    setShown(group_marca, false);
    setShown(group_profundidad, true);
    if (group_profundidad) group_profundidad->position = {0, 192.82f, 0};
    filtrar = 0;
    limpiarResultado();
    showIn("InputField_article_name", "");
    if (SceneObject* found = findInPanel("txt_resultado_busqueda")) found->size = {383.37f, 30};
}

void Garantia::mostrarGrupoMarca() {
    showTab(fil_medida.get());
    setShown(group_numero, false);
    setShown(group_marca, true);
    setShown(group_profundidad, true);
    if (group_profundidad) group_profundidad->position = {0, -75, 0};
    filtrar = 1;
    limpiarResultado();
    startRoutine(limpiarMarca());
    if (SceneObject* found = findInPanel("txt_resultado_busqueda")) found->size = {560, 30};
}

// The selection goes back to entry 0 before the list is filled for the new brand, so an old index
// is not carried into the new list.
void Garantia::resetProductDropDown(const std::string& brandId) {
    auto* product = DropDown_producto_garantia::_instance.get();
    if (product == nullptr) return;
    if (Dropdown* control = product->dropdown.get()) {
        control->setValue(0);
        control->select();
        control->refreshShownValue();
    }
    product->Populatelist(brandId);
}

// The chosen brand's overlay turns fully transparent and the others get 65 percent black. An empty
// id matches none, so no brand stands out.
void Garantia::shadeBrands(const std::string& chosen) {
    auto shade = [this](const char* name, bool isChosen) {
        if (SceneObject* brand = findInPanel(name))
            if (SceneObject* overlay = brand->findChild("selec"))
                if (auto* image = overlay->get<Image>()) image->color = isChosen ? kBrandChosen : kBrandOther;
    };
    shade("btn_veltrano", chosen == "1");
    shade("btn_halvorn", chosen == "2");
    if (mexico()) shade("btn_tessaro", chosen == "3");
}

void Garantia::marca(const std::string& brandId) {
    resetProductDropDown(brandId);
    // An id outside these three still refills the product list but leaves the shading as it was.
    if (brandId == "1" || brandId == "2" || brandId == "3") shadeBrands(brandId);
    limpiarResultado();
}

Routine Garantia::limpiarMarca() {
    co_await nextFrame();
    resetProductDropDown("");
    shadeBrands("");
    Log::info("pais: " + (store() ? store()->pais : std::string()));
}

// Leaves the article number field alone; mostrarGrupoNumero empties that one itself.
void Garantia::limpiarResultado() {
    showIn("InputField_profundidad_actual", "");
    showIn("txt_resultado_busqueda", "");
    if (txt_profundidad_original) txt_profundidad_original->text.clear();
}

void Garantia::showFound(const std::string& found, const std::string& depth) {
    showIn("txt_resultado_busqueda", found);
    if (txt_profundidad_original) txt_profundidad_original->text = txt_variable1 + depth + "mm";
}

void Garantia::buscarArticulo() {
    SceneObject* field = findInPanel("InputField_article_name");
    const std::string typed = field && field->get<InputField>() ? field->get<InputField>()->text() : "";
    if (typed.empty()) {
        MensajeAdvertencia::show(kNoArticle);
        return;
    }
    Log::info("product_code: " + typed);
    Log::info("zero: " + typed.substr(0, 1));
    std::string code = typed;
    if (typed.front() == '0') {
        if (!mexico()) code = TreadRecords::withoutLeadingZero(typed);
        Log::info("product_code si es 0 al inicio: " + code);
    }
    const TreadRecords::Record record = recordByCode(code);
    const std::string design =
        store() ? TreadRecords::design(store()->itemDataProducts.root(), record.product_id) : "";
    showFound(joined({record.mesure, record.ic_iv, record.ring_protection, record.side, design}),
              record.usableDepth());
    // The result has already been written above, and limpiarResultado wipes it when the code has
    // no record, so this check has to come after showFound.
    if (!record.found()) {
        MensajeAdvertencia::show(kWrongArticle);
        limpiarResultado();
    }
}

// The measure drop-down decides whether a search runs, but the measure searched for comes out of
// the chosen code entry. While the code drop-down shows its header the record stays empty.
void Garantia::buscarMedida() {
    const auto measure = chosenMeasure();
    if (!measure) return;
    const auto* codes = DropDown_codigo_garantia::_instance.get();
    std::string code, mesure;
    TreadRecords::Record record;
    if (codes && codes->seleccodigoauto != "*CÓDIGO") {
        // An entry such as "1234 205/55R16" splits into code 1234 and measure 205/55R16; a missing
        // part becomes an empty string.
        const auto parts = splitRecord(codes->seleccodigoauto, ' ');
        code = parts.size() > 0 ? parts[0] : "";
        mesure = parts.size() > 1 ? parts[1] : "";
        record = TreadRecords::byMeasure(databook(), chosenProductId(), mesure, &code);
    }
    const auto* product = DropDown_producto_garantia::_instance.get();
    showFound(joined({code, mesure, record.ic_iv, record.ring_protection, record.side,
                      product ? product->selecproducto : ""}),
              record.usableDepth());
}

// Works in three steps: find the original depth by the way filtrar names, read the current depth,
// then compare them and open the result popup. A failed step shows one warning and returns, so the
// popup opens with both depths known.
void Garantia::calcularGarantia() {
    std::string original;
    if (filtrar == 0) {
        SceneObject* field = findInPanel("InputField_article_name");
        const std::string typed = field && field->get<InputField>() ? field->get<InputField>()->text() : "";
        if (typed.empty()) {
            MensajeAdvertencia::show(kNoArticle);
            return;
        }
        original = recordByCode(TreadRecords::withoutLeadingZero(typed)).depth_mm;
    } else {
        const auto measure = chosenMeasure();
        if (!measure) {
            MensajeAdvertencia::show(kNoMeasure);
            return;
        }
        Log::info("product_mesure: " + *measure + ", product_id: " + chosenProductId());
        original = TreadRecords::byMeasure(databook(), chosenProductId(), *measure).depth_mm;
    }
    Log::info("profundidad_original: " + original);
    // The depth is text in the databook; text that does not parse ends here instead of reaching
    // the calculation.
    const std::optional<float> o = Numbers::parseFloat(original);
    if (!o) {
        // A size without a usable depth is treated as no size found.
        MensajeAdvertencia::show(filtrar == 0 ? kWrongArticle : kNoMeasure);
        return;
    }
    SceneObject* field = findInPanel("InputField_profundidad_actual");
    const std::string current = field && field->get<InputField>() ? field->get<InputField>()->text() : "";
    Log::info("profundidad_actual: " + current);
    const std::optional<float> a = DepthText::read(current); // "0,5" is half a millimetre
    if (!a || *o == *a) {
        MensajeAdvertencia::show(kNoCurrentDepth);
        return;
    }
    // With 8.4 as the original depth, "9" is refused here and "6,4" goes on as 6.4.
    if (*o < *a) {
        MensajeAdvertencia::show(kDeeperThanNew);
        return;
    }
    const TreadWear::Percentages result = TreadWear::compute(*o, *a);
    // The popup gets both depths as text, the current one just as typed, so "6,4" keeps its comma.
    if (MensajeGarantia::_instance)
        MensajeGarantia::_instance->activarmensaje(current, original, result.remanente, result.desgaste);
}

// The calendar of a date pop-up opens clear of the depth group (the depth, the two date buttons
// and "Calcular"): under it where the panel has room, otherwise above it.
void Garantia::placeCalendar(const Ref<SceneObject>& popup) {
    const Calendar* calendar = popup ? popup->getInChildren<Calendar>(true) : nullptr;
    const auto controls = group_profundidad ? shownChildren(*group_profundidad) : std::nullopt;
    if (calendar == nullptr || !controls) return;
    SceneObject& box = calendar->obj();
    const Rect panel = obj().worldRect();
    const Rect now = box.worldRect();
    constexpr float kGap = 10;
    // y grows upward and top is the wanted upper edge. For controls at y 200 and 200 high in a
    // panel from 0 to 800, with a calendar 250 high, top is 190; 190 - 250 is below 0, so the
    // calendar goes above with top 660, leaving 10 free over the controls' edge at 400.
    float top = controls->y - kGap;
    if (top - now.height < panel.y)
        top = std::min(panel.y + panel.height, controls->y + controls->height + kGap + now.height);
    box.position.y += top - (now.y + now.height);
}

// Opens the DOT calendar, or closes it when it is open. Calendar calls this to close itself after
// a pick, so the flag has to match what is shown; hiding the pop-up elsewhere without clearing it
// would turn the next call around.
void Garantia::showDOT() {
    if (calendarDOTActive) {
        setShown(calendarDOT, false);
        calendarDOTActive = false;
        return;
    }
    placeCalendar(calendarDOT);
    setShown(calendarDOT, true);
    calendarDOTActive = true;
    // Both calendars are placed around the same depth group, so opening one closes the other.
    setShown(calendarToday, false);
    calendarTodayActive = false;
}

// Mirrors showDOT for the other date; Calendar uses it for a root not named "CalendarDOT".
void Garantia::showToday() {
    if (calendarTodayActive) {
        setShown(calendarToday, false);
        calendarTodayActive = false;
        return;
    }
    placeCalendar(calendarToday);
    setShown(calendarToday, true);
    calendarTodayActive = true;
    setShown(calendarDOT, false);
    calendarDOTActive = false;
}
