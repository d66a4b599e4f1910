// The detail panel's technical-sheet block: the size result rows, their add-to-quotation
// buttons, and the hand-off to the technical-sheet document.
#include "catalogue/LoadJSONS.h"
#include "catalogue/MensajeAdvertencia.h"
#include "catalogue/SaveLoad.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "product/Detalle.h"
#include "product/DetalleSections.h"
#include "product/Item_resultado.h"
#include "product/SizeResultRows.h"
#include "quotation/Carrito.h"
#include "quotation/CartItemKey.h"

#include <algorithm>

namespace {
// Row distance and height change per row in one. It should stay a whole number, since placeRow
// casts it to int.
constexpr float kRowStep = 72;

} // namespace

// Looks the product up by product_id on every call, so the result follows the panel's current
// product. Without a store it returns a default JsonValue.
JsonValue Detalle::sizeRecords() const {
    if (!LoadJSONS::_instance) return {};
    return LoadJSONS::_instance->itemDataTireSelector.root()[product_id];
}

// Returns 0 when the screen has no content object.
float Detalle::contentHeight() const {
    const SceneObject* content = tagged("contenido_detalle");
    return content ? content->size.y : 0;
}

void Detalle::setContentHeight(float height) {
    // Size is assigned as a whole, so the width is set to 576 each time the height changes.
    if (SceneObject* content = tagged("contenido_detalle")) content->size = {576, height};
}

// Draws one row at posyresultado and moves that position on for the next. It does not record the
// text in listresultados, and it changes nothing when the holder or the template is missing.
void Detalle::placeRow(const std::string& text) {
    SceneObject* holder = tagged("resultados");
    if (holder == nullptr || !itemResultado) return;
    SceneObject& row = engine().clone(itemResultado, *holder);
    row.position = {0, static_cast<float>(posyresultado), 0};
    auto* item = row.get<Item_resultado>();
    if (item && item->resultado) item->resultado->text = text;
    if (item && item->btn_agregarcotizador) {
        Button& add = *item->btn_agregarcotizador;
        // A rebuilt row would otherwise offer a size again that is already among the added ones.
        if (SizeResultRows::holds(listresultadosagregados, text)) add.interactable = false;
        // Handles are captured instead of this and row, and tested at the press, since a row can
        // be destroyed before its panel is.
        Ref<Detalle> panel(this);
        Ref<SceneObject> pressed(&row);
        add.addListener([panel, pressed] {
            if (panel && pressed) panel->agregarcarrito(*pressed.get());
        });
    }
    if (SceneObject* remove = row.findChild("btn_borrar"))
        if (auto* button = remove->get<Button>()) {
            Ref<Detalle> panel(this);
            Ref<SceneObject> pressed(&row);
            button->addListener([panel, pressed] {
                if (panel && pressed) panel->borrarseleccion(*pressed.get());
            });
        }
    // Taken before the step, because the block is sized from this row and the button placed from
    // the next. A third row at -174 makes the block 722 + 174 = 896 high, moves posyresultado to
    // -246 and puts the button at y -746.
    const float rowY = row.position.y;
    posyresultado -= static_cast<int>(kRowStep);
    if (SceneObject* block = tagged("ficha_tecnica")) block->size.y = 722 - rowY;
    if (SceneObject* sheet = tagged("btn_generarfichatecnica"))
        sheet->position = {-10, static_cast<float>(posyresultado - 500), 0};
}

// Rows appear in list order from wherever posyresultado stands, so callers reset it to -30 and
// clear the holder first.
void Detalle::placeListedRows() {
    for (const std::string& text : listresultados)
        placeRow(text);
}

// Selects the first mesure and ic_iv pair of the store as the panel's size, and leaves the current
// size alone when either list is empty.
void Detalle::detalleinicialtireselector() {
    posyresultado = -30;
    auto& store = LoadJSONS::_instance;
    if (!store) return;
    store->activarmesureic_ivdetalletire();
    if (store->ddmesuredt.empty() || store->ddic_ivdt.empty()) return;
    const std::string mesure = store->ddmesuredt[0];
    const std::string icIv = store->ddic_ivdt[0];
    product_mesure = mesure;
    const std::string text = SizeResultRows::text(mesure, icIv);
    // A code is collected only when both parts of the pair agree with the record.
    for (JsonValue record : sizeRecords())
        if (record["mesure"].text() == mesure && record["ic_iv"].text() == icIv)
            product_codigo->emplace_back(record["code"].text());
    if (!SizeResultRows::holds(listresultados, text)) {
        placeRow(text);
        listresultados.push_back(text);
        // The old height is stored first, since the new one is calculated from it.
        sizecontenido_fluid = contentHeight();
        setContentHeight(sizecontenido_fluid + kRowStep);
    }
    Log::info("listresultados: " + (listresultados.empty() ? std::string() : listresultados.front()));
}

// Collects codes and row texts from the records first, and touches the rows only after the
// drop-downs, the store and its list have passed their checks.
void Detalle::seleccionar() {
    posyresultado = -30;
    // The three texts come from the drop-downs' shared instances, whereas the check for a complete
    // choice below uses the panel's own references. A missing instance gives an empty text.
    const std::string width =
        DropDown_ancho_detalle::_instance ? DropDown_ancho_detalle::_instance->selecancho : "";
    const std::string series =
        DropDown_serie_detalle::_instance ? DropDown_serie_detalle::_instance->selecserie : "";
    const std::string rim = DropDown_rin_detalle::_instance ? DropDown_rin_detalle::_instance->selecrin : "";
    std::vector<std::string> found;
    for (JsonValue record : sizeRecords()) {
        if (record["width"].text() != width || record["series"].text() != series ||
            record["ring"].text() != rim)
            continue;
        product_codigo->emplace_back(record["code"].text());
        found.push_back(SizeResultRows::text(record["mesure"].text(), record["ic_iv"].text()));
    }
    // Position 0 in a drop-down means no choice, so all three must stand on a later entry.
    const bool allChosen = dropdown_ancho && dropdown_ancho->selecindex != 0 && dropdown_serie &&
                           dropdown_serie->selecindex != 0 && dropdown_rin && dropdown_rin->selecindex != 0;
    if (!allChosen) return;
    auto& store = LoadJSONS::_instance;
    if (!store) return;
    store->activarmesureic_ivdetalle();
    if (store->ddmesured.empty()) return;
    // Setting the size here is what allows fgenerarfichatecnica to proceed.
    product_mesure = store->ddmesured[0];
    // The rows are cleared but listresultados is kept, so sizes from earlier searches come back
    // together with the new ones.
    if (SceneObject* holder = tagged("resultados")) DestroyChildren(*holder);
    int added = 0;
    // Each accepted text is listed at once, so a repeat within found is skipped too. Only accepted
    // texts count towards the height: two new ones add 144.
    for (const std::string& text : found)
        if (!SizeResultRows::holds(listresultados, text)) {
            listresultados.push_back(text);
            ++added;
        }
    placeListedRows();
    sizecontenido_fluid = contentHeight();
    setContentHeight(sizecontenido_fluid + kRowStep * static_cast<float>(added));
}

// Removes one size by rebuilding the remaining rows, which closes the gap it leaves.
void Detalle::borrarseleccion(SceneObject& row) {
    posyresultado = -30;
    // Read first, because the row is among the children destroyed next.
    const std::string text = SizeResultRows::rowText(row);
    if (SceneObject* holder = tagged("resultados")) DestroyChildren(*holder);
    std::erase(listresultados, text);
    sizecontenido_fluid = contentHeight();
    setContentHeight(sizecontenido_fluid - kRowStep);
    if (listresultados.empty()) {
        // Resets the layout by hand, as placeRow, which otherwise sizes the block and moves the
        // button, is not called for an empty list.
        if (SceneObject* block = tagged("ficha_tecnica")) block->size.y = 650;
        if (SceneObject* sheet = tagged("btn_generarfichatecnica")) sheet->position = {-10, -500, 0};
    } else {
        placeListedRows();
    }
    engine().destroy(&row);
}

// The last argument is the list placeRow checks to disable the add button of sizes already added.
void Detalle::agregarcarrito(SceneObject& row) {
    SizeResultRows::addToCart(sizeRecords(), product_id, row, listresultadosagregados);
}

void Detalle::fgenerarfichatecnica() {
    // An empty size means that neither the initial listing nor a completed search has set one.
    if (product_mesure.empty()) return;
    DetalleSections::handOverToSheet(
        PDF, {{product_id, product_marca, product_frase, product_nombre, product_foto, product_mesure},
              product_codigo});
}
