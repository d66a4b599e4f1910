/*
 * Turns form bodies and Cookie headers into name/value lists through one shared splitter, and
 * looks names up in them. Form halves are URL-decoded, cookie halves only trimmed.
 */
#include "contentserver/FormFields.h"

#include <httplib.h>

namespace {
// Calls `each` with the name and the value of every "name=value" part between separators; a part
// without "=" has an empty value. Blanks around a part are dropped.
template <class Each> void forEachPair(std::string_view text, char separator, Each each) {
    httplib::detail::split(text.data(), text.data() + text.size(), separator,
                           [&](const char* begin, const char* end) {
                               const std::string part(begin, end);
                               // Only the first "=" divides a part, so "t=ab==" gives the name "t"
                               // and the value "ab==".
                               const size_t equals = part.find('=');
                               if (equals == std::string::npos)
                                   each(part, std::string());
                               else
                                   each(part.substr(0, equals), part.substr(equals + 1));
                           });
}
} // namespace

FormFields parseForm(std::string_view body) {
    FormFields fields;
    forEachPair(body, '&', [&](const std::string& name, const std::string& value) {
        // Decoding must follow the splitting: an escaped "%26" or "%3D" then lands inside a value
        // instead of cutting it.
        fields.emplace_back(httplib::detail::decode_url(name, true),
                            httplib::detail::decode_url(value, true));
    });
    return fields;
}

FormFields parseCookies(std::string_view header) {
    FormFields fields;
    forEachPair(header, ';', [&](const std::string& name, const std::string& value) {
        fields.emplace_back(httplib::detail::trim_copy(name), httplib::detail::trim_copy(value));
    });
    return fields;
}

std::optional<std::string> fieldValue(const FormFields& fields, std::string_view name) {
    // Names compare exactly, case included. A present but empty value comes back as an empty
    // string, not as nullopt.
    for (const auto& [key, value] : fields)
        if (key == name) return value;
    return std::nullopt;
}
