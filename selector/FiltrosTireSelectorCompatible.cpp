// The tyre selector's compatible, plus-1 and plus-2 sizes: the tolerance windows of the original
// sizes and the catalogue sizes inside them, behind the busy overlay.
#include "catalogue/LoadJSONS.h"
#include "catalogue/LoadingBarScript.h"
#include "catalogue/TextRecords.h"
#include "platform/core/Numbers.h"
#include "platform/engine/Engine.h"
#include "selector/FiltrosTireSelector.h"
#include "selector/SelectorChoices.h"

#include <algorithm>
#include <unordered_set>

using namespace TyreRecords;

namespace {
// The tyre-selector dataset as parsed; holding it keeps its records readable over frames.
JsonTree tireSelectorTree() {
    // Without a store this yields a default-built tree rather than a failure, so callers need no
    // null check of their own.
    const LoadJSONS* store = LoadJSONS::_instance.get();
    return store ? store->itemDataTireSelector : JsonTree();
}

// The size records of the first (0) or the second (1) half of the dataset's products, appended.
void readHalf(const JsonTree& sizes, std::optional<std::string_view> column, int half,
              std::vector<SizeCandidate>& candidates) {
    // The split is worked out again on both calls, so both must get the same tree. With 7 products
    // middle is 3: the first call passes 0 and 3, the second 3 and 7.
    const size_t products = sizes.root().count();
    const size_t middle = products / 2;
    SizeCandidate::readProducts(sizes.root(), column, half == 0 ? 0 : middle, half == 0 ? middle : products,
                                candidates);
}
} // namespace

// Fills the four tolerances that calculo hands to ToleranceWindow::compute, so it has to run
// before the first tireselector call. With no store, no prefix for the vehicle class or no
// matching record, the fields keep the values they already had.
void FiltrosTireSelector::readToleranceParameters() {
    const LoadJSONS* store = LoadJSONS::_instance.get();
    if (store == nullptr) return;
    const std::string prefix(parameterPrefix(vehicle_type));
    if (prefix.empty()) return;
    struct Parameter {
        const char* suffix;
        float FiltrosTireSelector::*field;
    };
    // Ties a description suffix to the member it fills; a further tolerance needs one more entry
    // here and no change to the loop.
    static constexpr Parameter kParameters[] = {{"-POSITIVE-D", &FiltrosTireSelector::positive},
                                                {"-NEGATIVE-D", &FiltrosTireSelector::negative},
                                                {"-POSITIVE-W", &FiltrosTireSelector::positivew},
                                                {"-NEGATIVE-W", &FiltrosTireSelector::negativew}};
    for (JsonValue record : store->itemDataParams.root()) {
        const std::string_view description = record["description"].text();
        for (const Parameter& parameter : kParameters) {
            // The whole description must equal prefix plus suffix. When several records match, the
            // last one with a readable quantity wins.
            if (description != prefix + parameter.suffix) continue;
            if (const auto quantity = Numbers::parseFloat(record["quantity"].text()))
                this->*parameter.field = *quantity;
        }
    }
}

namespace {
// The loading screen as the busy overlay; none once a screen change has taken it over.
LoadingBarScript* busyOverlay() {
    // The overlay helpers below all go through this check, so a running search stops touching the
    // loading screen as soon as a screen change uses it.
    LoadingBarScript* loading = LoadingBarScript::_instance.get();
    return loading && !loading->changingScreen() ? loading : nullptr;
}
} // namespace

// The bar goes back to 0 because addToBar adds to whatever value is there, and a second search
// would otherwise start from the end of the first.
void FiltrosTireSelector::showBusyOverlay() {
    LoadingBarScript* loading = busyOverlay();
    if (loading == nullptr) return;
    loading->show();
    if (Label* text = loading->text_loading.get())
        text->text = "Por favor, espere mientras se buscan las\nmedidas compatibles.";
    if (Slider* bar = loading->slider_progress_bar.get()) bar->setValue(0);
}

void FiltrosTireSelector::addToBar(float amount) {
    LoadingBarScript* loading = busyOverlay();
    if (loading == nullptr) return;
    if (Slider* bar = loading->slider_progress_bar.get()) bar->setValue(bar->value() + amount);
}

// Switches off the three parts one by one and can be repeated: the size mode calls it in
// endCompatible and again in ordering.
void FiltrosTireSelector::hideBusyOverlay() {
    LoadingBarScript* loading = busyOverlay();
    if (loading == nullptr) return;
    if (SceneObject* background = loading->bg_loading_screen.get()) background->setActive(false);
    if (Slider* bar = loading->slider_progress_bar.get()) bar->obj().setActive(false);
    if (Label* text = loading->text_loading.get()) text->obj().setActive(false);
}

// Search by vehicle: takes the size keys already in wiserimev, turns them into tolerance windows
// through tireselector, collects the matching rows in listproducts through formula, and lets
// ordering build the cards. wiserimev is input here, so it is not cleared with the rest.
Routine FiltrosTireSelector::medidacompatibleplus1y2(int plus) {
    showBusyOverlay();
    // The card names must go together with the cards destroyed below: addToGrid returns without
    // drawing when a name is still known but its card is gone.
    forgetCards();
    arrayproducts.clear();
    arrayposterior.clear();
    listproducts.clear();
    listcalculo.clear();
    windowTags_.clear();
    currentTag_.clear();
    conj = 1;
    setContentHeight(840);
    // Start of the grid: left column index 0, first row top at 405. A zero contadorposy makes
    // addToGrid place the first card at posy without moving down a row.
    posx = 0;
    posy = 405;
    contadorposy = 0;
    DestroyChildren(engine().findWithTag("llantas"));
    // The size records are read once per tab, for the windows of the size keys and for the
    // comparisons: half in this frame, half in the frame of the first size key.
    const JsonTree sizes = tireSelectorTree(); // its records stay readable over the frames
    std::vector<SizeCandidate> candidates;
    readHalf(sizes, classColumn(vehicle_type), 0, candidates);
    co_await nextFrame();
    readHalf(sizes, classColumn(vehicle_type), 1, candidates);
    readToleranceParameters();
    // A copy, because the loop suspends after each key and the member may be replaced while it
    // waits.
    const TextList keys = wiserimev;
    for (const auto& key : keys) {
        addToBar(0.1f);
        const auto parts = splitRecord(key, '_');
        if (parts.size() >= 3) tireselector(parts[0], parts[1], parts[2], candidates);
        co_await nextFrame();
    }
    // No suspension inside this loop, and formula leaves listcalculo alone, so the member can be
    // walked directly.
    for (const auto& text : listcalculo) {
        addToBar(0.2f);
        if (const auto window = ToleranceWindow::parse(text)) formula(*window, plus, candidates);
    }
    co_await nextFrame();
    addToBar(0.4f);
    co_await ordering(plus);
}

// Search by size: builds its own keys from the front and rear drop-downs, tags each window with
// the axle it came from, and ends with either the front rows or the products common to both axles.
Routine FiltrosTireSelector::medidacompatibleplus1y2medida(int plus) {
    vehicle_type = SelectorChoices::vehicleClass();
    showBusyOverlay();
    forgetCards();
    arrayproducts.clear();
    arrayposterior.clear();
    listproducts.clear();
    listcalculo.clear();
    windowTags_.clear();
    wiserimev.clear();
    // formulamedida only ever raises this flag, so a rear match of an earlier search would
    // otherwise decide the ending of this one.
    boolposterior = false;
    conj = 1;
    setContentHeight(840);
    posx = 0;
    posy = 405;
    contadorposy = 0;
    DestroyChildren(engine().findWithTag("llantas"));
    // The size records are read once per tab, for the windows of the size keys and for the
    // comparisons: half in this frame, half in the frame of the first size key.
    const JsonTree sizes = tireSelectorTree(); // its records stay readable over the frames
    std::vector<SizeCandidate> candidates;
    readHalf(sizes, classColumn(vehicle_type), 0, candidates);
    co_await nextFrame();
    readHalf(sizes, classColumn(vehicle_type), 1, candidates);
    readToleranceParameters();

    const auto front = SelectorChoices::front();
    const auto rear = SelectorChoices::rear();
    // The front key goes in first and unconditionally; the tag loop below relies on index 0 being
    // the front axle and index 1 the rear.
    wiserimev.push_back(sizeKey(front.width, front.series, front.ring));
    if (selecmedidaposterior && isRimChosen(rear.ring, "*RIN"))
        wiserimev.push_back(sizeKey(rear.width, rear.series, rear.ring));
    const TextList keys = wiserimev;
    for (size_t i = 0; i < keys.size(); ++i) {
        // calculo stores this tag beside each window it adds, so it must be set before
        // tireselector runs.
        currentTag_ = i == 0 ? "productos" : "posterior";
        const auto parts = splitRecord(keys[i], '_');
        if (parts.size() >= 3) tireselector(parts[0], parts[1], parts[2], candidates);
        co_await nextFrame();
        addToBar(0.1f);
    }
    // Both lists are copied at the same moment, since windows[i] and tags[i] are read as a pair.
    const TextList windows = listcalculo;
    const std::vector<std::string> tags = windowTags_;
    for (size_t i = 0; i < windows.size(); ++i) {
        addToBar(0.2f);
        if (const auto window = ToleranceWindow::parse(windows[i]))
            formulamedida(*window, plus, tags[i], candidates);
    }
    co_await nextFrame();
    addToBar(0.4f);
    // Set once at least one rear size matched. Without a rear match the front rows are shown alone
    // instead of being intersected with nothing.
    if (boolposterior)
        co_await intersectcompatibleplus1y2(plus);
    else
        co_await sinintersectcompatibleplus1y2(plus);
}

// Compares the three parts as text, so a key must be spelled as in the dataset. It does not stop
// at the first hit: records of one size with different diameters can each give a window.
void FiltrosTireSelector::tireselector(const std::string& width, const std::string& series,
                                       const std::string& ring,
                                       const std::vector<SizeCandidate>& candidates) {
    for (const SizeCandidate& c : candidates) {
        if (c.widthText != width || c.series != series || c.ring != ring) continue;
        if (!c.diameterMm) continue; // not a number: no window
        calculo(*c.diameterMm, std::string(c.widthText), std::string(c.ring));
    }
}

// Computes the window of one size and stores its text, which the search routines parse back later.
void FiltrosTireSelector::calculo(float diameter, const std::string& ancho, const std::string& rin) {
    const auto window =
        ToleranceWindow::compute(diameter, ancho, rin, {positive, negative, positivew, negativew});
    if (!window) return;
    std::string text = window->text();
    // A repeated window leaves before either push, which keeps listcalculo and windowTags_ the
    // same length; the window keeps the tag it was first stored with.
    if (std::find(listcalculo.begin(), listcalculo.end(), text) != listcalculo.end()) return;
    listcalculo.push_back(std::move(text));
    windowTags_.push_back(currentTag_);
}

// Adds to listproducts the catalogue sizes inside one window that are not run-flat, carry the
// class flag X and have the target rim.
void FiltrosTireSelector::formula(const ToleranceWindow& window, int plus,
                                  const std::vector<SizeCandidate>& candidates) {
    tipovehiculoJSON.clear();
    if (!candidates.empty()) tipovehiculoJSON = candidates.back().classFlag; // as the last record left it
    const std::string chosen = SelectorChoices::vehicleRim();
    // A rim chosen for the vehicle overrides the window's own. With none chosen, plus 0 takes the
    // window's rim text unchanged, while plus 1 or 2 goes through raisedRim, which may give no
    // target.
    const auto target = !isRimChosen(chosen, "RIN")
                            ? (plus == 0 ? std::optional(window.rim) : raisedRim(window.rim, plus))
                            : raisedRim(chosen, plus);
    const auto bounds = window.bounds();
    if (!target || !bounds) return;
    // Seeded with the rows of earlier windows, so a size lying in two overlapping windows is
    // listed once.
    std::unordered_set<std::string> listed(listproducts.begin(), listproducts.end());
    for (const SizeCandidate& c : candidates) {
        // measured() has to come first: width and diameter are optional and are dereferenced right
        // after it.
        if (!c.measured() || !bounds->admits(*c.width, *c.diameter)) continue;
        if (c.ssr != "NO" || c.classFlag != "X" || c.ring != *target) continue;
        std::string row = tableRecord(c.position, c.id, c.record).row();
        if (listed.insert(row).second) listproducts.push_back(std::move(row));
    }
}

// The size-mode counterpart of formula: results go to arrayproducts or arrayposterior according to
// the window's tag, and endCompatible merges them. Rows are not checked for repeats here;
// brandOrder drops equal entries later.
void FiltrosTireSelector::formulamedida(const ToleranceWindow& window, int plus, const std::string& medida,
                                        const std::vector<SizeCandidate>& candidates) {
    tipovehiculoJSON.clear();
    const bool noClass = noClassChosen(vehicle_type);
    const auto column = classColumn(vehicle_type);
    if (column && !candidates.empty()) tipovehiculoJSON = candidates.back().classFlag;
    // With the run-flat toggle on, the run-flat sizes are the ones compared.
    const std::string_view runFlat = selecssr ? "YES" : "NO";
    const auto front = SelectorChoices::front();
    const auto rear = SelectorChoices::rear();
    const auto frontTarget = raisedRim(front.ring, plus);
    const bool rearOn = medida == "posterior" && selecmedidaposterior && isRimChosen(rear.ring, "*RIN");
    // Stays empty for a front window, so the rear branch below runs only for windows tagged
    // "posterior" and the front branch only for those tagged "productos".
    const auto rearTarget = rearOn ? raisedRim(rear.ring, plus) : std::nullopt;
    const auto bounds = window.bounds();
    if (!bounds) return;
    for (const SizeCandidate& c : candidates) {
        if (!c.measured() || !bounds->admits(*c.width, *c.diameter) || c.ssr != runFlat) continue;
        // With no class chosen, sizes of any class pass. With a class chosen, the size needs the X
        // flag, and a class without a column matches nothing.
        if (!noClass && !(column && c.classFlag == "X")) continue;
        if (rearTarget && c.ring == *rearTarget) {
            boolposterior = true;
            arrayposterior.push_back(tableRecord(c.position, c.id, c.record));
            appendKey(sizeKey(c.record));
        }
        if (medida == "productos" && frontTarget && c.ring == *frontTarget)
            arrayproducts.push_back(tableRecord(c.position, c.id, c.record));
    }
}

Routine FiltrosTireSelector::sinintersectcompatibleplus1y2(int plus) {
    co_await endCompatible(plus, false);
}

Routine FiltrosTireSelector::intersectcompatibleplus1y2(int plus) {
    co_await endCompatible(plus, true);
}

// End of the size-mode search: the front rows, or the rows of the products found for both axles.
Routine FiltrosTireSelector::endCompatible(int plus, bool intersected) {
    if (intersected) {
        const auto combined = combinedRows();
        // Works on product ids, not sizes, as the axles may differ in size: front products 5 and 8
        // with rear products 8 and 9 leave only 8.
        std::unordered_set<std::string> inRear, common;
        for (const auto& record : arrayposterior)
            inRear.insert(record.product_id);
        for (const auto& record : arrayproducts)
            if (inRear.count(record.product_id)) common.insert(record.product_id);
        addToBar(0.9f);
        for (const auto& row : combined) {
            const auto parts = splitRecord(row, '_');
            // Keeps the first six fields, the layout brandedRows expects: it reads the product id
            // from field 1 and the rim from field 3.
            if (parts.size() >= 6 && common.count(parts[1]))
                listproducts.push_back(parts[0] + "_" + parts[1] + "_" + parts[2] + "_" + parts[3] + "_" +
                                       parts[4] + "_" + parts[5]);
        }
    } else {
        for (const auto& record : arrayproducts)
            listproducts.push_back(record.row());
        addToBar(0.9f);
    }
    hideBusyOverlay();
    // Runs last because it reads the finished listproducts.
    co_await ordering(plus);
}
