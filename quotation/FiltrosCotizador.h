#pragma once
#include "platform/controls/Button.h"
#include "platform/core/Json.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "platform/pictures/Texture.h"
#include "quotation/CartItemKey.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class SceneObject;

// The quotation: the tyre rows of the saved cart and of the sizes the seller adds, the nine
// additional services as service rows, the brand buttons, and the scrolled content whose height
// follows the rows. Runs the screen "Cotizador" and, as a second instance, the menu's pop-up.
class FiltrosCotizador : public Component {
public:
    static inline Ref<FiltrosCotizador> _instance;

    // Set by the screen layout.
    Template item;                                // a tyre row
    Template item_adicionales;                    // a service row
    std::vector<Sprite> imgAdicionales;           // the nine service pictures, by service number
    std::vector<Ref<Button>> listabtnadicionales; // the nine service toggles (each with a BoolAdicional)
    Ref<SceneObject> botones_mexico, botones_nomexico;
    bool selecssr = false; // the product list holds run-flat sizes only

    std::vector<Sprite> imgllantas; // the product pictures, named by their picture stem
    std::vector<std::string> listacarrito;
    std::vector<int> listaadicionales;
    const std::vector<std::string> mylist{
        "Alineación",     "Cambio de Aceite",      "Válvulas", "Balanceo",       "Batería",
        "Enllantaje SSR", "Inflado con Nitrógeno", "Pesas",    "Otros Servicios"};
    int goh = 43;
    int posy = -43;
    int adiposy = 62;
    int cantidad = 1;
    float sizecontenido_cotizador = 0;
    float altocontenido = 0;
    std::string path;
    Sprite ProfilePic, adicionalPic;

    void start() override;
    void update() override;
    void StartPopup();

    Routine agregaritemllanta2();
    void addarrayproducts(int coni, const std::string& product_id, const std::string& ancho,
                          const std::string& serie, const std::string& rin, const std::string& icivJSON,
                          const std::string& characteristicJSON, const std::string& mesureJSON,
                          const std::string& priceJSON);
    void agregaralcotizador();
    Routine verificarinputs();
    Routine agregaritemllanta(std::string datos);
    Routine agregaritemllantacarrito();
    void removeritemllanta(const std::string& datos);
    void reorganizaritems();
    void agregaradicionalalcotizador(int adicional);
    void activarfiltrossr(Button& btn);
    void reorganizaradicionales();
    void marca(const std::string& m);
    void borrarcampos();
    void DestroyChildren(SceneObject& go);
    void activarfiltros();

    // A row name: "VELTRANO TIRE Ruta_205/55R16 91V(123)", with "_" and the characteristic
    // inside the brackets when there is one.
    static std::string rowName(std::string_view brandId, std::string_view design, std::string_view mesure,
                               std::string_view icIv, std::string_view code, std::string_view characteristic);
    // The quantity after one more add of the same size: a text that is not a whole number reads 0.
    static std::string oneMore(std::string_view quantity);

private:
    // The holder of that tag in this controller's own part of the screen first.
    SceneObject* holder(std::string_view tag) const;
    SceneObject* tyreRow(std::string_view key) const;
    // The quantity of the shown row of that key, one more.
    void countOneMore(std::string_view key);
    // A new row of that key at the bottom of the rows; false when there is no holder or template.
    // The caller grows the content by the rows it built (layoutAfterTyreChange).
    bool buildTyreRow(const std::string& key, JsonValue product, const CartItemKey::Match& matched);
    // The products dataset records of a product id.
    std::vector<JsonValue> productRecords(std::string_view productId) const;
    void layoutAfterTyreChange(float delta);
    void layoutAfterServiceChange(float delta);
    void setContentHeight(float height);

    // The product pictures of imgllantas by name; the first of a name is the one shown.
    std::unordered_map<std::string, Sprite> picturesByName_;
};
