/*
 * Supplies the shared steps of the detail panels: reading a product's entries, finding pictures,
 * laying out cells, and searching, clearing or hiding scene objects. The functions keep no state
 * of their own and work on the holder or panel passed in, falling back on the current screen where
 * a tag has to be found. Layout functions measure y downwards from a section's top as negative
 * numbers, and callers turn the last row's y into a height.
 */
#include "product/DetalleSections.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/pictures/PictureCache.h"
#include "product/Item_UTQG.h"
#include "selector/ContentPictures.h"

namespace DetalleSections {
namespace {
struct FixedRow {
    float y;
    const char* label;
    float labelY;
    const char* values[3];
};
// Rows of cells lie 145 apart. The values follow the order of kRatingNames, so the first row reads
// TREADWEAR 680, TRACTION A, TEMPERATURE A.
constexpr FixedRow kFixed33[] = {{-110, "Índice de Velocidad H/V", 75, {"680", "A", "A"}},
                                 {-255, "Índice de Velocidad T", -70, {"680", "A", "B"}},
                                 {-400, "Índice de Velocidad W", -215, {"540", "A", "A"}}};
// Each label sits 185 above its row of cells, just clear of them.
constexpr FixedRow kFixed16[] = {{-110, "Índice de Velocidad T", 75, {"740", "A", "B"}},
                                 {-255, "Índice de Velocidad H", -70, {"680", "A", "B"}}};
constexpr const char* kRatingNames[] = {"TREADWEAR", "TRACTION", "TEMPERATURE"};
} // namespace

// The member pointer picks which dataset to read; without a loaded store the result is an empty
// JsonValue.
JsonValue productEntries(JsonTree LoadJSONS::*tree, const std::string& productId) {
    const auto& store = LoadJSONS::_instance;
    if (!store) return {};
    return ((*store).*tree).root()[productId];
}

JsonValue sizeRecords(const std::string& productId) {
    return productEntries(&LoadJSONS::itemDataTireSelector, productId);
}

// Removes every occurrence, not just an ending, and searches from the start again after each
// removal. "a.svg.png" with both extensions becomes "a". An extension must not be empty, since it
// would match forever.
std::string withoutExtensions(std::string_view picture, std::initializer_list<std::string_view> extensions) {
    std::string name(picture);
    for (const std::string_view ext : extensions)
        for (size_t at = name.find(ext); at != std::string::npos; at = name.find(ext))
            name.erase(at, ext.size());
    return name;
}

// A picture that is not found gives a null sprite, so callers must accept one.
Sprite contentPicture(const std::string& file, int width, int height, const std::string& name) {
    const auto path = ContentPictures::find(file);
    if (!path) {
        Log::info("missing picture: " + file);
        return nullptr;
    }
    return PictureCache::requestScaled(*path, name, width, height);
}

std::vector<Sprite> turntableFrames(const std::string& folder) {
    std::vector<Sprite> frames;
    // Frames are "1.jpg" to "30.jpg" in number order. One that yields no sprite is skipped, so the
    // list can be shorter and an index need not match the file's number.
    for (int i = 1; i <= 30; ++i) {
        const std::string name = std::to_string(i);
        if (Sprite frame = PictureCache::requestScaled(folder + "/" + name + ".jpg", name, 500, 500))
            frames.push_back(std::move(frame));
    }
    return frames;
}

// Returns the y of the last row used, not of the next free one. With three columns and a step of
// 125, three cells return -90 and four return -215; no cells also return -90.
float grid(size_t count, std::span<const float> columns, float step,
           const std::function<void(size_t index, float x, float y)>& cell) {
    size_t column = 0;
    float y = -90;
    if (columns.empty()) return y; // a layout without columns places no cell
    for (size_t i = 0; i < count; ++i) {
        cell(i, columns[column], y);
        if (++column == columns.size()) {
            column = 0;
            if (i + 1 < count) y -= step;
        }
    }
    return y;
}

// Colours the object's own image, but the labels of its whole subtree.
void dress(SceneObject* object, Color colour, Color textColour) {
    if (object == nullptr) return;
    if (auto* image = object->get<Image>()) image->color = colour;
    for (Label* label : object->getAllInChildren<Label>(true))
        label->color = textColour;
}

SceneObject& cloneAt(const Template& row, SceneObject& holder, float x, float y) {
    SceneObject& made = engine().clone(row, holder);
    made.position = {x, y, 0};
    return made;
}

// Searches the panel first, so that its own sections win over objects with the same tag elsewhere
// on the screen. Children are pushed in reverse to be visited in their order, and a destroyed
// object is skipped with everything under it.
SceneObject* tagged(SceneObject* panel, std::string_view tag) {
    if (panel != nullptr) {
        std::vector<SceneObject*> stack{panel};
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            if (!o->alive()) continue;
            if (o->tag == tag) return o;
            const auto& children = o->children();
            for (auto it = children.rbegin(); it != children.rend(); ++it)
                stack.push_back(it->get());
        }
    }
    return engine().findWithTag(tag);
}

void destroyChildren(SceneObject& holder) {
    // Loops over a copy, so changes to the holder's own list cannot upset the loop, and the shared
    // pointers keep each child valid meanwhile.
    const std::vector<std::shared_ptr<SceneObject>> children = holder.children();
    for (const auto& child : children)
        engine().destroy(child.get());
}

void disableChildren(SceneObject& holder) {
    const std::vector<std::shared_ptr<SceneObject>> children = holder.children();
    for (const auto& child : children)
        child->setActive(false);
}

void handOverToSheet(const Template& document, const SheetHandOver& sheet) {
    SceneObject* holder = engine().findWithTag("PDF");
    if (!document || holder == nullptr) {
        Log::info("no technical-sheet document on this screen");
        return;
    }
    SceneObject& made = engine().clone(document, *holder);
    made.position = {0, 0, 0};
    made.rotation = {0, 0, 0};
    if (handOverToDocument) handOverToDocument(made, sheet);
    Log::info("product_mesure: " + sheet.product.product_mesure);
    // Comes last, so the panels stay visible when there is no document to show. They are hidden,
    // not destroyed, and keep their contents.
    if (SceneObject* panels = engine().findWithTag("detalle")) disableChildren(*panels);
}

// Finds the lowest bottom edge among the live rows anchored to the top, as only their y counts
// from there. A row at -250, 200 high with pivot 1, reaches 450; with pivot 0.5 it reaches 350.
float depthOfRows(const SceneObject& holder) {
    float depth = 0;
    for (const auto& row : holder.children())
        if (row->alive() && row->anchor.y == 1)
            depth = std::max(depth, -(row->position.y - row->size.y * row->pivot.y));
    return depth;
}

std::optional<float> fixedUtqgRows(SceneObject& holder, const Template& cell, std::span<const float> columns,
                                   const std::string& productId) {
    const bool mexico = LoadJSONS::_instance && LoadJSONS::_instance->pais == "mexico";
    // nullopt means nothing was placed, and the caller goes on to draw the dataset's entries.
    if (mexico || (productId != "33" && productId != "16")) return std::nullopt;
    const auto rows =
        productId == "33" ? std::span<const FixedRow>(kFixed33) : std::span<const FixedRow>(kFixed16);
    for (const FixedRow& row : rows) {
        SceneObject& label = holder.addChild("myTextGO1");
        // The labels' y counts from the level of the first row of cells, 110 below the section's
        // top, and their x from its left edge.
        label.anchor = {0, 1};
        label.size = {548, 40};
        // The first label lands at 75 - 110 = -35, which is 75 above its cells at -110.
        label.position = {276, row.labelY - 110, 0};
        auto& text = label.add<Label>();
        text.text = row.label;
        text.fontSize = 22;
        text.color = Color{0, 0, 0, 178};
    }
    // One index picks the column's x, the rating name and the value, so it stops at the shorter of
    // three and the columns given.
    for (size_t column = 0; column < 3 && column < columns.size(); ++column)
        for (const FixedRow& row : rows) {
            SceneObject& made = cloneAt(cell, holder, columns[column], row.y);
            if (auto* item = made.get<Item_UTQG>()) {
                if (item->nombre) item->nombre->text = kRatingNames[column];
                if (item->valor) item->valor->text = row.values[column];
            }
        }
    // The caller derives the section's height from this, so the lowest row must stay last in each
    // table.
    return rows.back().y;
}
} // namespace DetalleSections
