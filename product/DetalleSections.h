#pragma once
#include "catalogue/LoadJSONS.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/core/ForwardCall.h"
#include "platform/core/Json.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/pictures/Texture.h"
#include "product/ProductHandOver.h"

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class ScreenWiring;

// The pieces the detail panels share: the product's dataset entries, content
// pictures, the column grids of their cells and their fixed-height text rows.
namespace DetalleSections {
constexpr float kSectionX = 313;
constexpr float kContentWidth = 626;

// The entries of one dataset under a product (absent without a store).
JsonValue productEntries(JsonTree LoadJSONS::*tree, const std::string& productId);
// The tyre-selector size records of a product.
JsonValue sizeRecords(const std::string& productId);
// A picture name with every occurrence of the given extensions removed.
std::string withoutExtensions(std::string_view picture, std::initializer_list<std::string_view> extensions);
// A content picture by the asset root fallback, scaled to its slot and decoded off the frame: it
// shows from the frame its pixels arrive in. Empty when it is missing, so the image stays empty;
// one that is unreadable never shows.
Sprite contentPicture(const std::string& file, int width, int height, const std::string& name);
// The thirty turntable frames "1.jpg" to "30.jpg" of a folder, in turning order, each a 500 x 500
// picture named by its number and decoded off the frame; a missing frame is left out, one that is
// unreadable never shows.
std::vector<Sprite> turntableFrames(const std::string& folder);
// Places `count` cells in rows of `columns.size()`, from y -90 down by `step` per row; `cell`
// dresses each one at its place. Returns the y of the last row.
float grid(size_t count, std::span<const float> columns, float step,
           const std::function<void(size_t index, float x, float y)>& cell);
SceneObject& cloneAt(const Template& row, SceneObject& holder, float x, float y);
// Colours an image and the labels inside its object.
void dress(SceneObject* object, Color colour, Color textColour);
// The object tagged `tag` inside `panel` (shown or hidden), else in the current screen.
SceneObject* tagged(SceneObject* panel, std::string_view tag);
// Destroys, or hides, every child of a holder.
void destroyChildren(SceneObject& holder);
void disableChildren(SceneObject& holder);
// Writes the hand-over fields into a freshly cloned technical-sheet document; set only by the screens,
// which know the document. The hand-off below skips it while it is unset.
inline ForwardCall<ScreenWiring, void(SceneObject& document, const SheetHandOver& sheet)> handOverToDocument;
// The technical-sheet hand-off of a detail panel: clones `document` under the holder tagged
// "PDF" at its origin, writes the hand-over fields into it in the same step, logs the size and
// hides every panel under the holder tagged "detalle" until the document closes. Nothing happens
// while the template is unset or the screen has no such holder.
void handOverToSheet(const Template& document, const SheetHandOver& sheet);

// How far under the holder's top edge its lowest row reaches (rows hang from that edge).
float depthOfRows(const SceneObject& holder);
// The fixed UTQG tables that stand for products "33" and "16" outside Mexico; returns the y
// of their last row, or nothing for any other product or country.
std::optional<float> fixedUtqgRows(SceneObject& holder, const Template& cell, std::span<const float> columns,
                                   const std::string& productId);

// Characteristic or benefit rows at fixed steps: row k at y -130 - 102k, the section 100 + 102n
// high; even rows grey when `greyEven`. Returns the section height.
template <class Row>
float fixedTextRows(SceneObject& holder, const Template& row, Ref<Label> Row::*label, JsonValue texts,
                    bool greyEven) {
    const size_t n = texts.count();
    for (size_t k = 0; k < n; ++k) {
        SceneObject& made = cloneAt(row, holder, 0, -130.0f - 102.0f * static_cast<float>(k));
        if (auto* item = made.get<Row>(); item && item->*label) (item->*label)->text = texts[k].text();
        if (greyEven && (k + 1) % 2 == 0)
            if (auto* background = made.get<Image>()) background->color = Color{194, 194, 194, 255};
    }
    holder.size.y = 100 + 102 * static_cast<float>(n);
    return holder.size.y;
}
} // namespace DetalleSections
