#pragma once
#include "platform/controls/Image.h"
#include "platform/core/Json.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "selector/SizeCandidate.h"
#include "selector/ToleranceWindow.h"
#include "selector/TyreRecords.h"

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// The tyre selector's controller: the search by size or by vehicle, the four size tabs
// (original, compatible, plus-1, plus-2 sizes) and the grid of tyre cards grouped by brand.
class FiltrosTireSelector : public Component {
public:
    using TableRecord = TyreRecords::TableRecord;
    using TextList = std::vector<std::string>;

    static inline Ref<FiltrosTireSelector> _instance;

    // Layout references. The card template builds a card whose own Llanta_tire reaches its name
    // bar and name text and whose child "img_llanta" shows the picture; each clone is dressed
    // after it is built.
    Template llanta;
    Template btnllanta;
    Ref<SceneObject> filtros_medida, filtros_vehiculo, filtros_medida_posterior;
    Ref<Image> filtro_ssr;
    Ref<Image> fil_medida, fil_vehiculo;
    Ref<Image> btn_medidaoriginal, btn_medidacompatible, btn_medidaplus1, btn_medidaplus2;

    // Mode flags and tab guards.
    bool selecmedida = false, selecvehiculo = false, selecmedidaposterior = false, selecssr = false;
    bool en1 = false, en2 = false, en3 = false, en4 = false;

    // Written by the drop-downs: front width, series and rim, vehicle rim and vehicle size.
    std::string w, s, r, ra, ma;

    TextList wiserimev;
    std::vector<TableRecord> arrayproducts, arrayposterior;
    TextList listproducts;
    TextList listcalculo;
    TextList llantas_creadas_rin;
    bool boolposterior = false;
    std::string vehicle_type, tipovehiculoJSON;
    std::vector<Sprite> imgllantas;

    // Card grid layout.
    std::array<int, 2> posX{-150, 150};
    int posx = 0, posy = 0, contadorposy = 0, conj = 0, pro_id = 0;
    float goha = 405, gohb = 405;
    float sizecontenido_llantas = 840;

    float positive = 0, negative = 0, positivew = 0, negativew = 0;
    Sprite ProfilePic, ssrPic;

    void start() override;

    // Bound handlers.
    void activarfiltromedida();
    void activarfiltrovehiculo();
    void activarfiltromedidaposterior();
    void activarfiltrossr();
    void buscar();
    void submenu(SceneObject& btn);
    void buttonsEnds();
    void desactivarfiltros();

    // Search steps.
    Routine filtrado();
    Routine ele();
    void limpiarlistas();
    void deselectsubmenu();
    void activarfiltros();
    void DestroyChildren(SceneObject* go);
    void addarrayproducts(int coni, const std::string& product_id, const std::string& descripcionJSON,
                          const std::string& rin, const std::string& characteristicJSON,
                          const std::string& mesureJSON);
    void addarrayposterior(int coni, const std::string& product_id, const std::string& descripcionJSON,
                           const std::string& rin, const std::string& characteristicJSON,
                           const std::string& mesureJSON);
    Routine sinintersect();
    Routine intersect();

    // Original sizes.
    Routine medidaoriginal();
    Routine medidaoriginalmedida();

    // Compatible and plus sizes.
    Routine medidacompatibleplus1y2(int plus);
    Routine medidacompatibleplus1y2medida(int plus);
    // The windows of the candidates of this width, series and rim.
    void tireselector(const std::string& width, const std::string& series, const std::string& ring,
                      const std::vector<SizeCandidate>& candidates);
    void calculo(float diameter, const std::string& ancho, const std::string& rin);
    // The sizes of the candidates (read once per search) inside one window.
    void formula(const ToleranceWindow& window, int plus, const std::vector<SizeCandidate>& candidates);
    void formulamedida(const ToleranceWindow& window, int plus, const std::string& medida,
                       const std::vector<SizeCandidate>& candidates);
    Routine sinintersectcompatibleplus1y2(int plus);
    Routine intersectcompatibleplus1y2(int plus);

    // Ordering and cards.
    static TextList ordenarrin(const TextList& lista);
    Routine ordenarproducts();
    Routine ordenarproductsplus1y2(int plus);
    void crearllanta2Dv(const std::string& product_id, const std::string& descripcionJSON,
                        const std::string& rin, const std::string& mesureJSON);
    void crearbtnllanta(int conjunto, const std::string& nombre, const std::string& descripcionJSON,
                        const std::string& id, const std::string& frase, const std::string& foto,
                        const std::string& mesure, const std::string& marca);
    // The full list of one ordering run put in brand order 1, 2, 3 without repeats.
    static TextList brandOrder(const TextList& listacompleta);

    // Whether a search or a size tab is still working towards its cards.
    bool searching() const { return searching_; }

private:
    Routine building(Routine listing);
    void sizeModeWalk();
    void resetListing();
    Routine ordering(int plus);
    Routine endCompatible(int plus, bool intersected);
    void readToleranceParameters();
    void showBusyOverlay();
    void addToBar(float amount);
    void hideBusyOverlay();
    bool passesClassFilter(const JsonValue& record) const;
    std::string classFlag(const JsonValue& record) const;
    void setContentHeight(float height);
    void makeRoomBelow(const SceneObject& card, SceneObject& holder);
    // crearllanta2Dv in the grid holder found already.
    void addToGrid(SceneObject& holder, const std::string& product_id, const std::string& descripcionJSON,
                   const std::string& rin, const std::string& mesureJSON);
    TextList combinedRows() const;
    void appendKey(const std::string& key);
    // The rows of the size keys' rims (raised by `plus`), key by key in row order, once per
    // product record of the row's id, each with that record's brand id appended.
    TextList brandedRows(int plus) const;
    // Forgets the cards of the last listing (their objects go with the holder's children).
    void forgetCards();
    // The living card of that name made by this listing, if any.
    SceneObject* cardNamed(const std::string& name) const;

    bool searching_ = false;
    std::vector<std::string> windowTags_; // size mode: "productos" or "posterior" per window
    std::string currentTag_;
    // The cards of llantas_creadas_rin by name.
    std::unordered_map<std::string, std::weak_ptr<SceneObject>> cardsByName_;
    // The product pictures of imgllantas by name; the last of a name is the one shown.
    std::unordered_map<std::string, Sprite> picturesByName_;
};
