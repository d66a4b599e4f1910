#pragma once
#include "platform/controls/InputField.h"
#include "platform/core/Geometry.h"
#include "platform/engine/Template.h"
#include "screens/ScreenParts.h"

#include <string>

class FiltrosCotizador;
class Label;
class SceneObject;

// The parts of a quotation that the screen "Cotizador" and the menu's quotation pop-up share:
// the row templates, the size choice with its add button, the service toggles, the row holders
// and the totals lines. Parts are placed from the top edge of their parent, `y` below it.
namespace QuotationLayout {
// A grey input field of the content type on `row`.
InputField& input(SceneObject& row, const char* name, Vec2 position, Vec2 size, InputField::ContentType type);

// A tyre row: picture, name, quantity, unit price, discount, total and the delete button.
Template tyreRow();
// A service row: picture, name, quantity, unit price, discount and total.
Template serviceRow();

// A child placed from the top centre of its parent.
SceneObject& fromTop(SceneObject& object);
// A holder whose top edge sits at `y` below its parent's top, tagged `tag`.
SceneObject& topHolder(SceneObject& parent, std::string name, std::string tag, float y, Vec2 size);
// A catalogue drop-down placed from its top edge.
template <class D>
D& topDropDown(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size = {520, 56}) {
    using namespace ScreenParts;
    return attachDropDown<D>(
        fromTop(box(parent, name, position, size, Color::white(), Image::Shape::RoundedRectangle)));
}

// The size choice (vehicle type, width, series, rim, product) under its title, and the add
// button. Ends 345 below the top.
void sizeSection(SceneObject& content, FiltrosCotizador& quotation, const std::string& title);
// The nine service toggles, three a line, under their title at `y`, and the nine service
// pictures. Ends 270 below `y`.
void serviceSection(SceneObject& content, FiltrosCotizador& quotation, float y);
// The holders of the tyre rows ("llantascotizador") at `y` and of the service rows
// ("adicionales") under it.
void rowHolders(SceneObject& content, float y);
// The totals block tagged "totalcotizador" at `y` (where the rows' layout moves it) with its
// subtotal, VAT and total lines; the caller adds what goes under them.
SceneObject& totalsBlock(SceneObject& content, float y, Vec2 size);
// The clear button of a quotation, at `y` below the top of `block`.
void clearButton(SceneObject& block, FiltrosCotizador& quotation, float y);
} // namespace QuotationLayout
