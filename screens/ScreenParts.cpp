/*
 * Supplies the building blocks for screens and the services they share. Everything visible goes
 * through place, which adds a named child; box puts an image on it, text a label, and button
 * combines a box with an optional caption. The pop-up templates and the loading screen are put
 * together from these same helpers. Refused number input ends in MensajeAdvertencia, the component
 * that addScreenServices gives its pop-up template.
 */
#include "screens/ScreenParts.h"
#include "selector/ContentPictures.h"

#include "catalogue/Actualizar.h"
#include "catalogue/DestruirMensaje.h"
#include "catalogue/LoadingBarScript.h"
#include "catalogue/MensajeAdvertencia.h"
#include "platform/controls/InputField.h"
#include "platform/controls/Slider.h"

namespace ScreenParts {
namespace {
// What a button's caption keeps clear of the button's sides and of its top and bottom.
constexpr Vec2 kCaptionInset{10, 4};
} // namespace

// Leaves anchor and pivot as addChild set them; callers that need others, such as
// QuotationLayout::fromTop, change them on the returned object.
SceneObject& place(SceneObject& parent, std::string name, Vec2 position, Vec2 size) {
    SceneObject& o = parent.addChild(std::move(name));
    o.position = {position.x, position.y, 0};
    o.size = size;
    return o;
}

// Copies the parent's size at the time of the call, so set the parent's size first.
SceneObject& fill(SceneObject& parent, std::string name) {
    return place(parent, std::move(name), {0, 0}, parent.size);
}

// The object gets its Image here, which is why callers can use get<Image>() on the result without
// a test.
SceneObject& box(SceneObject& parent, std::string name, Vec2 position, Vec2 size, Color color,
                 Image::Shape shape) {
    SceneObject& o = place(parent, std::move(name), position, size);
    auto& image = o.add<Image>();
    image.color = color;
    image.shape = shape;
    return o;
}

Label& text(SceneObject& parent, std::string name, std::string content, Vec2 position, Vec2 size,
            int fontSize, Color color, Label::Align align) {
    auto& label = place(parent, std::move(name), position, size).add<Label>();
    label.text = std::move(content);
    label.fontSize = fontSize;
    label.color = color;
    label.align = align;
    return label;
}

// A null onClick adds no listener, so the caller can add one later. An empty caption creates no
// "Text" child. A 240 by 70 button leaves its caption 220 by 62.
Button& button(SceneObject& parent, std::string name, std::string caption, Vec2 position, Vec2 size,
               Color color, std::function<void()> onClick, Color captionColor) {
    SceneObject& o = box(parent, std::move(name), position, size, color, Image::Shape::RoundedRectangle);
    auto& b = o.add<Button>();
    if (onClick) b.addListener(std::move(onClick));
    if (!caption.empty())
        text(o, "Text", std::move(caption), {0, 0},
             {size.x - 2 * kCaptionInset.x, size.y - 2 * kCaptionInset.y}, 26, captionColor)
            .bold = true;
    return b;
}

SelectionMark& underlineChoice(Button& button, std::function<bool()> chosen, Color line, Color chosenCaption,
                               Color otherCaption) {
    SceneObject& o = button.obj();
    // Placed from the button's height: at 80 high the centre is at -34, so the 6-high line ends 3
    // above the bottom edge.
    SceneObject& underline = box(o, "selec_marca", {0, -o.size.y / 2 + 6}, {o.size.x * 0.6f, 6}, line,
                                 Image::Shape::RoundedRectangle);
    // The line lies over the button and must not catch the touches meant for it.
    underline.get<Image>()->raycastTarget = false;
    auto& mark = o.add<SelectionMark>();
    mark.chosen = std::move(chosen);
    mark.mark = &underline;
    // A button without a caption has no "Text" child, and the mark's caption then stays as it was.
    if (SceneObject* caption = o.findChild("Text")) mark.caption = caption->get<Label>();
    mark.chosenColor = chosenCaption;
    mark.otherColor = otherCaption;
    // Runs once the condition, the underline and both colours are set, so the first look already
    // follows the current choice.
    mark.update();
    return mark;
}

// Gives an empty Sprite when the resource yields no picture, so callers must allow for null.
Sprite packagedSprite(const std::string& resource) {
    auto picture = ContentPictures::packaged(resource);
    return picture ? std::make_shared<const Texture>(std::move(*picture)) : Sprite();
}

// Reads the image anew at each call. Only an alpha of exactly 255 counts: 254 gives false, and so
// does an image that no longer exists.
std::function<bool()> opaqueTint(Image& image) {
    Ref<Image> ref(&image);
    return [ref] { return ref && ref->color.a == 255; };
}

namespace {
// A dimmed full-screen backdrop that catches every touch, a white panel and the sentence.
SceneObject& popupPanel(SceneObject& root) {
    root.size = {kCanvasWidth, kCanvasHeight};
    root.add<Image>().color = {0, 0, 0, 150};
    SceneObject& panel =
        box(root, "Panel", {0, 0}, {540, 360}, Color::white(), Image::Shape::RoundedRectangle);
    // Starts empty, to be filled with the message. It ends at -50 and the buttons begin at -85, so
    // a wrapped sentence stays clear of them.
    auto& sentence = text(panel, "txt_mensaje", "", {0, 50}, {480, 200}, 28, kNavy);
    sentence.wrap = true;
    return panel;
}
} // namespace

Template warningPopup() {
    return {"Mensaje", [](SceneObject& root) {
                auto& closer = root.add<DestruirMensaje>();
                SceneObject& panel = popupPanel(root);
                button(panel, "btn_cerrar", "Aceptar", {0, -120}, {240, 70}, kNavy,
                       bind(closer, &DestruirMensaje::cerrarmensaje));
            }};
}

// Both components have a method called cerrarmensaje: "Aceptar" runs the one of Actualizar,
// "Cancelar" the one of DestruirMensaje. Swapping the bindings would still compile.
Template updatePrompt() {
    return {"MensajeActualizar", [](SceneObject& root) {
                auto& closer = root.add<DestruirMensaje>();
                auto& accept = root.add<Actualizar>();
                SceneObject& panel = popupPanel(root);
                button(panel, "btn_aceptar", "Aceptar", {-130, -120}, {220, 70}, kNavy,
                       bind(accept, &Actualizar::cerrarmensaje));
                button(panel, "btn_cerrar", "Cancelar", {130, -120}, {220, 70}, kGrey,
                       bind(closer, &DestruirMensaje::cerrarmensaje), kNavy);
            }};
}

// Call it after the rest of the screen is built and root has its size: later children are drawn
// over earlier ones, and the loading screen copies that size.
LoadingBarScript& addScreenServices(SceneObject& root) {
    SceneObject& loading = fill(root, "LoadingScreen");
    auto& script = loading.add<LoadingBarScript>();
    SceneObject& background = box(loading, "bg_loading_screen", {0, 0}, root.size, kNavy);
    text(background, "txt_marca", "RODAVIA", {0, 200}, {600, 100}, 64, Color::white()).bold = true;
    SceneObject& bar = box(loading, "slider_progress_bar", {0, -120}, {480, 24}, {255, 255, 255, 60},
                           Image::Shape::RoundedRectangle);
    auto& slider = bar.add<Slider>();
    auto& status = text(loading, "text_loading", "", {0, -190}, {560, 90}, 26, Color::white());
    script.bg_loading_screen = &background;
    script.slider_progress_bar = &slider;
    script.text_loading = &status;
    // Only the three parts are hidden. The "LoadingScreen" object that carries the script stays
    // active, and the script holds pointers to show them.
    background.setActive(false);
    bar.setActive(false);
    status.obj().setActive(false);

    SceneObject& holder = fill(root, "Mensajes");
    holder.tag = "mensaje";
    holder.add<MensajeAdvertencia>().mensaje = warningPopup();
    return script;
}
// The check replaces an earlier one, but the refusal handler is appended, so a second call on the
// same field would show each warning twice.
void numberInput(InputField& field, std::function<std::string(std::string_view)> check) {
    field.contentType = InputField::ContentType::Decimal;
    field.check = std::move(check);
    field.onRefused.push_back([](const std::string& why) { MensajeAdvertencia::show(why); });
}
} // namespace ScreenParts
