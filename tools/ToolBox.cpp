/*
 * Runs the size calculation as a chain of routines spread over frames: calcular starts
 * downsvacios, which checks the drop-downs, camposvacios then checks the fields, and
 * realizarcalculo computes and, a frame later, draws. A failed check shows a warning and ends the
 * chain. compute copies the fields into the six float members and drawSizes takes its sizes from
 * those, so compute must run first. Outside the chain, update keeps the captions in step with the
 * typing, and the other handlers hide panels.
 */
#include "tools/ToolBox.h"

#include "catalogue/DropDown_frenos_toolbox.h"
#include "catalogue/DropDown_vehiculo_toolbox.h"
#include "catalogue/MensajeAdvertencia.h"
#include "platform/core/Numbers.h"
#include "tools/SizeComparison.h"
#include "tools/UnitColor.h"
#include "tools/btn_garantia.h"

#include <cmath>

using SizeComparison::shown;

namespace {
const Color kCompatible = unitColor(0.041f, 0.559f, 0.045f, 1);
const Color kNotCompatible = unitColor(0.559f, 0.041f, 0.041f, 1);

// The first fields' captions: inch for a whole number up to 100, metric from 101.
void followFirstField(const Ref<InputField>& first, const Ref<Label>& captionFirst,
                      const Ref<Label>& captionSecond) {
    // An emptied field, or text that does not parse as a whole number, keeps the captions last
    // set.
    if (!first || first->text().empty()) return;
    const auto a = Numbers::parseInt(first->text());
    if (!a) return;
    // Typing 205 passes through 2 and 20, so the captions show inches until the third digit.
    const bool inches = *a <= 100;
    if (captionFirst) captionFirst->text = inches ? "Diametro Ext (pulg)" : "Ancho (mm)";
    if (captionSecond) captionSecond->text = inches ? "Ancho Sección (pulg)" : "Serie (mm)";
}

// An unset reference counts as empty, so camposvacios refuses to calculate when one of the six
// fields is missing.
bool empty(const Ref<InputField>& field) {
    return !field || field->text().empty();
}
// A field that does not read as a number counts as 0.
float read(const Ref<InputField>& field) {
    return field ? Numbers::parseFloat(field->text()).value_or(0) : 0;
}
// write, paint and resize skip an unset reference, so a layout lacking one element still gets the
// others filled.
void write(const Ref<Label>& label, const std::string& text) {
    if (label) label->text = text;
}
void paint(const Ref<Image>& image, Color color) {
    if (image) image->color = color;
}
void resize(SceneObject* object, float width, float height) {
    if (object) object->size = {width, height};
}
// A SceneObject reference already is the object, while a control is asked for the one it sits on.
// An unset reference gives null, which resize skips.
template <class T> SceneObject* objectOf(const Ref<T>& ref) {
    if constexpr (std::is_same_v<T, SceneObject>)
        return ref.get();
    else
        return ref ? &ref->obj() : nullptr;
}
} // namespace

void ToolBox::update() {
    followFirstField(diametro_r, txt_diametro_r, txt_ancho_r);
    followFirstField(diametro_o, txt_diametro_o, txt_ancho_o);
}

void ToolBox::calcular() {
    startRoutine(downsvacios());
}

// Hides the result only; the typed fields and the stored sizes stay as they are.
void ToolBox::volveracalcular() {
    if (resultado) resultado->setActive(false);
}

// Works on the panels btn_garantia refers to, not on this object's own resultado; without an
// instance nothing is hidden.
void ToolBox::desactivargarantia() {
    if (btn_garantia* panels = btn_garantia::_instance.get()) {
        if (panels->garantia) panels->garantia->setActive(false);
        if (panels->resultado) panels->resultado->setActive(false);
    }
}

void ToolBox::desactivartoolbox() {
    if (btn_garantia* panels = btn_garantia::_instance.get()) {
        if (panels->toolbox) panels->toolbox->setActive(false);
        if (panels->resultado) panels->resultado->setActive(false);
    }
}

Routine ToolBox::downsvacios() {
    const auto* vehicle = DropDown_vehiculo_toolbox::_instance.get();
    const auto* brakes = DropDown_frenos_toolbox::_instance.get();
    // Index 0 is refused because toleranceFor counts its choices from 1 and would answer 0 with an
    // all-zero tolerance. A missing drop-down is treated the same way.
    if (!vehicle || !brakes || vehicle->selecindex == 0 || brakes->selecindex == 0) {
        MensajeAdvertencia::show("Tiene que seleccionar el tipo del vehículo y frenos.");
        co_await nextFrame();
        co_return;
    }
    co_await nextFrame();
    startRoutine(camposvacios());
}

Routine ToolBox::camposvacios() {
    // The first empty field ends the routine, so several empty fields give one warning. Text that
    // is present but not a number gets through, and read turns it into 0.
    for (const Ref<InputField>* field : {&diametro_o, &ancho_o, &rin_o, &diametro_r, &ancho_r, &rin_r})
        if (empty(*field)) {
            MensajeAdvertencia::show("Todos los campos son requeridos para el calculo.");
            co_await nextFrame();
            co_return;
        }
    co_await nextFrame();
    startRoutine(realizarcalculo());
}

Routine ToolBox::realizarcalculo() {
    compute();
    co_await nextFrame();
    drawSizes();
}

void ToolBox::compute() {
    diameter_o = read(diametro_o);
    width_o = read(ancho_o);
    ring_o = read(rin_o);
    diameter_r = read(diametro_r);
    width_r = read(ancho_r);
    ring_r = read(rin_r);
    const auto* vehicle = DropDown_vehiculo_toolbox::_instance.get();
    const auto* brakes = DropDown_frenos_toolbox::_instance.get();
    const auto tolerance =
        SizeComparison::toleranceFor(vehicle ? vehicle->selecindex : 0, brakes ? brakes->selecindex : 0);
    // Sizes that cannot be compared still fill the panel: an original of 0/55R16 has diameter 0,
    // so the difference and window read 0 and the verdict is not compatible.
    const auto result =
        SizeComparison::compare({diameter_o, width_o, ring_o}, {diameter_r, width_r, ring_r}, tolerance);

    write(diametrototal_o, shown(result.diameterOriginal));
    write(diametrototal_r, shown(result.diameterReplacement));
    if (resultado) resultado->setActive(true);
    write(resultado_diametrototal_o, shown(result.diameterOriginal));
    write(resultado_diametrototal_r, shown(result.diameterReplacement));
    write(resultado_tolerancia, shown(result.difference) + "%");
    write(resultado_tolerancia_positiva, shown(result.upper));
    write(resultado_tolerancia_negativa, shown(result.lower));

    const Color verdict = result.compatible ? kCompatible : kNotCompatible;
    paint(calculocompatible, verdict);
    if (calculocompatible)
        if (auto* caption = calculocompatible->obj().getInChildren<Label>(true))
            caption->text = result.compatible ? "MEDIDA COMPATIBLE" : "MEDIDA NO COMPATIBLE";
    if (medidas) medidas->color = verdict;
    if (text_medida_reemplazo1) text_medida_reemplazo1->color = verdict;
    for (const Ref<Image>* part : {&img_llanta_reemplazo, &img_rin_reemplazo, &img_reemplazo_top,
                                   &img_reemplazo_bottom, &img_reemplazo_right, &img_reemplazo_left})
        paint(*part, verdict);
}

void ToolBox::drawSizes() {
    const SizeComparison::TyreSize original{diameter_o, width_o, ring_o};
    const SizeComparison::TyreSize replacement{diameter_r, width_r, ring_r};
    // The size texts name every calculation's sizes, also when the drawing cannot follow them.
    const std::string originalText = SizeComparison::sizeText(original);
    const std::string replacementText = SizeComparison::sizeText(replacement);
    // The tag blackens the original and "vs"; the replacement takes the label's own colour, which
    // compute set to the verdict.
    write(medidas, "<color='#000000'>" + originalText + " vs </color>" + replacementText);
    write(text_medida_original1, originalText);
    write(text_medida_reemplazo1, replacementText);

    // Whether sizes are measurable does not depend on the tolerance, so a zero one will do here.
    if (!SizeComparison::compare(original, replacement, {}).measurable) return;
    const auto d = SizeComparison::draw(original, replacement);
    // All six values are checked before the first resize, so the drawing never mixes old and new
    // sizes. 31/0R15 shows the need: its diameter of 31 inches is measurable, but its sidewall is
    // NaN.
    for (float v : {d.tyreOriginal, d.rimOriginal, d.widthOriginal, d.tyreReplacement, d.rimReplacement,
                    d.widthReplacement})
        if (!std::isfinite(v)) return; // a size that cannot be drawn leaves the drawing as it was

    for (SceneObject* o : {objectOf(imgLlanta_o), objectOf(llanta_original), objectOf(lineFrontalLlanta_o),
                           objectOf(llanta_original_lineas)})
        resize(o, d.tyreOriginal, d.tyreOriginal);
    for (SceneObject* o : {objectOf(imgRin_o), objectOf(lineFrontalRin_o)})
        resize(o, d.rimOriginal, d.rimOriginal);
    for (SceneObject* o : {objectOf(imgLlanta_r), objectOf(llanta_reemplazo), objectOf(lineFrontalLlanta_r),
                           objectOf(llanta_reemplazo_lineas)})
        resize(o, d.tyreReplacement, d.tyreReplacement);
    for (SceneObject* o : {objectOf(imgRin_r), objectOf(lineFrontalRin_r)})
        resize(o, d.rimReplacement, d.rimReplacement);
    resize(objectOf(lineContraLlanta_o), d.widthOriginal, d.tyreOriginal);
    resize(objectOf(lineContraLlanta_r), d.widthReplacement, d.tyreReplacement);
}
