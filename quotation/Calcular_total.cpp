/*
 * Sums the quotation's rows each frame. update gathers the children of the two tagged holders into
 * adicionales, drops rows that are gone, reads each row's shown total into valores and starts
 * sumar, which fills the labels. The VAT share comes from start, which picks the country's rate
 * once.
 */
#include "quotation/Calcular_total.h"

#include "catalogue/LoadJSONS.h"
#include "catalogue/SaveLoad.h"
#include "catalogue/TextRecords.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "quotation/AmountText.h"

#include <algorithm>
#include <array>

void Calcular_total::start() {
    _instance = this;
    adicionales.clear();
    // The rates must be loaded before SaveLoad::iva is read below.
    SaveLoad::LoadIva();
    const std::string pais = LoadJSONS::_instance ? LoadJSONS::_instance->pais : std::string();
    const auto rate = rateOf(SaveLoad::iva.value_or(""), pais);
    // Without a rate valor_iva keeps its value, 0 by default, and the caption is not touched.
    if (!rate) return;
    valor_iva = Numbers::parseDouble(*rate).value_or(0) / 100;
    if (txt_iva) txt_iva->text = "IVA " + *rate + "%";
}

// The position in this list is the position in the rates text, so the order must not change. For
// "12_13_18", peru has index 2 and gets "18", while chile has index 5 and gets nothing.
std::optional<std::string> Calcular_total::rateOf(std::string_view rates, std::string_view pais) {
    static constexpr std::array<const char*, 7> countries{"ecuador",  "bolivia", "peru",  "venezuela",
                                                          "colombia", "chile",   "mexico"};
    const auto position = std::find(countries.begin(), countries.end(), pais);
    if (position == countries.end()) return std::nullopt;
    const auto values = splitRecord(rates, '_');
    const auto index = static_cast<size_t>(position - countries.begin());
    if (index >= values.size()) return std::nullopt;
    return values[index];
}

void Calcular_total::update() {
    for (const char* holder : {"llantascotizador", "adicionales"})
        if (SceneObject* rows = engine().findWithTag(holder)) SubtotalChildren(*rows);
    // Must come before the loop below, which dereferences each reference.
    std::erase_if(adicionales, [](const Ref<SceneObject>& row) { return !row; });
    valores.clear();
    items.clear();
    for (size_t i = 0; i < adicionales.size(); ++i) {
        const SceneObject* label = adicionales[i]->findDescendant("txt_vtotal");
        const Label* shown = label ? label->get<Label>() : nullptr;
        // Reads the text on the label, so the sum adds line amounts already rounded to cents; a
        // missing label or unreadable text counts as 0.
        valores.push_back(shown ? AmountText::parse(shown->text).value_or(0) : 0);
        items.push_back(static_cast<int>(i));
    }
    startRoutine(sumar());
}

void Calcular_total::SubtotalChildren(SceneObject& go) {
    for (const auto& child : go.children()) {
        // Keeps a row that removeradicional destroyed from being gathered again while it is still
        // listed under its holder.
        if (!child->alive()) continue;
        const bool held = std::any_of(adicionales.begin(), adicionales.end(),
                                      [&](const Ref<SceneObject>& row) { return row == child.get(); });
        if (!held) adicionales.emplace_back(child.get());
    }
}

Routine Calcular_total::sumar() {
    valor_subtotal = 0;
    for (double value : valores) {
        // The labels are rewritten at each step and end on the full sum: 100 and 50 at 0.12 show
        // 100, 12 and 112 first, then 150, 18 and 168.
        valor_subtotal += value;
        const double vat = valor_subtotal * valor_iva;
        if (subtotal) subtotal->text = AmountText::format(valor_subtotal);
        if (iva_imp) iva_imp->text = AmountText::format(vat);
        if (total) total->text = AmountText::format(valor_subtotal + vat);
    }
    co_await nextFrame();
}

void Calcular_total::removeradicional(SceneObject* obj) {
    // A null pointer matches no row and takes the "noexiste" path.
    const auto held = std::find_if(adicionales.begin(), adicionales.end(),
                                   [obj](const Ref<SceneObject>& row) { return obj && row == obj; });
    if (held == adicionales.end()) {
        Log::info("noexiste");
        return;
    }
    adicionales.erase(held);
    engine().destroy(obj);
}
