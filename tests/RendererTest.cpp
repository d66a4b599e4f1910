/*
 * Draws scenes and whole screens without a window and checks the result by reading single pixels
 * or counting those that differ from a background. Most tests add objects to a small test screen,
 * call draw() and sample points taken from worldRect(); a change to the scene reaches the frame
 * only with the next draw(). Points are in canvas units with y up, and pixelAt() turns them into
 * rows counted from the top. The later tests take the script driver's "shot" path instead, inside
 * the test or in the real program, and decode the PNG it writes.
 */
#include "platform/renderer/Renderer.h"
#include "catalogue/DestruirMensaje.h"
#include "platform/controls/Button.h"
#include "platform/controls/Dropdown.h"
#include "platform/controls/Image.h"
#include "platform/controls/InputField.h"
#include "platform/controls/Label.h"
#include "platform/controls/ScrollView.h"
#include "platform/core/Files.h"
#include "platform/drivers/ScriptDriver.h"
#include "platform/engine/Engine.h"
#include "platform/pictures/ImageDecoder.h"
#include "platform/pictures/PictureCache.h"
#include "screens/ScreenParts.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace {
// Deliberately not pure white: white controls must stand out from the page, and the tests count
// whatever is not this exact colour as ink.
constexpr Color kPage{240, 240, 240, 255};
constexpr Color kButton{0, 90, 200, 255};

// The pixel of a frame at a point of the canvas (units, y up).
Color pixelAt(const Texture& f, float x, float y) {
    // Scales units to the frame's size, so x 320 of 640 is column 320 in a 640 wide frame and 160
    // in one of 320. The point must lie on the canvas.
    const int px = static_cast<int>(x * static_cast<float>(f.width) / kCanvasWidth);
    // Row 0 is the top, so y is turned over: y 268 on the 1136 high canvas is row 868. A y of
    // exactly 0 would give the row after the last, so y must be above 0.
    const int py = static_cast<int>((kCanvasHeight - y) * static_cast<float>(f.height) / kCanvasHeight);
    const auto* p =
        &f.rgba[(static_cast<size_t>(py) * static_cast<size_t>(f.width) + static_cast<size_t>(px)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// How many pixels of a rectangle (units) differ from a colour.
int pixelsOtherThan(const Texture& f, const Rect& r, Color c) {
    // Samples once per unit, which equals once per pixel only when the frame has the canvas's
    // size. An empty rectangle gives 0.
    int count = 0;
    for (float y = r.y; y < r.y + r.height; y += 1)
        for (float x = r.x; x < r.x + r.width; x += 1)
            count += pixelAt(f, x, y) == c ? 0 : 1;
    return count;
}

std::filesystem::path tempFolder(const std::string& name) {
    // The process id keeps test programs running at the same time out of each other's files. Only
    // the path is made here, not the folder.
    return std::filesystem::temp_directory_path() / ("rodavia-" + name + "-" + std::to_string(::getpid()));
}

SceneObject& place(SceneObject& parent, const char* name, Vec2 at, Vec2 size) {
    SceneObject& o = parent.addChild(name);
    // The offset is from the parent's centre to the object's own centre unless a test changes
    // anchor or pivot: {0, -300} on the 640 x 1136 root is the point (320, 268).
    o.position = {at.x, at.y, 0};
    o.size = size;
    return o;
}

Image& paint(SceneObject& o, Color color, Image::Shape shape = Image::Shape::Rectangle) {
    auto& image = o.add<Image>();
    image.color = color;
    image.shape = shape;
    return image;
}

// A page background, a title, a button with its caption, a password field, a drop-down.
void testScreen(SceneObject& root) {
    // Comes first because later siblings are drawn over earlier ones; added last, it would hide
    // the other controls.
    paint(place(root, "fondo", {0, 0}, {kCanvasWidth, kCanvasHeight}), kPage);
    auto& title = place(root, "titulo", {0, 400}, {560, 120}).add<Label>();
    // The tag's d71920 is 215, 25, 32 in decimal, the colour the screenshot test counts in the
    // title.
    title.text = "Selecciona tu <color='#d71920'>país</color> y <b>ingresa</b>";
    title.fontSize = 40;
    title.align = Label::Align::Center;
    SceneObject& button = place(root, "btn_logear", {0, -200}, {300, 80});
    paint(button, kButton, Image::Shape::RoundedRectangle);
    button.add<Button>();
    auto& caption = place(button, "texto", {0, 0}, {300, 80}).add<Label>();
    caption.text = "Ingresar";
    caption.color = Color::white();
    caption.align = Label::Align::Center;
    SceneObject& field = place(root, "InputField_password", {0, 0}, {400, 70});
    paint(field, Color::white());
    auto& input = field.add<InputField>();
    input.contentType = InputField::ContentType::Password;
    // Seven letters, hence the seven dots the screenshot test allows for.
    input.setText("secreta");
    SceneObject& list = place(root, "DropDown_paises", {0, 200}, {400, 70});
    paint(list, Color::white());
    // Options count from 0, so "Chile" is option 1 and "Perú" option 2 in the list test.
    list.add<Dropdown>().addOptions({"*País", "Chile", "Perú"});
}

class RendererTest : public ::testing::Test {
protected:
    // Opens the screen and steps one frame but draws nothing; a test must call draw() before it
    // reads pixels.
    RendererTest() {
        engine_.registerScreen("Prueba", testScreen);
        engine_.openFirstScreen("Prueba");
        engine_.step();
    }
    Color at(float x, float y) const { return pixelAt(renderer_.frame(), x, y); }
    // The leading :: is needed: inside the class the plain name finds this member, not the free
    // function.
    int pixelsOtherThan(const Rect& r, Color c) const { return ::pixelsOtherThan(renderer_.frame(), r, c); }
    Rect rectOf(const char* name) const { return engine_.find(name)->worldRect(); }

    Engine engine_{Engine::Clock::Virtual};
    // Made without a size it draws 640 x 1136, one pixel per unit, which the exact positions in
    // these tests count on.
    Renderer renderer_;
};
} // namespace

TEST_F(RendererTest, ScreenshotIsACanvasSizedPngOfTheControls) {
    const auto folder = tempFolder("shot");
    const std::string file = (folder / "prueba.png").string();
    renderer_.draw(engine_);
    ASSERT_TRUE(renderer_.writePng(file));
    const auto bytes = Files::readBytes(file);
    ASSERT_TRUE(bytes);
    const auto shot = ImageDecoder::decode(*bytes);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 640);
    EXPECT_EQ(shot->height, 1136);
    std::filesystem::remove_all(folder);

    const Rect button = rectOf("btn_logear");
    // The button spans x 170 to 470 around y 368, so this reads (190, 368). At half height the
    // rounded corners are out of the way.
    EXPECT_EQ(at(button.x + 20, button.y + button.height / 2), kButton); // left of the caption
    EXPECT_EQ(at(button.x - 5, button.y + button.height / 2), kPage);
    // The white caption is drawn on the button, the title's red and black runs on the page.
    EXPECT_GT(pixelsOtherThan({button.x + 80, button.y + 10, 140, 60}, kButton), 100);
    const Rect title = rectOf("titulo");
    EXPECT_GT(pixelsOtherThan(title, kPage), 500);
    int red = 0;
    for (float y = title.y; y < title.y + title.height; ++y)
        for (float x = title.x; x < title.x + title.width; ++x)
            red += at(x, y) == Color{215, 25, 32, 255} ? 1 : 0;
    // Only pixels fully covered by a letter have the exact red; its soft edges are mixed with the
    // page, so the bound is far below the area of the word.
    EXPECT_GT(red, 50);
    // The password shows as dots, not as its letters: seven dots leave most of the field white.
    const Rect field = rectOf("InputField_password");
    const int ink = pixelsOtherThan(field, Color::white());
    EXPECT_GT(ink, 50);
    // The field has 400 x 70 = 28000 samples, so the dots may take up less than a fourteenth of
    // it.
    EXPECT_LT(ink, 2000);
}

TEST_F(RendererTest, ButtonThatCannotBePressedIsGreyed) {
    engine_.find("btn_logear")->get<Button>()->interactable = false;
    renderer_.draw(engine_);
    const Rect button = rectOf("btn_logear");
    const Color greyed = at(button.x + 20, button.y + button.height / 2);
    EXPECT_NE(greyed, kButton);
    // The button's red is 0 and the page's is 240, so a half see-through button comes out near
    // 120.
    EXPECT_GT(greyed.r, kButton.r); // half see-through over the light page
}

TEST_F(RendererTest, ShownPopupCoversTheScreen) {
    SceneObject& holder = place(engine_.root(), "holder", {0, 0}, {kCanvasWidth, kCanvasHeight});
    holder.tag = "mensaje";
    SceneObject& popup = place(holder, "popup", {0, 0}, {kCanvasWidth, kCanvasHeight});
    paint(popup, {0, 0, 0, 255});
    SceneObject& panel = place(popup, "panel", {0, 0}, {500, 300});
    paint(panel, Color::white(), Image::Shape::RoundedRectangle);
    place(panel, "texto", {0, 0}, {460, 260}).add<Label>().text =
        "Debes seleccionar un país para poder continuar.";
    renderer_.draw(engine_);
    const Rect button = rectOf("btn_logear");
    // The same point that shows the button's blue without a popup, so black here means the popup
    // was drawn above it.
    EXPECT_EQ(at(button.x + 20, button.y + button.height / 2), (Color{0, 0, 0, 255}));
    EXPECT_EQ(at(5, 5), (Color{0, 0, 0, 255}));
    EXPECT_EQ(at(kCanvasWidth - 5, kCanvasHeight - 5), (Color{0, 0, 0, 255}));
    EXPECT_GT(pixelsOtherThan(panel.worldRect(), Color::white()), 200); // the popup's sentence

    // Hiding the popup takes its panel and text off the screen with it, though the objects stay in
    // the tree.
    popup.setActive(false);
    renderer_.draw(engine_);
    EXPECT_EQ(at(button.x + 20, button.y + button.height / 2), kButton);
}

TEST_F(RendererTest, OpenDropDownListIsDrawnOverEverything) {
    SceneObject& list = *engine_.find("DropDown_paises");
    auto& dropdown = *list.get<Dropdown>();
    // Something drawn later in the tree lies where the list opens.
    SceneObject& cover = place(engine_.root(), "encima", {0, 60}, {640, 200});
    paint(cover, {20, 120, 20, 255});
    renderer_.draw(engine_);
    // The rectangle can be worked out while the list is closed, which lets the same point be read
    // before and after opening. It lies near the right end, clear of the option's text.
    const Rect second = Renderer::optionRect(list, dropdown, 1);
    EXPECT_EQ(at(second.x + second.width - 10, second.y + second.height / 2), (Color{20, 120, 20, 255}));

    dropdown.expanded = true;
    renderer_.draw(engine_);
    EXPECT_EQ(at(second.x + second.width - 10, second.y + second.height / 2), Color::white());
    EXPECT_GT(pixelsOtherThan(second, Color::white()), 50); // "Chile"
    const Rect last = Renderer::optionRect(list, dropdown, 2);
    // With y up, a lower y is further down the screen.
    EXPECT_LT(last.y, second.y); // options run downwards in their order
}

TEST_F(RendererTest, ScrollViewClipsItsContent) {
    SceneObject& view = place(engine_.root(), "scroll", {0, 0}, {400, 200});
    auto& scroll = view.add<ScrollView>();
    SceneObject& content = place(view, "content", {0, 0}, {400, 600});
    // Hangs the content by its top from the view's top: the view covers y 468 to 668 and the
    // content 68 to 668, so 400 units stick out below.
    content.anchor = {0.5f, 1};
    content.pivot = {0.5f, 1};
    scroll.content = &content;
    constexpr Color kCard{200, 30, 160, 255};
    paint(place(content, "card", {0, 0}, {400, 600}), kCard);
    renderer_.draw(engine_);
    const Rect r = view.worldRect();
    EXPECT_EQ(at(r.x + 10, r.y + 10), kCard);
    EXPECT_EQ(at(r.x + 10, r.y - 10), kPage); // the content's lower part is cut off
    // 400 is the whole way, 600 - 200. The content now ends at the view's bottom and sticks out
    // above, so the page just over the view tests the upper clip.
    scroll.scrollBy(0, 400);
    renderer_.draw(engine_);
    EXPECT_EQ(at(r.x + 10, r.y + r.height + 10), kPage);
    EXPECT_EQ(at(r.x + 10, r.y + r.height - 10), kCard);
}

TEST_F(RendererTest, ScrollViewShowsTheDescendersOfALabelJustOutsideIt) {
    // The label's box ends a unit above the view, but its line's leading (drawn with it) and the
    // descenders in it reach into the view.
    SceneObject& view = place(engine_.root(), "scroll", {0, -420}, {400, 200});
    auto& scroll = view.add<ScrollView>();
    SceneObject& content = place(view, "content", {0, 0}, {400, 600});
    content.anchor = content.pivot = {0.5f, 1};
    scroll.content = &content;
    SceneObject& above = place(content, "encima", {0, 1}, {400, 40});
    // Anchored to the content's top with the pivot at its own bottom, and raised by 1: the view
    // ends at y 248 and the label's box covers 249 to 289.
    above.anchor = {0.5f, 1};
    above.pivot = {0.5f, 0};
    auto& label = above.add<Label>();
    label.text = "gggggggggg";
    label.fontSize = 40;
    renderer_.draw(engine_);
    const Rect r = view.worldRect();
    // A height of 3.5 takes in y 245, 246, 247 and 248; the last is the row right under the view's
    // top edge.
    EXPECT_GT(pixelsOtherThan({r.x, r.y + r.height - 3, r.width, 3.5f}, kPage), 0);
    // Starts at 249, the first row outside the view, where the label's own box lies; a single
    // unclipped letter would be counted here.
    EXPECT_EQ(pixelsOtherThan({r.x, r.y + r.height + 1, r.width, 40}, kPage), 0); // the view clips it
}

TEST_F(RendererTest, PicturesAreScaledTintedAndTurned) {
    auto texture = std::make_shared<Texture>();
    texture->width = 2;
    texture->height = 1;
    texture->rgba = {255, 0, 0, 255, 0, 0, 255, 255}; // red | blue
    SceneObject& bar = place(engine_.root(), "barra", {0, -300}, {400, 40});
    auto& image = paint(bar, Color::white());
    image.sprite = texture;
    renderer_.draw(engine_);
    // The bar runs from x 120 to 520 and mixes red into blue only between the texel centres at 220
    // and 420, so points near the ends keep the pure colours.
    EXPECT_EQ(at(130, 268), (Color{255, 0, 0, 255}));
    EXPECT_EQ(at(510, 268), (Color{0, 0, 255, 255}));

    image.color = {255, 255, 255, 128};
    renderer_.draw(engine_);
    const Color half = at(130, 268);
    // Alpha 128 over the page: red is about 255 x 0.5 + 240 x 0.5 = 248, and green, 0 in the
    // picture, keeps half of 240.
    EXPECT_NEAR(half.r, 248, 2);
    EXPECT_NEAR(half.g, 120, 2);

    image.color = Color::white();
    bar.rotation.z = 90; // counter-clockwise: the left (red) end now points down
    renderer_.draw(engine_);
    // The bar turns about its centre (320, 268), so the points 190 to its left and right move to
    // 190 below and above, and the old left end shows the page again.
    EXPECT_EQ(at(320, 268 - 190), (Color{255, 0, 0, 255}));
    EXPECT_EQ(at(320, 268 + 190), (Color{0, 0, 255, 255}));
    EXPECT_EQ(at(130, 268), kPage);
}

TEST_F(RendererTest, ModelsTurnedAboutYOrXAreDrawnForeshortened) {
    // A 400 x 200 model turned 60 degrees about y shows its face at cos 60 and its depth (a third)
    // at sin 60: 400 x (0.5 + 0.289) = 315 wide, around its pivot; a picture inside it narrows
    // towards the same pivot. About x it shrinks in height the same way.
    SceneObject& model = place(engine_.root(), "modelo", {0, -300}, {400, 200});
    paint(model, kButton);
    SceneObject& band = place(model, "banda", {150, 0}, {100, 20});
    paint(band, Color::white());
    model.rotation.y = -60;
    renderer_.draw(engine_);
    // The half width is now 158, so 150 from the pivot is still on the model and 165 is past it.
    EXPECT_EQ(at(320 - 150, 268), kButton);
    // 30 above the middle clears the band, which is only 10 high on either side.
    EXPECT_EQ(at(320 + 150, 268 + 30), kButton);
    EXPECT_EQ(at(320 - 165, 268), kPage);
    EXPECT_EQ(at(320 + 165, 268), kPage);
    EXPECT_EQ(at(320 + 118, 268), Color::white()); // the band's centre: 150 x 0.789
    EXPECT_EQ(at(320 + 150 + 40, 268 - 50), kPage);

    // Sets all three angles, which also takes back the turn about y, so the model has its full
    // width again.
    model.rotation = {90, 0, 0};
    renderer_.draw(engine_);
    // Face on edge, cos 90 = 0, so only the depth is left: 200 / 3 = 67 high, 33 either side of
    // the pivot. 30 is inside, 40 outside.
    EXPECT_EQ(at(320 - 190, 268 + 30), kButton);
    EXPECT_EQ(at(320 - 190, 268 + 40), kPage); // 200 high x 1/3
}

TEST_F(RendererTest, LabelIsDrawnWithinItsPreferredHeight) {
    SceneObject& box = place(engine_.root(), "parrafo", {0, -400}, {300, 10});
    auto& label = box.add<Label>();
    label.text = "Una frase larga que ocupa varias líneas cuando se ajusta al ancho";
    label.valign = Label::VAlign::Top;
    // The height depends on how the text wraps, so the box needs its width of 300 before this
    // call. The box grows both ways from its centre, hence worldRect() is read afterwards.
    box.size.y = label.preferredHeight();
    // Makes sure the sentence really wrapped; a single line would make the checks below prove
    // little.
    ASSERT_GT(box.size.y, 3 * 24.0f);
    renderer_.draw(engine_);
    const Rect r = box.worldRect();
    EXPECT_GT(pixelsOtherThan(r, kPage), 500);
    EXPECT_EQ(pixelsOtherThan({r.x, r.y - 30, r.width, 30}, kPage), 0); // nothing below the last line
    EXPECT_EQ(pixelsOtherThan({r.x, r.y + r.height, r.width, 30}, kPage), 0);
}

// The start screen as the headless driver's "shot" draws it. Without a content server the
// country list fails and its warning popup is shown first.
TEST(StartScreenShot, PopupCoversTheScreenThenTheLoginControlsShowWhereTheLayoutPutsThem) {
    TestApp app;
    app.start();
    ASSERT_TRUE(app.driver->untilPopup("No hay conexión o hubo un error para descargar el contenido!", 10));
    Renderer renderer;
    renderer.draw(*app.engine);
    // A reference into the renderer, which the next draw overwrites: whatever is checked on the
    // popup's frame must come before the shot further down.
    const Texture& popped = renderer.frame();
    const Rect button = app.engine->find("btn_logear")->worldRect();
    // Copied while the popup still exists, as it is removed below.
    const Rect panel = app.engine->find("Panel")->worldRect();
    // The dimmed backdrop lies over the whole screen; the panel carries the sentence.
    const Color dimmedNavy = pixelAt(popped, 10, 10);
    // Less blue than the plain navy means the backdrop darkens the corner of the screen.
    EXPECT_LT(dimmedNavy.b, ScreenParts::kNavy.b);
    EXPECT_NE(pixelAt(popped, button.x + 10, button.y + 10), ScreenParts::kYellow);
    EXPECT_GT(pixelsOtherThan(popped, panel, Color::white()), 1000);

    DestruirMensaje::removeAllPopups();
    app.frames(1);
    // The driver's "shot" command calls this hook to draw and save, and its answer becomes the
    // command's result.
    app.driver->shot = [&](const std::string& file) {
        renderer.draw(*app.engine);
        return renderer.writePng(file);
    };
    const auto folder = tempFolder("start");
    const std::string file = (folder / "LoadJSON.png").string();
    ASSERT_TRUE(app.driver->execute("shot " + file).ok);
    const auto bytes = Files::readBytes(file);
    // The bytes are in memory by now, so the folder goes before the checks that could end the test
    // early.
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(bytes);
    const auto shot = ImageDecoder::decode(*bytes);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width, 640);
    ASSERT_EQ(shot->height, 1136);

    EXPECT_EQ(pixelAt(*shot, 10, 10), ScreenParts::kNavy);
    EXPECT_EQ(pixelAt(*shot, button.x + 12, button.y + button.height / 2), ScreenParts::kYellow);
    EXPECT_EQ(pixelAt(*shot, button.x + button.width - 12, button.y + button.height / 2),
              ScreenParts::kYellow);
    EXPECT_GT(pixelsOtherThan(*shot, {button.x + 150, button.y + 10, button.width - 300, button.height - 20},
                              ScreenParts::kYellow),
              100); // "Ingresar"
    for (const char* name :
         {"InputField_email", "InputField_password", "txt_pais", "txt_email", "txt_titulo"}) {
        const Rect r = app.engine->find(name)->worldRect();
        // Each control is measured against its own background, read just inside its corner, since
        // fields and plain texts lie on different colours.
        const Color ground = pixelAt(*shot, r.x + 3, r.y + 3);
        EXPECT_GT(pixelsOtherThan(*shot, r, ground), 100) << name; // its text or placeholder
    }
    const Rect countries = app.engine->find("DropDown_paises")->worldRect();
    EXPECT_NE(pixelAt(*shot, countries.x + 1, countries.y + countries.height / 2),
              Color::white()); // its frame
}

// The program itself: `rodavia --headless` answers "shot FILE" with a PNG of the canvas.
TEST(StartScreenShot, HeadlessProgramWritesTheShot) {
    const auto folder = tempFolder("program");
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "inicio.png").string();
    // The storage is placed in the temporary folder, so it is deleted along with it.
    // RODAVIA_BIN_DIR must be a string literal, as it is joined to its neighbours at compile time.
    const std::string command =
        "cd " + folder.string() + " && RODAVIA_STORAGE=" + folder.string() +
        "/storage RODAVIA_SERVER=https://127.0.0.1:9 RODAVIA_SERVER_MEXICO=https://127.0.0.1:9 "
        "RODAVIA_LOG_QUIET=1 " RODAVIA_BIN_DIR "/rodavia --headless 2>/dev/null";
    FILE* driver = popen(command.c_str(), "w");
    ASSERT_NE(driver, nullptr);
    // Five frames run first so that the screen is up when the shot is taken.
    std::fputs(("frames 5\nshot " + file + "\n").c_str(), driver);
    // Closing the pipe ends the program's input and waits for it to exit, so the PNG must not be
    // read before this. A result of 0 means it ended normally.
    EXPECT_EQ(pclose(driver), 0);
    const auto bytes = Files::readBytes(file);
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(bytes);
    const auto shot = ImageDecoder::decode(*bytes);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 640);
    EXPECT_EQ(shot->height, 1136);
}

// A picture whose pixels are not there when the shot draws it (beyond the memory cap, or given
// back) is asked for by that draw and shows in the window's next frame; the shot shows it too.
TEST(SettledShot, ShowsThePicturesItsDrawAskedFor) {
    constexpr Color kTread{30, 140, 60, 255};
    const auto folder = tempFolder("settled-shot");
    std::filesystem::create_directories(folder);
    Texture solid{"", 16, 16, {}};
    for (int i = 0; i < 16 * 16; ++i)
        solid.rgba.insert(solid.rgba.end(), {kTread.r, kTread.g, kTread.b, kTread.a});
    ASSERT_TRUE(Files::writeBytes((folder / "llanta.png").string(), ImageDecoder::encodePng(solid)));
    // The cache is shared by the whole test program, so it is emptied before the test and again
    // after it.
    PictureCache::reset();
    PictureCache::setSettled(true);
    PictureCache::setMemoryCap(0); // nothing is decoded ahead
    const Sprite picture = PictureCache::request((folder / "llanta.png").string(), "llanta");
    ASSERT_TRUE(picture);

    Engine engine(Engine::Clock::Virtual);
    engine.registerScreen("Prueba", [&](SceneObject& root) {
        paint(place(root, "fondo", {0, 0}, {kCanvasWidth, kCanvasHeight}), kPage);
        paint(place(root, "img_llanta", {0, 0}, {200, 200}), Color::white()).sprite = picture;
    });
    engine.openFirstScreen("Prueba");
    engine.step();
    // Shows that the pixels are missing before the shot; if they were already there, the test
    // would pass without trying anything.
    EXPECT_FALSE(PictureCache::ready(*picture));
    ScriptDriver driver(engine);
    Renderer renderer;
    driver.shot = [&](const std::string& file) {
        renderer.draw(engine);
        return renderer.writePng(file);
    };
    const std::string file = (folder / "shot.png").string();
    ASSERT_TRUE(driver.execute("shot " + file).ok);
    const auto bytes = Files::readBytes(file);
    std::filesystem::remove_all(folder);
    // Runs before the ASSERTs below, which could leave the test early and pass the cap of 0 on to
    // later tests.
    PictureCache::reset();
    PictureCache::setMemoryCap(64u * 1024 * 1024);
    ASSERT_TRUE(bytes);
    const auto shot = ImageDecoder::decode(*bytes);
    ASSERT_TRUE(shot);
    const Rect shown = engine.find("img_llanta")->worldRect();
    // The centre of the 200 x 200 picture. It is one solid colour with a white tint, so enlarging
    // it from 16 x 16 changes nothing.
    EXPECT_EQ(pixelAt(*shot, shown.x + 100, shown.y + 100), kTread);
}

TEST_F(RendererTest, LabelTextIsDrawnWhereItsLayoutPutsItAndNeverPastItsBox) {
    auto inkRight = [&](const Rect& area) {
        // Stays at -1 when the area holds no ink.
        float right = -1;
        for (float y = area.y; y < area.y + area.height; ++y)
            for (float x = area.x; x < area.x + area.width; ++x)
                if (at(x, y) != kPage) right = std::max(right, x);
        return right;
    };
    SceneObject& kerned = place(engine_.root(), "kerned", {0, -300}, {600, 60});
    auto& pairs = kerned.add<Label>();
    // Nine pairs that kerning pulls together: drawing without it while measuring with it would add
    // up the gap nine times and exceed the tolerance of 4.
    pairs.text = "AVAVAVAVAV";
    pairs.fontSize = 40;
    SceneObject& narrow = place(engine_.root(), "narrow", {0, -420}, {160, 40});
    auto& caption = narrow.add<Label>();
    caption.text = "Generar ficha técnica";
    caption.wrap = false;
    renderer_.draw(engine_);

    const Rect k = kerned.worldRect();
    const float measured = TextLayout::measure(pairs.text, 40, false);
    EXPECT_NEAR(inkRight({k.x, k.y, k.width, k.height}) - k.x, measured, 4);
    const Rect n = narrow.worldRect();
    // Has to be checked as well, because a label that drew nothing gives -1 and would pass the
    // next line.
    EXPECT_GT(pixelsOtherThan(n, kPage), 100);
    // Searches 100 units beyond the box, so text running out of it on the right is found.
    EXPECT_LE(inkRight({n.x, n.y, n.width + 100, n.height}), n.x + n.width);
}

TEST_F(RendererTest, PlainDropDownShowsItsEdgeAndItsPlaceholderUntilFilled) {
    // A white drop-down on a white panel: its edge shows; with no options its placeholder is greyed.
    SceneObject& panel = place(engine_.root(), "panel", {0, -350}, {600, 200});
    paint(panel, Color::white());
    SceneObject& list = place(panel, "DropDown_producto", {0, 0}, {500, 60});
    paint(list, Color::white(), Image::Shape::RoundedRectangle);
    auto& dropdown = list.add<Dropdown>();
    dropdown.placeholder = "*NOMBRE DEL PRODUCTO";
    renderer_.draw(engine_);
    const Rect r = list.worldRect();
    // The list's bottom edge is at y 188, and the half unit picks the row just inside it; y 188
    // itself would read the panel below.
    EXPECT_NE(at(r.x + r.width / 2, r.y + 0.5f), Color::white());
    EXPECT_EQ(at(r.x + r.width / 2, r.y - 5), Color::white());
    // Keeps 10 and 5 units away from the sides so that the edge does not count as text.
    EXPECT_GT(pixelsOtherThan({r.x + 10, r.y + 5, r.width / 2, r.height - 10}, Color::white()), 100);

    dropdown.addOptions({"Carga VN"});
    renderer_.draw(engine_);
    EXPECT_GT(pixelsOtherThan({r.x + 10, r.y + 5, r.width / 2, r.height - 10}, Color::white()), 50);
    // The pixel count cannot tell the placeholder from an option, so the caption is compared too:
    // the first option added becomes the choice shown.
    EXPECT_EQ(dropdown.captionText(), "Carga VN");
}
