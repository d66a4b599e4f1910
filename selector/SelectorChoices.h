#pragma once
#include "platform/core/Json.h"

#include <optional>
#include <string>
#include <string_view>

// What the tyre selector reads back from the catalogue drop-downs' single instances and from the
// data store. A drop-down that is not on the screen reads as its header entry.
namespace SelectorChoices {
struct SizeChoice {
    std::string width, series, ring;
};
SizeChoice front();
SizeChoice rear();
std::string vehicleClass(); // selecsegmento, "TIPO DE VEHÍCULO" for none
std::string modelId();      // selecmodeloid
std::string year();         // selecanio
std::string vehicleRim();   // selecrinauto, "RIN" for none

// Calls f(position, productId, record) for every size record of the tyre-selector dataset, in
// document order; position counts the products from 0.
template <class F> void forEachSizeRecord(const JsonValue& tireSelector, F&& f) {
    int position = 0;
    for (JsonValue product : tireSelector) {
        const std::string_view id = product.key();
        for (JsonValue record : product)
            f(position, id, record);
        ++position;
    }
}
} // namespace SelectorChoices
