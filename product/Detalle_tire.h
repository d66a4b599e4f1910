#pragma once
#include "catalogue/DropDown_ancho_detalle.h"
#include "catalogue/DropDown_rin_detalle.h"
#include "catalogue/DropDown_serie_detalle.h"
#include "platform/controls/Label.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/pictures/Texture.h"
#include "product/DetalleFace.h"
#include "product/DetalleSections.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class SceneObject;

// A further product detail panel showing a packaged 3D tyre model ("llantas3D/" + the
// product's picture stem) and a size search that lists sizes only, without quotation. Its
// sections are the product detail panel's (Detalle) but for the differences its face names; it
// has no brand styling and never touches the detail flag.
class Detalle_tire : public Component {
public:
    static inline Ref<Detalle_tire> _instance;

    Template itemUTQG, itemIcono, itemTecnologia, itemCaracteristica, itemBeneficio, itemResultado;
    Ref<DropDown_ancho_detalle> dropdown_ancho;
    Ref<DropDown_serie_detalle> dropdown_serie;
    Ref<DropDown_rin_detalle> dropdown_rin;
    std::array<float, 3> posX{-210, 0, 210};
    std::array<float, 4> posXicono{-227, -76, 76, 227};
    std::array<float, 3> posXtecnologia{-210, -10, 190};
    std::vector<std::string> listresultados;
    int posyresultado = -30;

    std::string product_id, product_frase, product_nombre, product_foto;
    Ref<Label> nombre, frase;
    Sprite ProfilePic;

    // The packaged objects by name; set by the layout (no model while unset).
    std::function<Template(const std::string& name)> packagedObject;

    void start() override;
    void crearllanta();
    void activardetalle();
    void seleccionar();
    void desactivardetalle();
    static void DestroyChildren(SceneObject& holder) { DetalleSections::destroyChildren(holder); }

    SceneObject* tagged(std::string_view tag) const { return DetalleSections::tagged(object(), tag); }

private:
    // Every UTQG entry with a name and no fixed tables; icons from "ico_veltrano/" and technologies
    // from "tecnologias/" without videos; technology rows 140 apart; characteristic and benefit
    // rows at fixed steps, none grey; every section, the UTQG holder included, at x 313 and 626
    // wide; the technical-sheet button at (-5, y - 540).
    static constexpr DetalleFace kFace{.utqg = DetalleFace::Utqg::NamedEntries,
                                       .pictures = DetalleFace::Pictures::PackagedFolders,
                                       .technologyStep = 140,
                                       .textRows = DetalleFace::TextRows::Fixed,
                                       .utqgPlace = {313, 626},
                                       .sectionPlace = {313, 626},
                                       .contentWidth = 626,
                                       .sheetButtonX = -5,
                                       .sheetButtonBelow = 540};
};
