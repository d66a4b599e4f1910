// The camera screen "3-ImageTargets": the tracked tyre models with their touch targets (product,
// characteristics and colour swatches), the product holder with its icon slots and button, the
// holder of the product detail panel, and the return button back to "RA".
//
// The image tracker is a stand-in here: each printed image target is an object holding its model
// as the product's picture, and the buttons along the top stand for pointing the camera at one of
// the printed targets.
#include "catalogue/LoadingBarScript.h"
#include "platform/device/ImageTracker.h"
#include "product/Boton3D.h"
#include "product/Cambio_color.h"
#include "product/CaracteristicasRA.h"
#include "product/Elementos.h"
#include "product/Llanta_ar.h"
#include "product/Rotate_auto.h"
#include "product/Variables.h"
#include "screens/DetalleTemplates.h"
#include "screens/ScreenHeader.h"
#include "screens/ScreenLayouts.h"
#include "screens/ScreenParts.h"
#include "selector/ContentPictures.h"

#include <memory>
#include <tuple>

using namespace ScreenParts;

namespace {
// The printed image targets: one tyre model each.
struct PrintedTarget {
    const char* productId;
    const char* caption;
    const char* model; // the packaged 3D model, drawn as its picture
};
constexpr PrintedTarget kTargets[] = {
    {"27", "Carga VN", "llantas3D/carga_vn"},
    {"16", "Cumbre HT", "llantas3D/cumbre_ht"},
    {"30", "Aurora Touring", "llantas3D/aurora_touring"},
};
constexpr int kIconSlots = 6;

// The six colours of the swatches, as small flat textures.
constexpr Color kSwatches[6] = {{16, 36, 74, 255},  {201, 35, 39, 255}, {249, 164, 49, 255},
                                {29, 95, 164, 255}, {40, 40, 40, 255},  {255, 255, 255, 255}};

std::array<Sprite, 6> swatchTextures() {
    std::array<Sprite, 6> textures;
    for (size_t k = 0; k < textures.size(); ++k) {
        const Color c = kSwatches[k];
        Pixels rgba;
        for (int pixel = 0; pixel < 4; ++pixel)
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        textures[k] =
            std::make_shared<const Texture>(Texture{"color_" + std::to_string(k), 2, 2, std::move(rgba)});
    }
    return textures;
}

Sprite picture(std::optional<Texture> texture) {
    return texture ? std::make_shared<const Texture>(std::move(*texture)) : nullptr;
}

// Whether a touched tyre loaded a product into the holder: until then nothing offers its panel.
bool productLoaded() {
    const Llanta_ar* holder = Llanta_ar::_instance.get();
    return holder != nullptr && !holder->product_id.empty();
}

// Shows `object` while a product is loaded; the mark sits on `keeper`, which stays active.
void shownOnceLoaded(SceneObject& keeper, SceneObject& object) {
    auto& offered = keeper.add<SelectionMark>();
    offered.chosen = productLoaded;
    offered.mark = &object;
}

// What the touched model's icon holder shows once the icons are loaded. Its close empties the
// holder it sits in and brings the model back.
Template iconsContent() {
    return {"contenido_iconos", [](SceneObject& root) {
                root.size = {300, 368};
                box(root, "fondo_iconos", {0, 0}, {300, 368}, kGrey).get<Image>()->raycastTarget = false;
                text(root, "txt_iconos", "Íconos del producto", {0, 0}, {280, 60}, 24, kNavy);
                Ref<SceneObject> content(&root);
                button(root, "btn_cerrar_iconos", "X", {124, 158}, {48, 48}, kRed, [content] {
                    Llanta_ar* holder = Llanta_ar::_instance.get();
                    const SceneObject* shown = content.get();
                    if (holder == nullptr || shown == nullptr || shown->parent() == nullptr) return;
                    holder->desactivardetalle(shown->parent()->name);
                    holder->volveralmodelo();
                });
            }};
}

// One printed target: the model (product target, turned by a drag) with its colour band, its
// icon holder, the characteristics target and the six colour swatches in their group "colores".
SceneObject& addTarget(SceneObject& parent, const PrintedTarget& printed,
                       const std::array<Sprite, 6>& colours) {
    SceneObject& target = place(parent, std::string("Objetivo_") + printed.productId, {0, 90}, {600, 460});
    const std::string model = std::string("llanta_") + printed.productId;

    place(target, "ICONOS_" + model, {0, 40}, {300, 368});
    SceneObject& tyre = box(target, model, {0, 40}, {300, 368}, Color::white());
    tyre.get<Image>()->sprite = picture(ContentPictures::packaged(printed.model));
    tyre.get<Image>()->preserveAspect = true;
    tyre.add<Rotate_auto>();
    auto& product = tyre.add<Boton3D>();
    product.id = printed.productId;
    product.nombre = model;
    SceneObject& band = box(tyre, "banda_" + model, {0, -164}, {300, 40}, Color::white());
    band.get<Image>()->sprite = colours[0];
    band.get<Image>()->raycastTarget = false;

    SceneObject& characteristics =
        box(target, std::string("caracteristicas_") + printed.productId, {-150, -205}, {260, 50}, kNavy);
    characteristics.add<CaracteristicasRA>();
    text(characteristics, "txt_caracteristicas", "Características", {0, 0}, {250, 40}, 22, Color::white());
    shownOnceLoaded(target, characteristics);

    SceneObject& swatches = place(target, "colores", {140, -205}, {240, 34});
    for (int k = 0; k < 6; ++k) {
        SceneObject& swatch =
            box(swatches, "color_" + std::string(printed.productId) + "_" + std::to_string(k),
                {-100.0f + 40 * k, 0}, {34, 34}, Color::white());
        swatch.get<Image>()->sprite = colours[size_t(k)];
        auto& change = swatch.add<Cambio_color>();
        change.numcolor = k;
        change.texturas = colours;
        change.color = TrackedMaterial(*band.get<Image>());
    }
    return target;
}
} // namespace

void buildImageTargetsScreen(SceneObject& root) {
    SceneObject& content = ScreenHeader::addSectionFrame(root, "Cámara");
    Button& back = button(content, "btn_regresar_ra", "Regresar", {0, -452}, {300, 64}, kNavy, {});

    // Everything an open detail panel hides.
    SceneObject& elements = fill(content, "ElementosRA");
    SceneObject& control = place(elements, "Llanta_ar", {0, 0}, {0, 0});
    auto& holder = control.add<Llanta_ar>();
    control.add<Variables>();
    auto& fromButton = control.add<CaracteristicasRA>();
    back.addListener(bind(holder, &Llanta_ar::regresar));

    holder.godetalle = DetalleTemplates::panel();
    holder.content_iconos = iconsContent();
    holder.caracteristicasVeltrano = {picture(ContentPictures::packaged("images/ico_veltrano"))};
    holder.caracteristicasHalvorn = {picture(ContentPictures::packaged("images/ico_halvorn"))};
    holder.resultado = &text(elements, "Resultado", "", {0, 350}, {600, 50}, 20, kNavy);

    // The tracker and its printed targets.
    auto& tracker = place(elements, "Rastreador", {0, 0}, {0, 0}).add<ImageTracker>();
    const auto colours = swatchTextures();
    float x = -205;
    for (const PrintedTarget& printed : kTargets) {
        SceneObject& target = addTarget(elements, printed, colours);
        tracker.targets.push_back(&target);
        Ref<ImageTracker> ref(&tracker);
        const std::string name = target.name;
        Button& pointAt = button(elements, std::string("btn_objetivo_") + printed.productId, printed.caption,
                                 {x, 420}, {196, 56}, kBlue, [ref, name] {
                                     if (ref) ref->track(name);
                                 });
        // The target in view is underlined.
        underlineChoice(
            pointAt, [ref, name] { return ref && ref->tracked() && ref->tracked()->name == name; },
            Color::white(), Color::white(), Color::white());
        x += 205;
    }

    // The icon slots, one material each.
    SceneObject& icons = place(elements, "Iconos", {0, -285}, {600, 102});
    for (int k = 0; k < kIconSlots; ++k) {
        SceneObject& slot =
            box(icons, "icono_" + std::to_string(k), {-250.0f + 100 * k, 0}, {90, 102}, Color::white());
        slot.get<Image>()->raycastTarget = false;
        slot.setActive(false);
        holder.materiales.emplace_back(*slot.get<Image>());
        holder.iconos.push_back(&slot);
    }

    // The swatches of the target in view can be put away and shown again.
    Ref<ImageTracker> inView(&tracker);
    const auto onSwatches = [inView](void (*act)(SceneObject&)) {
        return [inView, act] {
            SceneObject* target = inView ? inView->tracked() : nullptr;
            if (SceneObject* swatches = target ? target->findChild("colores") : nullptr) act(*swatches);
        };
    };
    for (auto [name, caption, at, act] :
         {std::tuple{"btn_ocultar_colores", "Ocultar colores", 70.0f, &Llanta_ar::DisabledChildren},
          std::tuple{"btn_mostrar_colores", "Mostrar colores", 230.0f, &Llanta_ar::EnabledChildren}}) {
        Button& swatchButton = button(elements, name, caption, {at, -165}, {150, 40}, kNavy, onSwatches(act));
        swatchButton.obj().findChild("Text")->get<Label>()->fontSize = 18;
    }

    Button& showDetail = button(elements, "btn_caracteristicas", "Ver características", {-150, -370},
                                {280, 60}, kRed, bind(fromButton, &CaracteristicasRA::verCaracteristicas));
    // The button and the characteristics targets show once a tyre was touched: before, there is
    // no product for their panel.
    shownOnceLoaded(control, showDetail.obj());
    Button& back2model = button(elements, "btn_volver_modelo", "Volver al modelo", {150, -370}, {280, 60},
                                kNavy, bind(holder, &Llanta_ar::volveralmodelo));
    back2model.obj().setActive(false);
    holder.btn = &back2model.obj();

    place(content, "Elementos", {0, 0}, {0, 0}).add<Elementos>().elementos = {&elements};
    fill(content, "Detalle").tag = "detalle";
    fill(content, "PDF").tag = "PDF"; // the technical-sheet document preview, over the panel
    addScreenServices(root);
}
