// The screen "GuiasProductos": the guide buttons of the seller's country and the share button.
#include "catalogue/LoadAsset.h"
#include "catalogue/LoadSA.h"
#include "quotation/GuiasProductos.h"
#include "screens/ScreenHeader.h"
#include "screens/ScreenLayouts.h"
#include "screens/ScreenParts.h"

#include <memory>
#include <vector>

using namespace ScreenParts;

namespace {
struct GuideButton {
    int number;
    const char* caption;
    Color color;
    Color captionColor;
};

std::function<void()> openGuide(GuiasProductos& guides, int number) {
    Ref<GuiasProductos> ref(&guides);
    return [ref, number] {
        if (GuiasProductos* target = ref.get()) target->abrirpdf(number);
    };
}

// The guide chosen last is underlined; the share button shares that one.
SceneObject& guidePanel(SceneObject& content, GuiasProductos& guides, const char* name,
                        const std::vector<GuideButton>& buttons, const std::shared_ptr<int>& chosen) {
    SceneObject& panel = place(content, name, {0, 140}, {560, 520});
    float y = 195;
    for (const auto& b : buttons) {
        Button& pressed = button(panel, "btn_guia" + std::to_string(b.number), b.caption, {0, y}, {520, 96},
                                 b.color, openGuide(guides, b.number), b.captionColor);
        pressed.addListener([chosen, number = b.number] { *chosen = number; });
        underlineChoice(
            pressed, [chosen, number = b.number] { return *chosen == number; }, b.captionColor,
            b.captionColor, b.captionColor);
        y -= 130;
    }
    return panel;
}

// The content asset archive opening while the guides show, and the button that takes its content
// object along to the tyre selector; beside it the packaged picture copied on Android.
void addContentArchive(SceneObject& content) {
    auto& loader = place(content, "CargadorAmbiente", {0, 0}, {0, 0}).add<LoadAsset>();
    loader.resultado = &text(content, "txt_ambiente", "", {-70, -330}, {440, 30}, 18, kNavy);
    button(content, "btn_ir_selector", "Ir al selector de llantas", {-70, -395}, {420, 76}, kYellow,
           bind(loader, &LoadAsset::goTireSelector), Color::black());
    SceneObject& picture = place(content, "img_contacto", {225, -380}, {100, 123});
    auto& copy = picture.add<LoadSA>();
    auto& shown = picture.add<Image>();
    shown.preserveAspect = true;
    shown.color = kGrey; // blends with the background until a picture shows
    shown.raycastTarget = false;
    copy.imagen = &shown;
    copy.response = &text(content, "txt_contacto", "", {0, -460}, {620, 24}, 12, {110, 116, 128, 255});
}
} // namespace

void buildGuiasProductosScreen(SceneObject& root) {
    SceneObject& content = ScreenHeader::addSectionFrame(root, "Guías de productos");
    auto& guides = content.add<GuiasProductos>();
    text(content, "txt_guias", "Elige una guía y compártela", {0, 450}, {560, 50}, 28, kNavy);

    const Color black = Color::black();
    const Color white = Color::white();
    const auto chosen = std::make_shared<int>(0);
    SceneObject& andean = guidePanel(content, guides, "guiasdeproductos_regionandina",
                                     {{1, "Veltrano Auto", kYellow, black},
                                      {2, "Halvorn Auto", kRed, white},
                                      {3, "Veltrano SUV", kYellow, black},
                                      {4, "Halvorn SUV", kRed, white}},
                                     chosen);
    SceneObject& mexico = guidePanel(content, guides, "guiasdeproductos_mexico",
                                     {{5, "Guía de productos México", kNavy, white},
                                      {6, "Veltrano México", kYellow, black},
                                      {7, "Halvorn México", kRed, white},
                                      {8, "Tessaro México", kBlue, white}},
                                     chosen);
    guides.guiasdeproductos_regionandina = &andean;
    guides.guiasdeproductos_mexico = &mexico;

    // Shares the guide chosen last (a number outside the guides').
    button(content, "btn_compartir", "Compartir", {0, -250}, {360, 90}, kNavy, openGuide(guides, 0));
    addContentArchive(content);
    addScreenServices(root);
}
