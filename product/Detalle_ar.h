#pragma once
#include "catalogue/DropDown_ancho_detalle.h"
#include "catalogue/DropDown_rin_detalle.h"
#include "catalogue/DropDown_serie_detalle.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/core/Color.h"
#include "platform/engine/ArchiveLoad.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "platform/pictures/Texture.h"
#include "product/DetalleFace.h"
#include "product/DetalleSections.h"
#include "product/DetalleSizeList.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class SceneObject;

// A further product detail panel on a wider layout (626 units) whose turntable comes from the
// downloadable asset archive "llanta.assetpak" of the storage folder. It is the product detail
// panel (Detalle) but for the differences its face and its start and close steps name: every brand
// but "1" is styled as brand 2, there is no title bar, the sections are built only when
// activardetalle() is called, and the close clears the detail flag and shows the screen's element
// group again, nothing more.
class Detalle_ar : public Component {
public:
    static inline Ref<Detalle_ar> _instance;

    Template PDF;
    Ref<DropDown_ancho_detalle> dropdown_ancho;
    Ref<DropDown_serie_detalle> dropdown_serie;
    Ref<DropDown_rin_detalle> dropdown_rin;
    Template itemUTQG, itemIcono, itemTecnologia, itemCaracteristica, itemBeneficio, itemResultado;
    Ref<Image> logo;
    Sprite logoPic;
    Color colormarca = Color::clear();
    Color colortexto = Color::clear();
    std::string carpetamarca;
    std::array<float, 3> posX{-210, 0, 210};
    std::array<float, 4> posXicono{-227, -76, 76, 227};
    std::vector<int> posXtecnologia{-210, -10, 190};
    std::vector<std::string> listresultados;
    std::vector<std::string> listresultadosagregados;
    int posyresultado = -30;

    std::string product_id, product_marca, product_frase, product_nombre, product_foto, product_mesure;
    std::shared_ptr<std::vector<std::string>> product_codigo = std::make_shared<std::vector<std::string>>();

    Sprite ProfilePic;
    Ref<Label> nombre, frase;
    Ref<Label> respuesta;
    float sizecontenido_fluid = 0;

    void start() override;
    void onDestroy() override;

    void activardetalle();
    void desactivardetalle();
    static void DestroyChildren(SceneObject& holder) { DetalleSections::destroyChildren(holder); }
    static void DisabledChildren(SceneObject& holder) { DetalleSections::disableChildren(holder); }

    // The technical-sheet block; the search reads this panel's own drop-downs.
    void detalleinicialtireselector() { DetalleSizeList::detalleinicialtireselector(*this, kFace); }
    void seleccionar();
    void borrarseleccion(SceneObject& row) { DetalleSizeList::borrarseleccion(*this, kFace, row); }
    void agregarcarrito(SceneObject& row) { DetalleSizeList::agregarcarrito(*this, row); }
    void fgenerarfichatecnica() { DetalleSizeList::fgenerarfichatecnica(*this); }

    // The archive turntable: opens the storage folder's "llanta.assetpak" and, once loaded,
    // clones its object "llanta" under "modelado3d" with the product's thirty frames.
    void crearllanta();
    Routine LoadStorage(std::shared_ptr<ArchiveLoad> request);

    SceneObject* tagged(std::string_view tag) const { return DetalleSections::tagged(object(), tag); }

private:
    // Sections at x 313 and 626 wide (the UTQG holder stays at the origin with the layout's
    // width), technology rows 140 apart, characteristic and benefit rows at fixed steps with the
    // even rows grey, and the technical-sheet button at (-5, y - 540).
    static constexpr DetalleFace kFace{.technologyStep = 140,
                                       .textRows = DetalleFace::TextRows::FixedGreyEven,
                                       .sectionPlace = {313, 626},
                                       .contentWidth = 626,
                                       .sheetButtonX = -5,
                                       .sheetButtonBelow = 540};
};
