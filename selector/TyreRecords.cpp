/*
 * Composes the joined texts of size records and translates the vehicle class and rim selections
 * into column names, parameter prefixes and rim texts. The functions keep no state and depend only
 * on their arguments. Texts are matched exactly, so a difference in case or spacing makes another
 * text.
 */
#include "selector/TyreRecords.h"

#include "platform/core/Numbers.h"

namespace TyreRecords {
std::string TableRecord::row() const {
    return coni + "_" + product_id + "_" + description + "_" + ring + "_" + characteristic + "_" + mesure;
}

std::string sizeKey(std::string_view width, std::string_view series, std::string_view ring) {
    std::string key;
    // The 2 is for the two separators, so the key is built with one allocation at most.
    key.reserve(width.size() + series.size() + ring.size() + 2);
    key.append(width).append("_").append(series).append("_").append(ring);
    return key;
}

std::string sizeKey(const JsonValue& record) {
    return sizeKey(record["width"].text(), record["series"].text(), record["ring"].text());
}

namespace {
std::string sizeDescription(std::string_view mesure, std::string_view icIv, std::string_view price) {
    std::string text(mesure);
    text.append(" ").append(icIv);
    // A price of "N/A" leaves the description at mesure and ic_iv, with no price suffix.
    if (price != "N/A") text.append(" PVP:$").append(price);
    return text;
}
} // namespace

std::string sizeDescription(const JsonValue& record) {
    // The bindings take the texts in the order of the names listed, so the two lists must change
    // together.
    const auto [mesure, icIv, price] = memberTexts<3>(record, {"mesure", "ic_iv", "price"});
    return sizeDescription(mesure, icIv, price);
}

TableRecord tableRecord(int position, std::string_view productId, const JsonValue& record) {
    const auto [mesure, icIv, price, ring, characteristic] =
        memberTexts<5>(record, {"mesure", "ic_iv", "price", "ring", "characteristic"});
    // The values fill TableRecord by position. All six fields are strings, so a changed field
    // order would still compile and put texts under the wrong names.
    return {std::to_string(position), std::string(productId),      sizeDescription(mesure, icIv, price),
            std::string(ring),        std::string(characteristic), std::string(mesure)};
}

bool hasSize(const JsonValue& record, std::string_view width, std::string_view series,
             std::string_view ring) {
    return record["width"].text() == width && record["series"].text() == series &&
           record["ring"].text() == ring;
}

// The views returned point at string literals and stay valid for the whole run.
std::optional<std::string_view> classColumn(std::string_view vehicleClass) {
    if (vehicleClass == "AUTOMOVIL") return "automovil";
    if (vehicleClass == "PICK UP") return "pick_up";
    if (vehicleClass == "SUV / TODO TERRENO") return "suv_todo_terreno";
    if (vehicleClass == "VAN") return "van";
    return std::nullopt;
}

bool noClassChosen(std::string_view vehicleClass) {
    return vehicleClass.empty() || vehicleClass == "TIPO DE VEHÍCULO";
}

std::string_view parameterPrefix(std::string_view vehicleClass) {
    // With no class chosen the prefix is that of AUTOMOVIL, although classColumn gives no column
    // for the same text.
    if (vehicleClass == "AUTOMOVIL" || noClassChosen(vehicleClass)) return "AUTO";
    if (vehicleClass == "SUV / TODO TERRENO") return "SUV";
    if (vehicleClass == "PICK UP") return "PICK";
    if (vehicleClass == "VAN") return "VAN";
    return "";
}

bool isRimChosen(std::string_view rim, std::string_view header) {
    return !rim.empty() && rim != header;
}

std::optional<std::string> raisedRim(std::string_view rim, int plus) {
    const auto value = Numbers::parseInt(rim);
    if (!value) return std::nullopt;
    // "16" raised by 1 gives "17"; a negative plus lowers the rim.
    return std::to_string(*value + plus);
}
} // namespace TyreRecords
