// The tyre selector's start step, its filters, the search and the size tabs.
#include "selector/FiltrosTireSelector.h"

#include "catalogue/LoadJSONS.h"
#include "catalogue/ScreenControllers.h"
#include "catalogue/TextRecords.h"
#include "platform/controls/ScrollView.h"
#include "platform/engine/Engine.h"
#include "selector/ContentPictures.h"
#include "selector/SelectorChoices.h"
#include "selector/btn_filtros.h"

#include <algorithm>
#include <unordered_set>

using namespace TyreRecords;
using SelectorChoices::forEachSizeRecord;

namespace {
constexpr Color kTabOrange{249, 164, 49, 255}; // (0.976, 0.643, 0.192)
constexpr Color kTabGrey{115, 115, 115, 255};  // (0.451, 0.451, 0.451)
constexpr std::uint8_t kHalfAlpha = 128;

Color withAlpha(Color color, std::uint8_t alpha) {
    color.a = alpha;
    return color;
}

// Does nothing when the reference yields no image, so callers can paint tabs without testing each
// one.
void paint(const Ref<Image>& image, Color color) {
    if (Image* target = image.get()) target->color = color;
}

// Without a catalogue store this gives a default JsonValue instead of following a null pointer.
const JsonValue tireSelectorData() {
    const LoadJSONS* store = LoadJSONS::_instance.get();
    return store ? store->itemDataTireSelector.root() : JsonValue();
}

// With the filter off each record passes; with it on, only the exact text "YES" in "ssr" does.
bool runFlatPasses(bool runFlatOnly, const JsonValue& record) {
    return !runFlatOnly || record["ssr"].text() == "YES";
}
} // namespace

void FiltrosTireSelector::start() {
    _instance = this;
    // The binding receives the addresses of these five strings, not their values, so they have to
    // stay members that live as long as it uses them.
    ScreenControllers::tireSelector.attach(*this, {&w, &s, &r, &ra, &ma});
    activarfiltros();
    paint(fil_medida, withAlpha(kTabOrange, kHalfAlpha));
    paint(fil_vehiculo, withAlpha(kTabOrange, kHalfAlpha));
    paint(btn_medidaoriginal, Color::black());
}

// Preloads the product pictures, each named after its picture stem; their pixels are decoded
// off the frame and show on the cards from the frame they arrive in.
void FiltrosTireSelector::activarfiltros() {
    imgllantas.clear();
    picturesByName_.clear();
    const LoadJSONS* store = LoadJSONS::_instance.get();
    if (store == nullptr) return;
    for (JsonValue product : store->itemDataProducts.root()) {
        std::string stem(product["picture"].text());
        // Removes ".png" wherever it stands, not just at the end. The search restarts from the
        // beginning after each cut, so a match formed by joining the two sides is caught as well:
        // "a.p.pngng" becomes "a.png", then "a".
        for (auto at = stem.find(".png"); at != std::string::npos; at = stem.find(".png"))
            stem.erase(at, 4);
        if (stem.empty()) continue;
        if (Sprite picture = ContentPictures::product(stem)) imgllantas.push_back(std::move(picture));
    }
    // Assigning through the index, rather than inserting, lets a later picture replace an earlier
    // one of the same name.
    for (const Sprite& picture : imgllantas)
        picturesByName_[picture->name] = picture;
}

// The panel's own active state, read before anything changes, decides the tab's alpha and whether
// the panel opens. selecmedida is flipped separately, and that flag is what filtrado and submenu
// read to choose the search mode.
void FiltrosTireSelector::activarfiltromedida() {
    SceneObject* panel = filtros_medida.get();
    const bool wasOpen = panel != nullptr && panel->activeSelf();
    paint(fil_medida, withAlpha(kTabOrange, wasOpen ? kHalfAlpha : 255));
    paint(fil_vehiculo, withAlpha(kTabOrange, kHalfAlpha));
    if (panel) panel->setActive(!wasOpen);
    if (SceneObject* other = filtros_vehiculo.get()) other->setActive(false);
    selecmedida = !selecmedida;
    selecvehiculo = false;
}

// Mirrors activarfiltromedida for the vehicle panel. Clearing the other mode's flag keeps the two
// from being on together; when both are off, filtrado clears the grid and lists nothing.
void FiltrosTireSelector::activarfiltrovehiculo() {
    SceneObject* panel = filtros_vehiculo.get();
    const bool wasOpen = panel != nullptr && panel->activeSelf();
    paint(fil_vehiculo, withAlpha(kTabOrange, wasOpen ? kHalfAlpha : 255));
    paint(fil_medida, withAlpha(kTabOrange, kHalfAlpha));
    if (panel) panel->setActive(!wasOpen);
    if (SceneObject* other = filtros_medida.get()) other->setActive(false);
    selecvehiculo = !selecvehiculo;
    selecmedida = false;
}

// Turning this on does not by itself bring the rear size into the search: sizeModeWalk also
// requires a chosen rear rim.
void FiltrosTireSelector::activarfiltromedidaposterior() {
    selecmedidaposterior = !selecmedidaposterior;
    if (SceneObject* panel = filtros_medida_posterior.get()) panel->setActive(selecmedidaposterior);
}

void FiltrosTireSelector::activarfiltrossr() {
    const auto on = ContentPictures::packaged("images/toogle_on");
    const auto off = ContentPictures::packaged("images/toogle_off");
    // selecssr still holds the state before the press here, so true selects the "off" picture. It
    // must be flipped after this line.
    const auto& shown = selecssr ? off : on;
    // The decoded texture is a local, so it is copied into shared ownership that ssrPic keeps.
    // When the picture could not be read, the toggle gets an empty sprite.
    ssrPic = shown ? std::make_shared<const Texture>(*shown) : Sprite();
    selecssr = !selecssr;
    if (Image* toggle = filtro_ssr.get()) toggle->sprite = ssrPic;
}

void FiltrosTireSelector::buscar() {
    if (searching_) return; // a double tap must not list the sizes twice
    buttonsEnds();          // a tab pressed after a new search computes again
    // Must come before limpiarlistas: deselectsubmenu returns early once wiserimev is empty, and
    // the tabs would then keep their old colours. The original-size tab is painted black
    // afterwards, over the grey.
    deselectsubmenu();
    paint(btn_medidaoriginal, Color::black());
    limpiarlistas();
    pro_id = 0;
    boolposterior = false;
    setContentHeight(840);
    startRoutine(building(filtrado()));
    desactivarfiltros();
}

// Runs one listing (the search or a size tab) with the guard up, so that nothing else starts
// building the same lists and cards until its cards are placed; every listing starts with the grid
// scrolled to its top.
Routine FiltrosTireSelector::building(Routine listing) {
    searching_ = true;
    if (SceneObject* content = engine().findWithTag("contenido_llantas")) ScrollView::scrollToTop(*content);
    // The listing is a by-value parameter, so this coroutine's frame owns it while it is
    // suspended. searching_ stays up through the listing's own frame waits, and buscar and submenu
    // return at once while it is.
    co_await std::move(listing);
    searching_ = false;
}

void FiltrosTireSelector::deselectsubmenu() {
    // The size keys double as the sign that an earlier search found something; without them the
    // tabs are left as they are.
    if (wiserimev.empty()) return;
    for (const auto* tab : {&btn_medidaoriginal, &btn_medidacompatible, &btn_medidaplus1, &btn_medidaplus2})
        paint(*tab, kTabGrey);
}

// Goes further than resetListing: it also drops the size keys, listcalculo and the window tags,
// because a new search derives its sizes afresh.
void FiltrosTireSelector::limpiarlistas() {
    forgetCards();
    wiserimev.clear();
    arrayproducts.clear();
    arrayposterior.clear();
    listproducts.clear();
    listcalculo.clear();
    windowTags_.clear();
    conj = 1;
    sizecontenido_llantas = 840;
}

void FiltrosTireSelector::buttonsEnds() {
    // A raised guard makes submenu ignore a repeated press of that tab. submenu lowers all four
    // just before raising the pressed one, so moving to another tab makes the former one available
    // again.
    en1 = en2 = en3 = en4 = false;
}

void FiltrosTireSelector::desactivarfiltros() {
    const btn_filtros* button = btn_filtros::_instance.get();
    if (button == nullptr) return;
    if (SceneObject* panel = button->filtros.get()) panel->setActive(false);
}

void FiltrosTireSelector::DestroyChildren(SceneObject* go) {
    if (go == nullptr) return;
    // The pointers are collected first so that destroying a child cannot disturb the list being
    // walked.
    std::vector<SceneObject*> children;
    for (const auto& child : go->children())
        children.push_back(child.get());
    for (SceneObject* child : children)
        engine().destroy(child);
}

void FiltrosTireSelector::appendKey(const std::string& key) {
    // Keeps keys unique and in the order first met. ele and medidaoriginal add a row for each key
    // that matches a record, so a repeated key would list the same tyre twice.
    if (std::find(wiserimev.begin(), wiserimev.end(), key) == wiserimev.end()) wiserimev.push_back(key);
}

void FiltrosTireSelector::addarrayproducts(int coni, const std::string& product_id,
                                           const std::string& descripcionJSON, const std::string& rin,
                                           const std::string& characteristicJSON,
                                           const std::string& mesureJSON) {
    // The fields are filled by position, so this order has to match the declaration order in
    // TableRecord.
    arrayproducts.push_back(
        {std::to_string(coni), product_id, descripcionJSON, rin, characteristicJSON, mesureJSON});
}

void FiltrosTireSelector::addarrayposterior(int coni, const std::string& product_id,
                                            const std::string& descripcionJSON, const std::string& rin,
                                            const std::string& characteristicJSON,
                                            const std::string& mesureJSON) {
    arrayposterior.push_back(
        {std::to_string(coni), product_id, descripcionJSON, rin, characteristicJSON, mesureJSON});
}

// With no class chosen each record passes. A chosen class that maps to no column rejects each
// record; otherwise the record needs exactly "X" in that column.
bool FiltrosTireSelector::passesClassFilter(const JsonValue& record) const {
    const std::string chosen = SelectorChoices::vehicleClass();
    if (noClassChosen(chosen)) return true;
    const auto column = classColumn(chosen);
    return column && record[*column].text() == "X";
}

// The column comes from vehicle_type, which filtrado takes from the matching vehicle version.
// Without a column the current tipovehiculoJSON is returned; ele and medidaoriginal clear it
// before their walks, so it stays empty and no record equals "X".
std::string FiltrosTireSelector::classFlag(const JsonValue& record) const {
    const auto column = classColumn(vehicle_type);
    return column ? std::string(record[*column].text()) : tipovehiculoJSON;
}

Routine FiltrosTireSelector::filtrado() {
    DestroyChildren(engine().findWithTag("llantas"));
    co_await nextFrame();
    posx = 0;
    posy = 405;
    contadorposy = 0;
    if (selecmedida) {
        // The starred texts are treated like empty ones, as no choice. One unset part is enough to
        // list nothing: "205", "55" and "*RIN" skips the whole walk.
        const bool header =
            w == "*ANCHO" || s == "*SERIE" || r == "*RIN" || w.empty() || s.empty() || r.empty();
        if (!header) {
            sizeModeWalk();
            if (boolposterior)
                co_await intersect();
            else
                co_await sinintersect();
        }
    } else if (selecvehiculo) {
        const LoadJSONS* store = LoadJSONS::_instance.get();
        const std::string rim = SelectorChoices::vehicleRim();
        const std::string year = SelectorChoices::year();
        if (store != nullptr) {
            for (JsonValue version : store->itemDataVehicleVersions.root()[SelectorChoices::modelId()]) {
                // A version counts only when its year matches and the column named by store->pais
                // holds "X". vehicle_type is set before the rim test, so a version whose rim is
                // not the chosen one still supplies the class used by classFlag.
                if (version["year"].text() != year || version[store->pais].text() != "X") continue;
                vehicle_type = version["vehicle_type"].text();
                // With no rim chosen, each version that got this far adds its size. With rim "17"
                // chosen, a version with ring "16" adds no key.
                if (!isRimChosen(rim, "RIN") || version["ring"].text() == rim) appendKey(sizeKey(version));
            }
        }
        co_await nextFrame();
        co_await ele();
    }
}

// The size-mode walk: size keys of the front (and rear) size, the rear table and the front table.
void FiltrosTireSelector::sizeModeWalk() {
    const auto front = SelectorChoices::front();
    const auto rear = SelectorChoices::rear();
    const bool rearOn = selecmedidaposterior && isRimChosen(rear.ring, "*RIN");
    forEachSizeRecord(tireSelectorData(), [&](int p, std::string_view id, const JsonValue& record) {
        const bool isFront = hasSize(record, front.width, front.series, front.ring);
        // The key is stored before the class and run-flat filters are applied, so a front size
        // stays available to the size tabs even when its records are kept out of arrayproducts.
        if (isFront) appendKey(sizeKey(record));
        if (rearOn && hasSize(record, rear.width, rear.series, rear.ring) &&
            runFlatPasses(selecssr, record)) {
            // Raised only when a rear record is really found. A rear size without a match
            // therefore leaves the search on the front-only path through sinintersect. Rear
            // records face the run-flat filter but not the class filter.
            boolposterior = true;
            arrayposterior.push_back(tableRecord(p, id, record));
            appendKey(sizeKey(record));
        }
        if (isFront && passesClassFilter(record) && runFlatPasses(selecssr, record))
            arrayproducts.push_back(tableRecord(p, id, record));
    });
}

Routine FiltrosTireSelector::ele() {
    tipovehiculoJSON.clear();
    std::vector<std::vector<std::string>> keys;
    // Keys are split once here rather than for each record of the walk. The first three parts are
    // used as width, series and ring, and a key with fewer is skipped: "205", "55", "16" matches
    // the records of that size.
    for (const auto& key : wiserimev)
        keys.push_back(splitRecord(key, '_'));
    const bool anyRim = !isRimChosen(ra, "RIN");
    const std::string chosenRim = SelectorChoices::vehicleRim();
    forEachSizeRecord(tireSelectorData(), [&](int p, std::string_view id, const JsonValue& record) {
        tipovehiculoJSON = classFlag(record);
        for (const auto& key : keys) {
            if (key.size() < 3 || !hasSize(record, key[0], key[1], key[2]) || tipovehiculoJSON != "X")
                continue;
            if (anyRim || record["ring"].text() == chosenRim)
                listproducts.push_back(tableRecord(p, id, record).row());
        }
    });
    co_await nextFrame();
    co_await ordenarproducts();
}

// Taken when no rear record was found: the front table goes to the ordering step unchanged and in
// its own order.
Routine FiltrosTireSelector::sinintersect() {
    for (const auto& record : arrayproducts)
        listproducts.push_back(record.row());
    co_await ordenarproducts();
}

FiltrosTireSelector::TextList FiltrosTireSelector::combinedRows() const {
    TextList combined;
    for (const auto& record : arrayproducts)
        combined.push_back(record.row());
    // The set screens only the rear rows; front rows are all kept. Front rows A, B with rear rows
    // B, C, C give A, B, C, since inserting the first C makes the second one fail.
    std::unordered_set<std::string> listed(combined.begin(), combined.end());
    for (const auto& record : arrayposterior) {
        std::string row = record.row();
        if (listed.insert(row).second) combined.push_back(std::move(row));
    }
    return combined;
}

namespace {
std::unordered_set<std::string> commonProductIds(const std::vector<TableRecord>& front,
                                                 const std::vector<TableRecord>& rear) {
    // Compares product ids alone, not sizes, as the two axles may differ in size: front ids 7 and
    // 9 with rear ids 9 and 12 give just 9.
    std::unordered_set<std::string> inRear, common;
    for (const auto& record : rear)
        inRear.insert(record.product_id);
    for (const auto& record : front)
        if (inRear.count(record.product_id)) common.insert(record.product_id);
    return common;
}

// The rows of the combined list whose product is one of `ids`, rejoined from their first six parts.
void appendRowsOf(const std::vector<std::string>& combined, const std::unordered_set<std::string>& ids,
                  std::vector<std::string>& out) {
    for (const auto& row : combined) {
        const auto parts = splitRecord(row, '_');
        // The length test comes first and keeps the indexing up to parts[5] in range. The second
        // part is the one compared with the product ids.
        if (parts.size() < 6 || !ids.count(parts[1])) continue;
        out.push_back(parts[0] + "_" + parts[1] + "_" + parts[2] + "_" + parts[3] + "_" + parts[4] + "_" +
                      parts[5]);
    }
}
} // namespace

Routine FiltrosTireSelector::intersect() {
    const auto combined = combinedRows();
    const auto common = commonProductIds(arrayproducts, arrayposterior);
    // Because the combined list holds both tables, a shared product keeps its front row and its
    // rear row. With no product in common nothing is added, yet the ordering step still runs.
    if (!common.empty()) appendRowsOf(combined, common, listproducts);
    co_await ordenarproducts();
}

void FiltrosTireSelector::submenu(SceneObject& btn) {
    // Returning before any painting keeps the tab colours in step with the listing on show.
    // Without size keys the tabs have nothing to work from.
    if (searching_ || wiserimev.empty()) return; // a listing still building is left to finish
    for (const auto* tab : {&btn_medidaoriginal, &btn_medidacompatible, &btn_medidaplus1, &btn_medidaplus2})
        paint(*tab, kTabGrey);
    if (Image* pressed = btn.get<Image>()) pressed->color = Color::black();

    // Ties a button's object name to the guard member it raises and to its plus number; -1 marks
    // the original sizes, which have listings of their own.
    struct Tab {
        const char* name;
        bool FiltrosTireSelector::*guard;
        int plus;
    };
    static constexpr Tab kTabs[] = {{"btn_medidaoriginal", &FiltrosTireSelector::en1, -1},
                                    {"btn_medidacompatible", &FiltrosTireSelector::en2, 0},
                                    {"btn_medidaplus1", &FiltrosTireSelector::en3, 1},
                                    {"btn_medidaplus2", &FiltrosTireSelector::en4, 2}};
    for (const Tab& tab : kTabs) {
        if (btn.name != tab.name) continue;
        // This tab was the last one started since the guards were lowered, so its listing is not
        // built again; the repainting above has already happened.
        if (this->*tab.guard) return;
        buttonsEnds();
        this->*tab.guard = true;
        if (tab.plus < 0)
            startRoutine(building(selecmedida ? medidaoriginalmedida() : medidaoriginal()));
        else
            startRoutine(building(selecmedida ? medidacompatibleplus1y2medida(tab.plus)
                                              : medidacompatibleplus1y2(tab.plus)));
        return;
    }
}

// The reset every tab listing begins with: the size keys stay.
void FiltrosTireSelector::resetListing() {
    forgetCards();
    arrayproducts.clear();
    arrayposterior.clear();
    listproducts.clear();
    conj = 1;
    setContentHeight(840);
    posx = 0;
    posy = 405;
    contadorposy = 0;
    tipovehiculoJSON.clear();
    // sizeModeWalk only ever raises this flag, so it has to be lowered here; otherwise a rear
    // match from an earlier listing would send this one through intersect.
    boolposterior = false;
    DestroyChildren(engine().findWithTag("llantas"));
}

// Rebuilds the vehicle listing from the size keys and vehicle_type that the search left behind,
// without going through the vehicle versions again.
Routine FiltrosTireSelector::medidaoriginal() {
    resetListing();
    co_await nextFrame();
    std::vector<std::vector<std::string>> keys;
    for (const auto& key : wiserimev)
        keys.push_back(splitRecord(key, '_'));
    const std::string rim = SelectorChoices::vehicleRim();
    const bool anyRim = !isRimChosen(rim, "RIN");
    forEachSizeRecord(tireSelectorData(), [&](int p, std::string_view id, const JsonValue& record) {
        tipovehiculoJSON = classFlag(record);
        for (const auto& key : keys) {
            if (key.size() < 3 || !hasSize(record, key[0], key[1], key[2]) || tipovehiculoJSON != "X")
                continue;
            if (anyRim || record["ring"].text() == rim)
                listproducts.push_back(tableRecord(p, id, record).row());
        }
    });
    co_await nextFrame();
    co_await ordenarproducts();
}

Routine FiltrosTireSelector::medidaoriginalmedida() {
    resetListing();
    co_await nextFrame();
    // Fills the front and rear tables again from the current choices. The keys it meets a second
    // time are dropped by appendKey, so wiserimev gains no repeats.
    sizeModeWalk();
    if (boolposterior)
        co_await intersect();
    else
        co_await sinintersect();
}

void FiltrosTireSelector::setContentHeight(float height) {
    // 840 is the floor: a request for 500 gives 840, while 1200 stays 1200. The member is updated
    // even when the content object is not found.
    sizecontenido_llantas = std::max(840.0f, height); // every card stays reachable by scrolling
    if (SceneObject* content = engine().findWithTag("contenido_llantas"))
        content->size = {573, sizecontenido_llantas};
}
