/*
 * Gives the selector the current drop-down choices as plain strings. Every function goes through
 * one helper that takes the drop-down's instance, the member to read and a fallback text. The
 * selector passes "*RIN" or "RIN" to isRimChosen to detect a missing choice, so these fallbacks
 * must stay in step with those calls.
 */
#include "selector/SelectorChoices.h"

#include "catalogue/DropDown_ancho_pos.h"
#include "catalogue/DropDown_ancho_tire.h"
#include "catalogue/DropDown_anio.h"
#include "catalogue/DropDown_modelo.h"
#include "catalogue/DropDown_rin_auto.h"
#include "catalogue/DropDown_rin_pos.h"
#include "catalogue/DropDown_rin_tire.h"
#include "catalogue/DropDown_segmento_tire.h"
#include "catalogue/DropDown_serie_pos.h"
#include "catalogue/DropDown_serie_tire.h"

namespace SelectorChoices {
namespace {
// The result is a copy, so it stays valid across frames even if the drop-down goes away. Instance
// and member must belong to the same class D, or the call does not compile.
template <class D, class Field>
std::string read(const Ref<D>& instance, Field D::*field, const char* header) {
    const D* dropdown = instance.get();
    return dropdown ? dropdown->*field : std::string(header);
}
} // namespace

SizeChoice front() {
    return {read(DropDown_ancho_tire::_instance, &DropDown_ancho_tire::selecancho, "*ANCHO"),
            read(DropDown_serie_tire::_instance, &DropDown_serie_tire::selecserie, "*SERIE"),
            read(DropDown_rin_tire::_instance, &DropDown_rin_tire::selecrin, "*RIN")};
}

SizeChoice rear() {
    return {read(DropDown_ancho_pos::_instance, &DropDown_ancho_pos::selecancho, "*ANCHO"),
            read(DropDown_serie_pos::_instance, &DropDown_serie_pos::selecserie, "*SERIE"),
            read(DropDown_rin_pos::_instance, &DropDown_rin_pos::selecrin, "*RIN")};
}

std::string vehicleClass() {
    return read(DropDown_segmento_tire::_instance, &DropDown_segmento_tire::selecsegmento,
                "TIPO DE VEHÍCULO");
}

// Falls back to the id "0" rather than to a header text, unlike its neighbours.
std::string modelId() {
    return read(DropDown_modelo::_instance, &DropDown_modelo::selecmodeloid, "0");
}

std::string year() {
    return read(DropDown_anio::_instance, &DropDown_anio::selecanio, "*AÑO DE AUTO");
}

std::string vehicleRim() {
    return read(DropDown_rin_auto::_instance, &DropDown_rin_auto::selecrinauto, "RIN");
}
} // namespace SelectorChoices
