#pragma once
#include "catalogue/DropDown_ancho_detalle.h"
#include "catalogue/DropDown_rin_detalle.h"
#include "catalogue/DropDown_serie_detalle.h"
#include "platform/Component.h"
#include "platform/Label.h"
#include "platform/Ref.h"
#include "platform/Template.h"
#include "platform/Texture.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class SceneObject;

// A further product detail panel showing a packaged 3D tyre model ("llantas3D/" + the
// product's picture stem) and a size search that lists sizes only, without quotation.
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
    static void DestroyChildren(SceneObject& holder);

    SceneObject* tagged(std::string_view tag) const;

private:
    float buildUtqg(SceneObject& holder);
    float buildIcons(SceneObject& holder);
    float buildTechnologies(SceneObject& holder);
};
