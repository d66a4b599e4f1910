// The tyre selector's result ordering (by rim, then by brand) and its grid of tyre cards.
#include "catalogue/LoadJSONS.h"
#include "catalogue/ProductIndex.h"
#include "catalogue/TextRecords.h"
#include "platform/controls/Label.h"
#include "platform/core/Numbers.h"
#include "platform/engine/Engine.h"
#include "platform/pictures/PictureCache.h"
#include "selector/FiltrosTireSelector.h"

#include "catalogue/Brands.h"
#include "selector/LlantaRin.h"
#include "selector/Llanta_tire.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <unordered_set>

using namespace TyreRecords;

namespace {
struct BrandLook {
    Color bar;
    Color text;
};
std::optional<BrandLook> brandLook(const JsonValue& brandId) {
    const Brand* brand = brandId.isNumber() ? brandById(brandId.text()) : nullptr;
    if (brand == nullptr) return std::nullopt;
    return BrandLook{brand->colour, brand->text};
}

std::string pictureStem(std::string_view picture) {
    std::string stem(picture);
    for (auto at = stem.find(".png"); at != std::string::npos; at = stem.find(".png"))
        stem.erase(at, 4);
    return stem;
}

int liveChildCount(const SceneObject& parent) {
    int count = 0;
    for (const auto& child : parent.children())
        count += child->alive() ? 1 : 0;
    return count;
}

// The gap the grid leaves between a card and the grid row below it.
constexpr int kRowGap = 50;

float bottomOf(const SceneObject& card) {
    return card.position.y - card.size.y;
}

// The lowest bottom edge of the cards whose top lies at `rowTop`.
float lowestBottomOfRow(const SceneObject& holder, float rowTop) {
    float lowest = rowTop;
    for (const auto& card : holder.children())
        if (card->alive() && card->position.y == rowTop) lowest = std::min(lowest, bottomOf(*card));
    return lowest;
}
} // namespace

FiltrosTireSelector::TextList FiltrosTireSelector::ordenarrin(const TextList& lista) {
    std::vector<LlantaRin> records;
    for (const auto& key : lista) {
        const auto parts = splitRecord(key, '_');
        if (parts.size() < 3) continue;
        const auto rim = Numbers::parseInt(parts[2]);
        if (!rim) continue;
        records.push_back({parts[0], parts[1], static_cast<int>(*rim)});
    }
    std::stable_sort(records.begin(), records.end(),
                     [](const LlantaRin& a, const LlantaRin& b) { return a.CompareTo(&b) < 0; });
    TextList sorted;
    for (const auto& record : records) {
        std::string key = record.ancho + "_" + record.serie + "_" + std::to_string(record.rin);
        if (std::find(sorted.begin(), sorted.end(), key) == sorted.end()) sorted.push_back(std::move(key));
    }
    return sorted;
}

FiltrosTireSelector::TextList FiltrosTireSelector::brandOrder(const TextList& listacompleta) {
    std::array<TextList, 3> groups;
    for (const auto& entry : listacompleta) {
        const auto parts = splitRecord(entry, '_');
        if (parts.size() < 7) continue;
        if (parts[6] == "1") groups[0].push_back(entry);
        if (parts[6] == "2") groups[1].push_back(entry);
        if (parts[6] == "3") groups[2].push_back(entry);
    }
    TextList ordered;
    std::unordered_set<std::string> seen;
    for (auto& group : groups) {
        std::stable_sort(group.begin(), group.end()); // plain byte order
        for (auto& entry : group)
            if (seen.insert(entry).second) ordered.push_back(std::move(entry));
    }
    return ordered;
}

Routine FiltrosTireSelector::ordenarproducts() {
    co_await ordering(0);
}

Routine FiltrosTireSelector::ordenarproductsplus1y2(int plus) {
    co_await ordering(plus);
}

Routine FiltrosTireSelector::ordering(int plus) {
    wiserimev = ordenarrin(wiserimev);
    co_await nextFrame();
    // The brand order is a computation on the full list alone: it is done with the full list, so
    // that the frame of the placements only places.
    const TextList ordered = brandOrder(brandedRows(plus));
    co_await nextFrame();
    addToBar(0.9f);
    hideBusyOverlay();
    // The grid holder is the same for every entry: the cards placed in it carry no tag.
    SceneObject* holder = engine().findWithTag("llantas");
    for (const auto& entry : ordered) {
        const auto parts = splitRecord(entry, '_');
        if (holder) addToGrid(*holder, parts[1], parts[2], parts[3], parts[5]);
    }
    co_await nextFrame();
}

FiltrosTireSelector::TextList FiltrosTireSelector::brandedRows(int plus) const {
    struct Row {
        const std::string* text;
        std::string productId;
    };
    std::unordered_map<std::string, std::vector<Row>> rowsByRim;
    for (const auto& row : listproducts) {
        auto parts = splitRecord(row, '_');
        if (parts.size() >= 6) rowsByRim[parts[3]].push_back({&row, std::move(parts[1])});
    }
    const ProductIndex& products = ProductIndex::ofStore();
    TextList branded;
    for (const auto& key : wiserimev) {
        const auto keyParts = splitRecord(key, '_');
        const auto rim = raisedRim(keyParts[2], plus); // the keys hold whole rims after the rim order
        if (!rim) continue;
        const auto rows = rowsByRim.find(*rim);
        if (rows == rowsByRim.end()) continue;
        for (const Row& row : rows->second)
            for (const JsonValue& product : products.records(row.productId))
                branded.push_back(*row.text + "_" + std::string(product["brand_id"].text()));
    }
    return branded;
}

void FiltrosTireSelector::forgetCards() {
    llantas_creadas_rin.clear();
    cardsByName_.clear();
}

SceneObject* FiltrosTireSelector::cardNamed(const std::string& name) const {
    const auto found = cardsByName_.find(name);
    if (found == cardsByName_.end()) return nullptr;
    const auto card = found->second.lock();
    return card && card->alive() ? card.get() : nullptr;
}

void FiltrosTireSelector::crearllanta2Dv(const std::string& product_id, const std::string& descripcionJSON,
                                         const std::string& rin, const std::string& mesureJSON) {
    if (SceneObject* holder = engine().findWithTag("llantas"))
        addToGrid(*holder, product_id, descripcionJSON, rin, mesureJSON);
}

void FiltrosTireSelector::addToGrid(SceneObject& holder, const std::string& product_id,
                                    const std::string& descripcionJSON, const std::string& rin,
                                    const std::string& mesureJSON) {
    if (LoadJSONS::_instance == nullptr) return;
    const JsonValue product = ProductIndex::ofStore().last(product_id);
    if (!product) return;
    const std::string design(product["design"].text());
    const std::string id(product["id"].text());
    const std::string phrase(product["phrase"].text());
    const std::string stem = pictureStem(product["picture"].text());
    const std::string brand(product["brand_id"].text());
    const std::string name = design + "_" + rin;
    const int productNumber = static_cast<int>(Numbers::parseInt(product_id).value_or(0));

    SceneObject* existing = cardNamed(name);
    if (pro_id == productNumber && existing) {
        goha = existing->size.y;
        if (goha >= gohb) gohb = goha + 42;
    } else if (pro_id != productNumber) {
        pro_id = productNumber;
    }

    if (cardsByName_.contains(name)) {
        if (existing == nullptr) return;
        // The card's own button count places the button, so a card whose rows arrive apart
        // still stacks its buttons without gaps or overlaps.
        SceneObject* sizes = existing->findChild("contenido");
        const int buttons = sizes ? liveChildCount(*sizes) : conj;
        crearbtnllanta(buttons, name, descripcionJSON, id, phrase, stem, mesureJSON, brand);
        existing->size = {250, static_cast<float>(buttons * 42 + 400)};
        const float cardTop = existing->position.y;
        setContentHeight(std::max(sizecontenido_llantas, buttons * 42 - cardTop + 870));
        conj = buttons + 1;
        makeRoomBelow(*existing, holder);
        return;
    }

    llantas_creadas_rin.push_back(name);
    if (contadorposy % 2 == 0) {
        if (contadorposy != 0) {
            // A card of the row that grew past the row height (its sizes came apart) still
            // keeps the gap to the new row.
            const int below = static_cast<int>(std::floor(lowestBottomOfRow(holder, posy))) - kRowGap;
            posy = std::min(posy - static_cast<int>(gohb) - kRowGap, below);
            setContentHeight(static_cast<float>(840 - posy));
        }
        pro_id = 0;
        goha = gohb = 405;
    }
    SceneObject& card = engine().clone(llanta, holder);
    card.name = name;
    cardsByName_[name] = card.weak_from_this();
    card.position = {static_cast<float>(posX[static_cast<size_t>(posx)]), static_cast<float>(posy), 0};
    card.size = {250, 400};
    if (Llanta_tire* look = card.get<Llanta_tire>()) {
        const auto colours = brandLook(product["brand_id"]);
        if (Image* bar = look->bg.get()) {
            bar->obj().position = {0, -350, 0};
            if (colours) bar->color = colours->bar;
        }
        if (Label* text = look->txt.get()) {
            text->obj().position = {0, -350, 0};
            text->text = design;
            if (colours) text->color = colours->text;
        }
    }
    const auto picture = picturesByName_.find(stem);
    // The rectangle 0, 0, 380, 466 from the lower-left corner; no picture: the image stays empty.
    ProfilePic =
        PictureCache::lowerLeftArea(picture != picturesByName_.end() ? picture->second : Sprite(), 380, 466);
    if (SceneObject* image = card.findDescendant("img_llanta"))
        if (Image* shown = image->get<Image>()) shown->sprite = ProfilePic;
    crearbtnllanta(0, name, descripcionJSON, id, phrase, stem, mesureJSON, brand);
    posx = posx == 1 ? 0 : 1;
    ++contadorposy;
    conj = 1;
}

// A card of an earlier grid row that grew into the rows placed after it pushes them, and the
// row still to come, down until the row below sits the grid's gap under the card.
void FiltrosTireSelector::makeRoomBelow(const SceneObject& card, SceneObject& holder) {
    const float top = card.position.y;
    // Rows are placed downwards from posy and a push moves posy with the rows below: nothing
    // lies below the last row.
    if (top <= static_cast<float>(posy)) return;
    std::optional<float> nextRowTop;
    for (const auto& other : holder.children())
        if (other->alive() && other->position.y < top)
            nextRowTop = std::max(nextRowTop.value_or(other->position.y), other->position.y);
    if (!nextRowTop || bottomOf(card) - kRowGap >= *nextRowTop) return;
    const float shift = std::ceil(*nextRowTop - (bottomOf(card) - kRowGap)); // whole units, like posy
    for (const auto& other : holder.children())
        if (other->alive() && other->position.y < top) other->position.y -= shift;
    posy -= static_cast<int>(shift);
    setContentHeight(sizecontenido_llantas + shift);
}

void FiltrosTireSelector::crearbtnllanta(int conjunto, const std::string& nombre,
                                         const std::string& descripcionJSON, const std::string& id,
                                         const std::string& frase, const std::string& foto,
                                         const std::string& mesure, const std::string& marca) {
    SceneObject* card = cardNamed(nombre);
    SceneObject* sizes = card ? card->findChild("contenido") : nullptr;
    if (sizes == nullptr) return;
    SceneObject& button = engine().clone(btnllanta, *sizes);
    button.position = {0, static_cast<float>(-42 * conjunto - 308), 0};
    if (Label* text = button.getInChildren<Label>(true)) text->text = descripcionJSON;
    if (Llanta_tire* size = button.get<Llanta_tire>()) {
        size->product_id = id;
        size->product_frase = frase;
        size->product_nombre = nombre.substr(0, nombre.find('_'));
        size->product_foto = foto;
        size->product_mesure = mesure;
        size->product_marca = marca;
    }
}
