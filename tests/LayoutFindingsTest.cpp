// The layout check on small screens built for each fault it must find, and for what it must let be.
#include "platform/controls/Button.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/ScrollView.h"
#include "platform/engine/Engine.h"
#include "support/LayoutCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {
using Texts = std::vector<std::string>;

// The cases count positions from the parent's centre, with y upwards. Among siblings a later one
// lies over an earlier one, so the order of calls in a case decides which control covers which.
SceneObject& place(SceneObject& parent, const char* name, Vec2 at, Vec2 size) {
    SceneObject& o = parent.addChild(name);
    o.position = {at.x, at.y, 0};
    o.size = size;
    return o;
}

SceneObject& picture(SceneObject& parent, const char* name, Vec2 at, Vec2 size,
                     Color color = Color::white()) {
    SceneObject& o = place(parent, name, at, size);
    o.add<Image>().color = color;
    return o;
}

// The caption must not be null; an empty one gives no label. The label's box is the button's own
// size unless captionSize has a positive width, and its text doesn't wrap, so a long caption has
// to run over, shrink or be cut.
SceneObject& button(SceneObject& parent, const char* name, Vec2 at, Vec2 size, const char* caption = "",
                    Vec2 captionSize = {}) {
    SceneObject& o = picture(parent, name, at, size);
    o.add<Button>();
    if (*caption) {
        auto& label = place(o, "Text", {0, 0}, captionSize.x > 0 ? captionSize : size).add<Label>();
        label.text = caption;
        label.wrap = false;
        label.align = Label::Align::Center;
    }
    return o;
}

// A scroll view of 600 x 400 at the canvas centre whose content is 600 x 1200, from its top.
SceneObject& scrollContent(SceneObject& root) {
    SceneObject& view = place(root, "Scroll", {0, 0}, {600, 400});
    auto& scroll = view.add<ScrollView>();
    SceneObject& content = place(view, "Contenido", {0, 0}, {600, 1200});
    // Anchor and pivot at the top middle hang the content from the view's top edge: it spans y 200
    // to -1000, of which the view shows 200 to -200, leaving 800 units to scroll.
    content.anchor = content.pivot = {0.5f, 1};
    scroll.content = &content;
    return content;
}

Texts findingsOn(const std::function<void(SceneObject&)>& build) {
    Engine engine(Engine::Clock::Virtual);
    engine.registerScreen("Prueba", [&](SceneObject& root) { build(root); });
    engine.openFirstScreen("Prueba");
    engine.step();
    return layoutFindings(engine);
}
} // namespace

TEST(LayoutFindings, FindWhatAFingerCannotReachOrAnEyeCannotRead) {
    struct Case {
        const char* what;
        std::function<void(SceneObject&)> build;
        // Compared as a whole list, so the order counts and an unexpected finding fails just as a
        // missing one does.
        Texts findings;
    };
    const Case cases[] = {
        {"a button on the canvas with a caption that fits",
         [](SceneObject& root) {
             button(root, "btn_ok", {0, 0}, {300, 80}, "Aceptar");
         },
         {}},
        {"a button half below the canvas edge",
         [](SceneObject& root) {
             // The canvas is 1136 units high, so its lower edge is at -568; the button spans -600
             // to -520, which leaves 32 of its 80 units outside.
             button(root, "btn_bajo", {0, -560}, {300, 80});
         },
         {"btn_bajo off screen"}},
        {"a button under a picture that catches the press",
         [](SceneObject& root) {
             // The picture covers x -50 to 150 of the button, its centre included. It is half
             // transparent, so the button still shows through and looks as if it could be pressed.
             button(root, "btn_tapado", {0, 0}, {300, 80});
             picture(root, "foto", {100, 0}, {300, 300}, {255, 255, 255, 128});
         },
         {"btn_tapado covered by foto"}},
        {"a button under another button",
         [](SceneObject& root) {
             button(root, "btn_abajo", {0, 0}, {300, 80});
             button(root, "btn_encima", {0, 20}, {300, 80});
         },
         {"btn_abajo covered by btn_encima"}},
        {"a button under a popup's dimmed backdrop, and the popup's own button",
         [](SceneObject& root) {
             button(root, "btn_fondo", {0, 0}, {300, 80});
             SceneObject& popup =
                 picture(root, "Mensaje", {0, 0}, {kCanvasWidth, kCanvasHeight}, {0, 0, 0, 150});
             button(popup, "btn_cerrar", {0, 0}, {240, 70}, "Aceptar");
         },
         {}},
        // A translucent overlay as wide as the canvas is a modal backdrop from nine tenths of the
        // canvas's height (1022.4 units) up; a lower one is a picture over the button.
        {"a button under a translucent overlay just taller than nine tenths of the canvas",
         [](SceneObject& root) {
             button(root, "btn_fondo", {0, 0}, {300, 80});
             picture(root, "Sombra", {0, 0}, {kCanvasWidth, 1030}, {0, 0, 0, 150});
         },
         {}},
        {"a button under a translucent overlay just lower than nine tenths of the canvas",
         [](SceneObject& root) {
             button(root, "btn_fondo", {0, 0}, {300, 80});
             picture(root, "Sombra", {0, 0}, {kCanvasWidth, 1015}, {0, 0, 0, 150});
         },
         {"btn_fondo covered by Sombra"}},
        {"a button hidden whole under an opaque panel",
         [](SceneObject& root) {
             // The opaque panel hides the button entirely, so no one sees anything to press and no
             // finding is due, unlike under the half-transparent foto.
             button(root, "btn_resultado", {0, 0}, {300, 80});
             picture(root, "Filtros", {0, 0}, {600, 400});
         },
         {}},
        {"a caption wider than its button",
         [](SceneObject& root) {
             // The label's box is 320 wide in a button of 100, so the text has room to keep its
             // size and runs out over the button's sides.
             button(root, "btn_corto", {0, 0}, {100, 60}, "Medida compatible", {320, 60});
         },
         {"Text text past its box"}},
        {"a caption in a box too low for one line",
         [](SceneObject& root) {
             button(root, "btn_bajito", {0, 0}, {300, 8}, "Aceptar");
         },
         {"Text text past its box"}},
        {"a caption that fills its button to the side edges",
         [](SceneObject& root) {
             Label* caption = button(root, "btn_lleno", {0, 0}, {120, 60}, "Aurora Touring")
                                  .findChild("Text")
                                  ->get<Label>();
             caption->fontSize = 20;
         },
         {"Text text at the edge of btn_lleno"}},
        {"a caption too long for its button even at its smallest size",
         [](SceneObject& root) {
             // The same caption as in btn_corto, but its box is the button's own 100 units, so the
             // text shrinks as far as it may and the rest is cut, which gives two findings.
             button(root, "btn_largo", {0, 0}, {100, 60}, "Medida compatible");
         },
         {"Text text at the edge of btn_largo", "Text text cut"}},
        {"a text that runs under a control beside it, and one on a panel over a control",
         [](SceneObject& root) {
             // The phrase's box spans x -190 to 110 and toggle starts at 95, so they share 15
             // units. The panel's title lies over btn_tarjeta too, but the panel between them
             // hides that button, so it gives no finding.
             auto& phrase = place(root, "txt_frase", {-40, 300}, {300, 36}).add<Label>();
             phrase.text = "Resistencia para el trabajo diario en la ciudad";
             phrase.fontSize = 18;
             button(root, "toggle", {130, 300}, {70, 60});
             button(root, "btn_tarjeta", {0, -200}, {300, 200});
             SceneObject& panel = picture(root, "Filtros", {0, -200}, {600, 400});
             auto& title = place(panel, "txt_titulo", {0, 0}, {400, 40}).add<Label>();
             title.text = "Filtros de búsqueda";
         },
         {"txt_frase text crosses toggle"}},
        {"a caption beside its tile",
         [](SceneObject& root) {
             SceneObject& tile = button(root, "btn_tile", {0, 0}, {200, 150});
             // The tile ends at y -75 and the caption's box begins at -77, so a caption wholly
             // below its own button must not count as text at that button's edge.
             auto& caption = place(tile, "txt", {0, -92}, {300, 30}).add<Label>();
             caption.text = "Selector de llantas";
             caption.fontSize = 20;
         },
         {}},
        {"scroll content that scrolling brings into view",
         [](SceneObject& root) {
             button(scrollContent(root), "btn_fin", {0, -500}, {300, 80});
         },
         {}},
        {"scroll content above the content's top and beside the viewport",
         [](SceneObject& root) {
             SceneObject& content = scrollContent(root);
             // btn_arriba spans 600 to 680 above the content's centre, and the content ends at
             // 600, so no scrolling reaches it. btn_lado runs to x 400, past the view's side at
             // 300, and the content is no wider than the view, so there is nothing to scroll
             // sideways.
             button(content, "btn_arriba", {0, 640}, {300, 80});
             button(content, "btn_lado", {250, 0}, {300, 80});
         },
         {"btn_arriba off screen", "btn_lado off screen"}},
        {"scroll content under a picture once scrolled into view",
         [](SceneObject& root) {
             // Unscrolled, the button lies at y -940 to -860, far below the view. Scrolled by the
             // full 800 units it lies at -140 to -60, and the band reaches up to -120, so even
             // there 20 units stay covered.
             button(scrollContent(root), "btn_fin", {0, -500}, {300, 80});
             picture(root, "banda", {0, -160}, {kCanvasWidth, 80}, {255, 255, 255, 128});
         },
         {"btn_fin covered by banda"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findingsOn(c.build), c.findings) << c.what;
}

TEST(LayoutFindings, LeavesScrollContentWhereItWas) {
    Engine engine(Engine::Clock::Virtual);
    SceneObject* content = nullptr;
    engine.registerScreen("Prueba", [&](SceneObject& root) {
        content = &scrollContent(root);
        button(*content, "btn_fin", {0, -500}, {300, 80});
    });
    engine.openFirstScreen("Prueba");
    engine.step();
    // A scroll offset other than zero shows a real restore and not a reset. At 120 the button is
    // still below the view, so the check has to look further down to judge it and then put this
    // value back.
    content->position.y = 120;
    EXPECT_EQ(layoutFindings(engine), Texts{});
    EXPECT_EQ(content->position.y, 120);
}
