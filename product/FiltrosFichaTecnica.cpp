// The technical sheet's start step, brand buttons, filter tabs, search, ordering and cards.
#include "product/FiltrosFichaTecnica.h"

#include "catalogue/Brands.h"

#include "catalogue/DropDown_ancho.h"
#include "catalogue/DropDown_rin.h"
#include "catalogue/DropDown_serie.h"
#include "catalogue/LoadJSONS.h"
#include "catalogue/ProductIndex.h"
#include "catalogue/ScreenControllers.h"
#include "catalogue/TextRecords.h"
#include "platform/controls/ScrollView.h"
#include "platform/core/Numbers.h"
#include "platform/engine/Engine.h"
#include "product/Llanta.h"
#include "selector/ContentPictures.h"
#include "selector/btn_filtros.h"

#include <optional>

namespace {
constexpr Color kTabOrange{249, 164, 49, 255}; // (0.976, 0.643, 0.192)
constexpr std::uint8_t kHalfAlpha = 128;
constexpr int kRowHeight = 385;
constexpr float kContentWidth = 573;
constexpr float kContentStartHeight = 740;

Color withAlpha(Color color, std::uint8_t alpha) {
    color.a = alpha;
    return color;
}

void paint(const Ref<Image>& image, Color color) {
    if (Image* target = image.get()) target->color = color;
}

void show(const Ref<SceneObject>& object, bool active) {
    if (SceneObject* target = object.get()) target->setActive(active);
}

// A product picture's stem: its "picture" text with every ".png" removed.
std::string pictureStem(std::string_view picture) {
    std::string stem(picture);
    // The search starts again from the front after each removal, so a ".png" that forms when the
    // ends join goes too: "a.pn.pngg" becomes "a.png", then "a".
    for (auto at = stem.find(".png"); at != std::string::npos; at = stem.find(".png"))
        stem.erase(at, 4);
    return stem;
}

// A catalogue number ("id", "brand_id") as a number: a JSON number's value, or a text that reads
// as one.
std::optional<double> numberOf(const JsonValue& value) {
    if (value.isNumber()) return value.number();
    return Numbers::parseDouble(value.text());
}

bool brandPasses(const JsonValue& product, int marca) {
    // Filter values sit one above the brand ids because 1 means all brands: marca 3 passes only
    // products whose brand_id text is "2".
    return marca == 1 || product["brand_id"].text() == std::to_string(marca - 1);
}

std::string hitEntry(size_t position, std::string_view productId, std::string_view size) {
    // An empty size still leaves its underscore, so product 12 at position 4 gives "4_12_".
    return std::to_string(position) + "_" + std::string(productId) + "_" + std::string(size);
}

struct BrandLook {
    Color band, text;
};

std::optional<BrandLook> brandLook(const JsonValue& brandId) {
    // A brand_id that is no number gives an empty optional, which equals none of the three values
    // and so ends in no look.
    const auto number = numberOf(brandId);
    const Brand* brand = number == 1.0   ? &kBrands[0]
                         : number == 2.0 ? &kBrands[1]
                         : number == 3.0 ? &kBrands[2]
                                         : nullptr;
    if (brand == nullptr) return std::nullopt;
    return BrandLook{brand->colour, brand->text};
}

const LoadJSONS* store() {
    return LoadJSONS::_instance.get();
}
} // namespace

void FiltrosFichaTecnica::start() {
    _instance = this;
    ScreenControllers::fichaTecnica.attach(*this, {&segmento});
    // Pictures are loaded before the first search because dressCard looks them up in
    // picturesByName_.
    activarfiltros();
    paint(fil_medida, withAlpha(kTabOrange, kHalfAlpha));
    paint(fil_diseno, withAlpha(kTabOrange, kHalfAlpha));
    const bool mexico = store() != nullptr && store()->pais == "mexico";
    show(botones_mexico, mexico);
    show(botones_regionandina, !mexico);
    paintBrandButtons(1);
    // The sheet opens with a search of its own; as long as the filters have their default values
    // it is a design search over all brands and segments.
    startRoutine(filtrado());
}

// Loads every product picture once, each named after its picture stem; the pixels are decoded
// off the frame and show on the cards from the frame they arrive in.
void FiltrosFichaTecnica::activarfiltros() {
    imgllantas.clear();
    picturesByName_.clear();
    if (store() == nullptr) return;
    for (JsonValue product : store()->itemDataProducts.root()) {
        const std::string stem = pictureStem(product["picture"].text());
        if (stem.empty()) continue;
        if (Sprite picture = ContentPictures::product(stem)) imgllantas.push_back(std::move(picture));
    }
    // The key is the sprite's own name, while dressCard looks up by the product's picture stem, so
    // the two must agree for a card to show its picture.
    for (const Sprite& picture : imgllantas)
        picturesByName_[picture->name] = picture;
}

// Stores the brand and repaints the buttons, but leaves the cards alone; the new brand counts from
// the next filtrado.
void FiltrosFichaTecnica::selecmarca(int value) {
    marca = value;
    paintBrandButtons(value);
}

// The chosen brand button of the country's set at full alpha, the others at half.
void FiltrosFichaTecnica::paintBrandButtons(int value) {
    const bool mexico = store() != nullptr && store()->pais == "mexico";
    // Mexico has four brand buttons and the other set three; a value outside the set leaves the
    // buttons painted as they were.
    if (value < 1 || value > (mexico ? 4 : 3)) return;
    const std::vector<const Ref<Image>*> buttons =
        mexico ? std::vector<const Ref<Image>*>{&btn_marcatodas_mexico, &btn_marcaveltrano_mexico,
                                                &btn_marcahalvorn_mexico, &btn_marcatessaro_mexico}
               : std::vector<const Ref<Image>*>{&btn_marcatodas, &btn_marcaveltrano, &btn_marcahalvorn};
    for (size_t i = 0; i < buttons.size(); ++i)
        paint(*buttons[i], withAlpha(Color::white(), static_cast<int>(i) + 1 == value ? 255 : kHalfAlpha));
}

// Keeps tab colours, panels and flags in step. The flags matter beyond the display: filtrado reads
// selecmedida to choose between the size search and the design search.
void FiltrosFichaTecnica::showTabs(bool sizeOpen, bool designOpen) {
    paint(fil_medida, withAlpha(kTabOrange, sizeOpen ? 255 : kHalfAlpha));
    paint(fil_diseno, withAlpha(kTabOrange, designOpen ? 255 : kHalfAlpha));
    show(filtros_medida, sizeOpen);
    show(filtros_diseno, designOpen);
    selecmedida = sizeOpen;
    selecdiseno = designOpen;
}

void FiltrosFichaTecnica::activarfiltromedida() {
    // Negating the tab's own flag makes a second press close it, and the fixed false closes the
    // other tab, so the two are not open together.
    showTabs(!selecmedida, false);
}

void FiltrosFichaTecnica::activarfiltrodiseno() {
    showTabs(false, !selecdiseno);
}

void FiltrosFichaTecnica::buscar() {
    if (searching_) return; // a second press while a search runs would list every card twice
    // filtrado appends its hits to listproducts, so without this the previous results would be
    // listed again.
    listproducts.clear();
    startRoutine(filtrado());
    desactivarfiltros();
}

void FiltrosFichaTecnica::desactivarfiltros() {
    const btn_filtros* button = btn_filtros::_instance.get();
    if (button == nullptr) return;
    show(button->filtros, false);
}

void FiltrosFichaTecnica::DestroyChildren(SceneObject* object) {
    if (object == nullptr) return;
    // The pointers are collected first, so the walk over children() has ended before the first
    // destroy call, whatever that does to the list.
    std::vector<SceneObject*> children;
    for (const auto& child : object->children())
        children.push_back(child.get());
    for (SceneObject* child : children)
        engine().destroy(child);
}

Routine FiltrosFichaTecnica::filtrado() {
    // Stays true across both routines until ordenarproducts clears it; a path that ended in
    // between would leave buscar refusing every later press.
    searching_ = true;
    // The grid state is shared by all card routines of a search, so it goes back to the first cell
    // before new cards are placed.
    posx = 0;
    posy = 205;
    contadorposy = 0;
    DestroyChildren(engine().findWithTag("llantas"));
    if (SceneObject* content = engine().findWithTag("contenido_llantas")) ScrollView::scrollToTop(*content);
    if (const LoadJSONS* data = store()) {
        const JsonValue products = data->itemDataProducts.root();
        TextList hits;
        if (selecmedida) {
            const DropDown_ancho* ancho = DropDown_ancho::_instance.get();
            const DropDown_serie* serie = DropDown_serie::_instance.get();
            const DropDown_rin* rin = DropDown_rin::_instance.get();
            // Without all three drop-downs the hits stay empty, and the search ends with no cards.
            if (ancho && serie && rin)
                hits = sizeHits(data->itemDataTireSelector.root(), ProductIndex::ofStore(), marca,
                                ancho->selecancho, serie->selecserie, rin->selecrin);
        } else {
            // Runs whenever the size tab is closed, even with the design tab closed too, so the
            // segment filter applies in both cases.
            hits = designHits(products, marca, segmento);
        }
        listproducts.insert(listproducts.end(), hits.begin(), hits.end());
    }
    co_await nextFrame();
    startRoutine(ordenarproducts());
}

Routine FiltrosFichaTecnica::ordenarproducts() {
    // Without a store the list is empty, but the routine still runs on to clear searching_.
    const TextList ordered = store() ? brandOrder(listproducts, ProductIndex::ofStore()) : TextList{};
    co_await nextFrame();
    SceneObject* holder = engine().findWithTag("llantas"); // once for all the entries' cards
    for (const std::string& entry : ordered) {
        const auto fields = splitRecord(entry, '_');
        // brandOrder passes on only entries with three fields, which is what makes the indexes 0
        // to 2 valid here.
        startRoutine(crearllanta2D(static_cast<int>(Numbers::parseInt(fields[0]).value_or(0)), fields[1],
                                   fields[2], holder));
    }
    searching_ = false;
}

Routine FiltrosFichaTecnica::crearllanta2D(int /*position*/, std::string product_id, std::string size,
                                           Ref<SceneObject> holder) {
    // The holder is a Ref and is tested here because this routine runs apart from the one that
    // found it.
    if (store() == nullptr || !holder || !llanta) co_return;
    for (const JsonValue& product : ProductIndex::ofStore().records(product_id)) {
        // Two cards fill a row, so the third, fifth and later odd cards open a new one. For the
        // third, rowTop is 205, posy drops to -180, the height becomes 920 and the card sits at y
        // -565; for the fifth the height is 1305.
        if (contadorposy % 2 == 0 && contadorposy != 0) {
            const int rowTop = posy;
            posy -= kRowHeight;
            setContentHeight(static_cast<float>(1125 - rowTop));
        }
        SceneObject& card = engine().clone(llanta, *holder);
        // posy is the row's top edge, so the card goes one row height below it: the first row,
        // with posy 205, lies at y -180.
        card.position = {static_cast<float>(posX[static_cast<size_t>(posx)]),
                         static_cast<float>(posy - kRowHeight), 0};
        card.name = std::string(product["design"].text());
        dressCard(card, product, size);
        // Alternates between the columns 0 and 1, which posX places at x -150 and 150.
        posx = posx == 1 ? 0 : posx + 1;
        contadorposy += 1;
    }
    // Up to four cards, or two rows, use the fixed start height, which replaces the 920 set when
    // the third card opened its row.
    if (contadorposy <= 4) setContentHeight(kContentStartHeight);
    co_await nextFrame();
}

// Dresses a fresh card: name, picture, brand colours and the product it opens.
void FiltrosFichaTecnica::dressCard(SceneObject& card, const JsonValue& product,
                                    const std::string& size) const {
    Llanta* look = card.get<Llanta>();
    if (look == nullptr) return;
    const std::string stem = pictureStem(product["picture"].text());
    if (Label* name = look->nombrellanta.get()) name->text = std::string(product["design"].text());
    if (Image* picture = look->imgllanta.get()) {
        const auto loaded = picturesByName_.find(stem);
        // A product without a loaded picture shows none.
        picture->sprite = loaded != picturesByName_.end() ? loaded->second : nullptr;
    }
    // A brand outside the three known ones keeps the colours of the card template.
    if (const auto colours = brandLook(product["brand_id"])) {
        paint(look->bgnombrellanta, colours->band);
        if (Label* name = look->nombrellanta.get()) name->color = colours->text;
    }
    // These fields are what Llanta::activardetalle later hands to the detail panel. The size is
    // empty for a card from a design search, and the photo is the stem without ".png".
    look->product_id = std::string(product["id"].text());
    look->product_marca = std::string(product["brand_id"].text());
    look->product_frase = std::string(product["phrase"].text());
    look->product_nombre = std::string(product["design"].text());
    look->product_foto = stem;
    look->product_mesure = size;
}

void FiltrosFichaTecnica::setContentHeight(float height) const {
    if (SceneObject* content = engine().findWithTag("contenido_llantas"))
        content->size = {kContentWidth, height};
}

FiltrosFichaTecnica::TextList
FiltrosFichaTecnica::sizeHits(const JsonValue& tireSelector, const ProductIndex& products, int marca,
                              const std::string& ancho, const std::string& serie, const std::string& rin) {
    TextList hits;
    // k numbers the outer groups of the tree, not the records, so two matching sizes in the third
    // group both get position 2.
    size_t k = 0;
    for (JsonValue sizes : tireSelector) {
        const std::string_view key = sizes.key();
        for (JsonValue record : sizes) {
            // The three values are compared as text, so "16" and "16.0" would not match.
            if (record["width"].text() != ancho || record["series"].text() != serie ||
                record["ring"].text() != rin)
                continue;
            // With all brands chosen the product is not looked up, so a size of an unknown product
            // passes here and is dropped later by brandOrder.
            if (marca != 1) {
                const auto id = Numbers::parseInt(key);
                // A key that is no integer gives an empty value, which the next test skips just
                // like an unknown product.
                const JsonValue product =
                    id ? products.firstWithNumber(static_cast<double>(*id)) : JsonValue();
                if (!product || !brandPasses(product, marca)) continue;
            }
            hits.push_back(hitEntry(k, key, record["mesure"].text()));
        }
        ++k;
    }
    return hits;
}

FiltrosFichaTecnica::TextList FiltrosFichaTecnica::designHits(const JsonValue& products, int marca,
                                                              int segmento) {
    TextList hits;
    // p also advances past products that are filtered out, so a hit carries its place in the whole
    // catalogue.
    size_t p = 0;
    for (JsonValue product : products) {
        if (brandPasses(product, marca) &&
            (segmento == 0 || product["segment_id"].text() == std::to_string(segmento)))
            hits.push_back(hitEntry(p, product["id"].text(), ""));
        ++p;
    }
    return hits;
}

FiltrosFichaTecnica::TextList FiltrosFichaTecnica::brandOrder(const TextList& hits,
                                                              const ProductIndex& products) {
    // One bucket per brand keeps the search order inside each brand: hits of brands 3, 1, 3 come
    // out as 1, 3, 3.
    std::array<TextList, 3> buckets;
    for (const std::string& entry : hits) {
        const auto fields = splitRecord(entry, '_');
        if (fields.size() < 3) continue;
        for (const JsonValue& product : products.records(fields[1])) {
            // A missing or unreadable brand number equals none of 1 to 3, so that product reaches
            // no bucket.
            const auto brand = numberOf(product["brand_id"]);
            for (int b = 1; b <= 3; ++b)
                if (brand == static_cast<double>(b))
                    buckets[static_cast<size_t>(b - 1)].push_back(fields[0] + "_" + fields[1] + "_" +
                                                                  fields[2]);
        }
    }
    TextList ordered;
    for (const TextList& bucket : buckets)
        ordered.insert(ordered.end(), bucket.begin(), bucket.end());
    return ordered;
}
