#include "contentserver/FormFields.h"

namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string decode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 &&
                   hexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

template <class Each> void forEachPart(std::string_view text, char separator, Each each) {
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view part = text.substr(start, end - start);
        const size_t equals = part.find('=');
        if (!part.empty()) {
            if (equals == std::string_view::npos)
                each(part, std::string_view());
            else
                each(part.substr(0, equals), part.substr(equals + 1));
        }
        start = end + 1;
    }
}
} // namespace

FormFields parseForm(std::string_view body) {
    FormFields fields;
    forEachPart(body, '&', [&](std::string_view name, std::string_view value) {
        fields.emplace_back(decode(name), decode(value));
    });
    return fields;
}

FormFields parseCookies(std::string_view header) {
    FormFields fields;
    forEachPart(header, ';', [&](std::string_view name, std::string_view value) {
        fields.emplace_back(std::string(trimmed(name)), std::string(trimmed(value)));
    });
    return fields;
}

std::optional<std::string> fieldValue(const FormFields& fields, std::string_view name) {
    for (const auto& [key, value] : fields)
        if (key == name) return value;
    return std::nullopt;
}
