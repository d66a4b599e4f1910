#pragma once
#include "catalogue/DropDown_ancho_detalle.h"
#include "catalogue/DropDown_rin_detalle.h"
#include "catalogue/DropDown_serie_detalle.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/core/Color.h"
#include "platform/core/Json.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/pictures/Texture.h"
#include "product/DetalleFace.h"
#include "product/DetalleSections.h"
#include "product/DetalleSizeList.h"
#include "product/ProductHandOver.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class SceneObject;

// The product detail panel: one tyre product over the current screen, styled by its brand, with
// its UTQG ratings, icons, technologies, characteristics and benefits, the technical-sheet block
// that lists its sizes with their add-to-quotation buttons, and the turntable view.
//
// Openers clone the panel template under the holder tagged "detalle" and write the hand-over
// fields in the same step (open() does both and hides the screen's element group); the start
// step then builds the panel. The close destroys it and shows the element group again.
class Detalle : public Component {
public:
    static inline Ref<Detalle> _instance;

    Template PDF; // the technical-sheet document; the hand-off is skipped while it is unset
    Ref<DropDown_ancho_detalle> dropdown_ancho;
    Ref<DropDown_serie_detalle> dropdown_serie;
    Ref<DropDown_rin_detalle> dropdown_rin;
    Template itemUTQG, itemIcono, itemTecnologia, itemCaracteristica, itemBeneficio, itemResultado;
    Template img_rotate2D; // the turntable ("llantas2D/img_rotate2D"), set by the layout
    Ref<Image> background_tit;
    Ref<Image> logo;
    Sprite logoPic;
    Color colormarca = Color::clear();
    Color colortexto = Color::clear();
    std::string carpetamarca;
    std::array<int, 3> posX{-198, -14, 170};
    std::array<int, 4> posXicono{-220, -83, 54, 190};
    std::array<float, 3> posXtecnologia{-200.5f, -5, 190.5f};
    std::vector<std::string> listresultados;
    std::vector<std::string> listresultadosagregados;
    int posyresultado = -30;

    // Hand-over fields, written by the opener before the start step.
    std::string product_id, product_marca, product_frase, product_nombre, product_foto, product_mesure;
    // Article codes of the sizes listed so far; the document receives this same list.
    std::shared_ptr<std::vector<std::string>> product_codigo = std::make_shared<std::vector<std::string>>();

    Sprite ProfilePic;
    Ref<Label> nombre, frase;
    Ref<Label> respuesta;
    float sizecontenido_fluid = 0;

    // The augmented-reality holder's close on the camera screen; skipped while unset.
    static inline std::function<void()> desactivarbool;

    // Clones `panel` under the current screen's holder tagged "detalle", writes the hand-over
    // fields into it and toggles the screen's element group. Null when the template is unset or
    // the screen has no such holder.
    static Detalle* open(const Template& panel, const ProductHandOver& product);
    // Writes the hand-over fields into a freshly cloned panel (for openers that clone it).
    static void handOver(SceneObject& panel, const ProductHandOver& product);

    void start() override;
    void onDestroy() override;

    // Sections.
    void activardetalle();
    void desactivardetalle();
    static void DestroyChildren(SceneObject& holder) { DetalleSections::destroyChildren(holder); }
    static void DisabledChildren(SceneObject& holder) { DetalleSections::disableChildren(holder); }

    // The technical-sheet block; the search reads the detail drop-downs' single instances.
    void detalleinicialtireselector() { DetalleSizeList::detalleinicialtireselector(*this, kFace); }
    void seleccionar();
    void borrarseleccion(SceneObject& row) { DetalleSizeList::borrarseleccion(*this, kFace, row); }
    void agregarcarrito(SceneObject& row) { DetalleSizeList::agregarcarrito(*this, row); }
    void fgenerarfichatecnica() { DetalleSizeList::fgenerarfichatecnica(*this); }

    // The turntable.
    void crearllanta();

    // The object tagged `tag` inside this panel (shown or hidden), else in the current screen.
    SceneObject* tagged(std::string_view tag) const { return DetalleSections::tagged(object(), tag); }

private:
    // The product detail panel is the face the other detail panels are told apart from.
    static constexpr DetalleFace kFace{};
};
