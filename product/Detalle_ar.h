#pragma once
#include "catalogue/DropDown_ancho_detalle.h"
#include "catalogue/DropDown_rin_detalle.h"
#include "catalogue/DropDown_serie_detalle.h"
#include "platform/ArchiveLoad.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Template.h"
#include "platform/Texture.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class SceneObject;

// A further product detail panel on a wider layout (626 units) whose turntable comes from the
// downloadable asset archive "llanta.assetpak" of the storage folder. Its sections are built
// only when activardetalle() is called; the close clears the detail flag and shows the screen's
// element group again.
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
    static void DestroyChildren(SceneObject& holder);
    static void DisabledChildren(SceneObject& holder);

    void detalleinicialtireselector();
    void seleccionar();
    void borrarseleccion(SceneObject& row);
    void agregarcarrito(SceneObject& row);
    void fgenerarfichatecnica();

    // The archive turntable: opens the storage folder's "llanta.assetpak" and, once loaded,
    // clones its object "llanta" under "modelado3d" with the product's thirty frames.
    void crearllanta();
    Routine LoadStorage(std::shared_ptr<ArchiveLoad> request);

    SceneObject* tagged(std::string_view tag) const;

private:
    void styleByBrand();
    void attachToLists();
    float buildUtqg(SceneObject& holder);
    float buildIcons(SceneObject& holder);
    float buildTechnologies(SceneObject& holder);
    void placeRow(const std::string& text);
    void placeListedRows();
    void setContentHeight(float height);
    float contentHeight() const;
};
