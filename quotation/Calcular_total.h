#pragma once
#include "platform/controls/Label.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SceneObject;

// The quotation's totals: every frame the row totals of the tyre and service rows summed into
// the subtotal, the VAT of the seller's country and the total.
class Calcular_total : public Component {
public:
    static inline Ref<Calcular_total> _instance;

    Ref<Label> subtotal, iva_imp, total; // "txt_vsubtotal", "txt_viva", "txt_preciototal"
    Ref<Label> txt_iva;                  // the caption "IVA 12%"
    double valor_iva = 0;
    double valor_subtotal = 0;
    std::vector<Ref<SceneObject>> adicionales; // every row gathered, tyre and service rows alike
    std::vector<double> valores;
    std::vector<int> items;

    void start() override;
    void update() override;
    void SubtotalChildren(SceneObject& go);
    Routine sumar();
    // Takes a gathered row out of the totals and destroys it; a row not gathered yet is left alone.
    void removeradicional(SceneObject* obj);

    // The rate text of a country in the IVA rates string (seven rates joined by "_", in the order
    // ecuador, bolivia, peru, venezuela, colombia, chile, mexico); nothing for another country.
    static std::optional<std::string> rateOf(std::string_view rates, std::string_view pais);
};
