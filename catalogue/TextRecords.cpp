/*
 * Splits a text at each separator, copying the pieces into strings of their own.
 */
#include "catalogue/TextRecords.h"

std::vector<std::string> splitRecord(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t from = 0;
    while (true) {
        const size_t at = text.find(separator, from);
        parts.emplace_back(
            text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        // An empty text still yields one empty field.
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}
