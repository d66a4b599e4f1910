/*
 * Keeps three things in step for a quoting panel: the row objects under "resultados", the texts in
 * listresultados and the running position posyresultado. The initial listing adds one row, while a
 * completed search or a removal destroys the rows and places them again from listresultados. The
 * store's lists are built by its activar calls and read straight afterwards, so the panel attaches
 * itself first. Pressing a row's button leads back into the panel's own method, which forwards
 * here with its face.
 */
#include "product/DetalleSizeList.h"

#include "catalogue/LoadJSONS.h"
#include "catalogue/ScreenControllers.h"
#include "platform/controls/Button.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "product/Detalle.h"
#include "product/DetalleSections.h"
#include "product/Detalle_ar.h"
#include "product/Item_resultado.h"
#include "product/SizeResultRows.h"

#include <algorithm>

using namespace DetalleSections;

namespace DetalleSizeList {
namespace {
// Serves both as the distance between rows and as the content height gained or lost per row. It is
// cast to int when posyresultado moves, so a fractional value would make the rows and the height
// drift apart.
constexpr float kRowStep = 72;

// The detail list builders read the panel's own product and size.
template <class Panel> void attachToLists(Panel& panel) {
    // ScreenControllers::detalle is one object shared by the panels, so a panel attaches itself
    // again before it has the store build lists. It passes the addresses of its fields.
    ScreenControllers::detalle.attach(panel, {&panel.product_id, &panel.product_mesure});
}

// A screen without the content object counts as height 0.
float contentHeight(const SceneObject* content) {
    return content ? content->size.y : 0;
}

// Stores the content height before the change and grows it by `delta`.
template <class Panel> void growContent(Panel& panel, const DetalleFace& face, float delta) {
    // The width is assigned along with the height on each call. With a stored height of 1000 and a
    // delta of 144 the content becomes 1144 high; without a content object the stored height is 0
    // and nothing is resized.
    SceneObject* content = panel.tagged("contenido_detalle");
    panel.sizecontenido_fluid = contentHeight(content);
    if (content) content->size = {face.contentWidth, panel.sizecontenido_fluid + delta};
}

template <class Panel>
void onPress(Button& button, Panel& panel, SceneObject& row, void (Panel::*step)(SceneObject&)) {
    // The listener holds Ref handles instead of plain references and tests both at the press,
    // because rows are destroyed and rebuilt while the panel stays open.
    Ref<Panel> owner(&panel);
    Ref<SceneObject> pressed(&row);
    button.addListener([owner, pressed, step] {
        if (owner && pressed) (owner.get()->*step)(*pressed.get());
    });
}

// One row at the next row's place; the block grows below it and the technical-sheet button
// follows.
template <class Panel> void placeRow(Panel& panel, const DetalleFace& face, const std::string& text) {
    // Only draws: adding the text to listresultados is left to the caller. Without the holder or
    // the row template it returns before posyresultado moves, so no gap is left for a row that was
    // not made.
    SceneObject* holder = panel.tagged("resultados");
    if (holder == nullptr || !panel.itemResultado) return;
    SceneObject& row = cloneAt(panel.itemResultado, *holder, 0, static_cast<float>(panel.posyresultado));
    auto* item = row.get<Item_resultado>();
    if (item && item->resultado) item->resultado->text = text;
    if (item && item->btn_agregarcotizador) {
        Button& add = *item->btn_agregarcotizador;
        // Rows are rebuilt after a search or removal, so the disabled state of the add button has
        // to be derived again from the list of added sizes.
        if (SizeResultRows::holds(panel.listresultadosagregados, text)) add.interactable = false;
        onPress(add, panel, row, &Panel::agregarcarrito);
    }
    if (SceneObject* remove = row.findChild("btn_borrar"))
        if (auto* button = remove->get<Button>()) onPress(*button, panel, row, &Panel::borrarseleccion);
    // The block height uses this row's own y, the button the y of the next row. For a first row at
    // -30 the block is 722 + 30 = 752 high and posyresultado becomes -102; with sheetButtonBelow
    // 540 the button lands at y -642.
    const float rowY = row.position.y;
    panel.posyresultado -= static_cast<int>(kRowStep);
    if (SceneObject* block = panel.tagged("ficha_tecnica")) block->size.y = 722 - rowY;
    if (SceneObject* sheet = panel.tagged("btn_generarfichatecnica"))
        sheet->position = {face.sheetButtonX, static_cast<float>(panel.posyresultado) - face.sheetButtonBelow,
                           0};
}

// Expects posyresultado back at its start and the old rows destroyed; otherwise the new rows would
// continue below the old places.
template <class Panel> void placeListedRows(Panel& panel, const DetalleFace& face) {
    for (const std::string& text : panel.listresultados)
        placeRow(panel, face, text);
}

// Leaves listresultados untouched, which is what lets the rows be placed again.
template <class Panel> void destroyRows(Panel& panel) {
    if (SceneObject* holder = panel.tagged("resultados")) destroyChildren(*holder);
}
} // namespace

// Works only from the first entry of each store list, and returns before changing the chosen size
// when either list is empty.
template <class Panel> void detalleinicialtireselector(Panel& panel, const DetalleFace& face) {
    panel.posyresultado = -30;
    auto& store = LoadJSONS::_instance;
    if (!store) return;
    attachToLists(panel);
    store->activarmesureic_ivdetalletire();
    if (store->ddmesuredt.empty() || store->ddic_ivdt.empty()) return;
    const std::string mesure = store->ddmesuredt[0];
    const std::string icIv = store->ddic_ivdt[0];
    panel.product_mesure = mesure;
    const std::string text = SizeResultRows::text(mesure, icIv);
    // Both parts of the pair must match, so a record with the same mesure but another ic_iv adds
    // no code.
    for (JsonValue record : sizeRecords(panel.product_id))
        if (record["mesure"].text() == mesure && record["ic_iv"].text() == icIv)
            panel.product_codigo->emplace_back(record["code"].text());
    // A size already listed gets no second row and no extra height.
    if (!SizeResultRows::holds(panel.listresultados, text)) {
        placeRow(panel, face, text);
        panel.listresultados.push_back(text);
        growContent(panel, face, kRowStep);
    }
    // The empty test comes first because front() on an empty vector is undefined.
    Log::info("listresultados: " +
              (panel.listresultados.empty() ? std::string() : panel.listresultados.front()));
}

// Gathers the matching codes and texts in one pass, then changes the rows only if the remaining
// checks pass. An early return therefore leaves the rows on screen and the chosen size as they
// were.
template <class Panel> void seleccionar(Panel& panel, const DetalleFace& face, const Selection& chosen) {
    panel.posyresultado = -30;
    std::vector<std::string> found;
    for (JsonValue record : sizeRecords(panel.product_id)) {
        if (record["width"].text() != chosen.width || record["series"].text() != chosen.series ||
            record["ring"].text() != chosen.rim)
            continue;
        panel.product_codigo->emplace_back(record["code"].text());
        found.push_back(SizeResultRows::text(record["mesure"].text(), record["ic_iv"].text()));
    }
    // Index 0 of a drop-down counts as nothing chosen, and so does a drop-down that is not set.
    const bool allChosen = panel.dropdown_ancho && panel.dropdown_ancho->selecindex != 0 &&
                           panel.dropdown_serie && panel.dropdown_serie->selecindex != 0 &&
                           panel.dropdown_rin && panel.dropdown_rin->selecindex != 0;
    if (!allChosen) return;
    auto& store = LoadJSONS::_instance;
    if (!store) return;
    attachToLists(panel);
    store->activarmesureic_ivdetalle();
    if (store->ddmesured.empty()) return;
    // The chosen size comes from the store's list, not from the texts found above. It is also what
    // fgenerarfichatecnica later requires.
    panel.product_mesure = store->ddmesured[0];
    destroyRows(panel);
    int added = 0;
    // The check runs against the growing list, so a text found twice is entered once. Earlier
    // sizes keep their order and new ones follow. If three different texts are found and one is
    // already listed, added is 2 and the content grows by 144.
    for (const std::string& text : found)
        if (!SizeResultRows::holds(panel.listresultados, text)) {
            panel.listresultados.push_back(text);
            ++added;
        }
    placeListedRows(panel, face);
    growContent(panel, face, kRowStep * static_cast<float>(added));
}

template <class Panel> void borrarseleccion(Panel& panel, const DetalleFace& face, SceneObject& row) {
    panel.posyresultado = -30;
    // The text must be read before the rows are destroyed, because this row is one of them.
    const std::string text = SizeResultRows::rowText(row);
    destroyRows(panel);
    // The erase removes every entry equal to the text, and it must come before the rows are placed
    // again.
    std::erase(panel.listresultados, text);
    growContent(panel, face, -kRowStep);
    if (panel.listresultados.empty()) {
        // With no rows left placeRow does not run, so the block height and the button position are
        // set here. With sheetButtonBelow 540 the button returns to y -540.
        if (SceneObject* block = panel.tagged("ficha_tecnica")) block->size.y = 650;
        if (SceneObject* sheet = panel.tagged("btn_generarfichatecnica"))
            sheet->position = {face.sheetButtonX, -face.sheetButtonBelow, 0};
    } else {
        placeListedRows(panel, face);
    }
    engine().destroy(&row);
}

template <class Panel> void agregarcarrito(Panel& panel, SceneObject& row) {
    // Passes the same list that placeRow consults when it decides whether a row's add button can
    // be pressed.
    SizeResultRows::addToCart(sizeRecords(panel.product_id), panel.product_id, row,
                              panel.listresultadosagregados);
}

template <class Panel> void fgenerarfichatecnica(Panel& panel) {
    // The size is empty until the initial listing or a completed search has set it.
    if (panel.product_mesure.empty()) return;
    handOverToSheet(panel.PDF, {{panel.product_id, panel.product_marca, panel.product_frase,
                                 panel.product_nombre, panel.product_foto, panel.product_mesure},
                                panel.product_codigo});
}

// The template bodies are in this source file and the header only declares them, so each panel
// type needs its own instantiation here. A new panel type without these lines would fail to link.
template void detalleinicialtireselector(Detalle&, const DetalleFace&);
template void detalleinicialtireselector(Detalle_ar&, const DetalleFace&);
template void seleccionar(Detalle&, const DetalleFace&, const Selection&);
template void seleccionar(Detalle_ar&, const DetalleFace&, const Selection&);
template void borrarseleccion(Detalle&, const DetalleFace&, SceneObject&);
template void borrarseleccion(Detalle_ar&, const DetalleFace&, SceneObject&);
template void agregarcarrito(Detalle&, SceneObject&);
template void agregarcarrito(Detalle_ar&, SceneObject&);
template void fgenerarfichatecnica(Detalle&);
template void fgenerarfichatecnica(Detalle_ar&);
} // namespace DetalleSizeList
