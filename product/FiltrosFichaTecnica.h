#pragma once
#include "catalogue/ProductIndex.h"
#include "platform/controls/Image.h"
#include "platform/core/Json.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

// The technical sheet's controller: brand buttons, the size and design filter tabs, the search
// and the two-column grid of result cards that open the product detail panel.
class FiltrosFichaTecnica : public Component {
public:
    using TextList = std::vector<std::string>;

    static inline Ref<FiltrosFichaTecnica> _instance;

    // Layout references.
    Template llanta; // the result card; its Llanta holds the card's parts and `godetalle`
    Ref<Image> fil_medida, fil_diseno;
    Ref<SceneObject> filtros_medida, filtros_diseno;
    Ref<SceneObject> botones_regionandina, botones_mexico;
    Ref<Image> btn_marcatodas, btn_marcaveltrano, btn_marcahalvorn;
    Ref<Image> btn_marcatodas_mexico, btn_marcaveltrano_mexico, btn_marcahalvorn_mexico,
        btn_marcatessaro_mexico;

    int marca = 1;    // 1 all brands; 2, 3, 4 the brand ids 1, 2, 3
    int segmento = 0; // the segment drop-down's position; 0 no segment filter
    bool selecmedida = false;
    bool selecdiseno = false;
    TextList listproducts;
    std::vector<Sprite> imgllantas;

    std::array<int, 2> posX{-150, 150};
    int posx = 0;
    int posy = 205;
    int contadorposy = 0;

    void start() override;

    // Bound handlers.
    void selecmarca(int value);
    void activarfiltromedida();
    void activarfiltrodiseno();
    void buscar();
    void desactivarfiltros();

    // Search steps.
    void activarfiltros();
    Routine filtrado();
    Routine ordenarproducts();
    // Places the cards of one hit entry in `holder`, the grid tagged "llantas".
    Routine crearllanta2D(int position, std::string product_id, std::string size, Ref<SceneObject> holder);
    static void DestroyChildren(SceneObject* object);

    // The search rules on catalogue trees. Hit entries are "position_productid_size".
    // Size search: every size record of that width, series and rim, of the brand filter.
    static TextList sizeHits(const JsonValue& tireSelector, const ProductIndex& products, int marca,
                             const std::string& ancho, const std::string& serie, const std::string& rin);
    // Design search: every product of the brand filter and the segment filter.
    static TextList designHits(const JsonValue& products, int marca, int segmento);
    // Brand 1, then 2, then 3, each in search order; other brands and unknown products dropped.
    static TextList brandOrder(const TextList& hits, const ProductIndex& products);

    // Whether a search is still working towards its cards.
    bool searching() const { return searching_; }

private:
    void paintBrandButtons(int value);
    void showTabs(bool sizeOpen, bool designOpen);
    void dressCard(SceneObject& card, const JsonValue& product, const std::string& size) const;
    void setContentHeight(float height) const;

    bool searching_ = false;
    // The product pictures of imgllantas by name; the last of a name is the one shown.
    std::unordered_map<std::string, Sprite> picturesByName_;
};
