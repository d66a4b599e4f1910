/*
 * Fills the popup's labels once in start, so the opener has to write the four texts before that,
 * and closes by destroying the children of the object tagged "mensaje_garantia".
 */
#include "tools/DestruirMensajeGarantia.h"

#include "catalogue/LoadJSONS.h"
#include "platform/engine/Engine.h"

#include <vector>

namespace {
void write(const Ref<Label>& label, const std::string& text) {
    if (label) label->text = text;
}
} // namespace

void DestruirMensajeGarantia::start() {
    _instance = this;
    write(text_actual, actual);
    write(text_original, original);
    write(text_remanente, remanente);
    write(text_desgaste, desgaste);
    // Without a loaded store the captions take the wording used outside Mexico.
    const bool mexico = LoadJSONS::_instance && LoadJSONS::_instance->pais == "mexico";
    write(txt_profundidad_actual, mexico ? "Profundidad actual:" : "Prof. labrado actual:");
    write(txt_profundidad_original, mexico ? "Profundidad original:" : "Prof. labrado original:");
}

void DestruirMensajeGarantia::cerrarmensaje() {
    SceneObject* holder = engine().findWithTag("mensaje_garantia");
    if (holder == nullptr) return;
    // A copy of the list, so destroying popups cannot disturb the loop.
    for (const auto& popup : std::vector(holder->children()))
        engine().destroy(popup.get());
}
