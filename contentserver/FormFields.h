#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Name/value pairs in the order they came: an application/x-www-form-urlencoded body, or the
// pairs of a Cookie header.
using FormFields = std::vector<std::pair<std::string, std::string>>;

// Decodes "a=1&b=x%26y+z": "%XX" is the byte XX and "+" a blank; a malformed escape stays as is.
FormFields parseForm(std::string_view body);
// Splits "a=1; b=2" (cookie values are taken as they are).
FormFields parseCookies(std::string_view header);
// The value of the first pair with this name.
std::optional<std::string> fieldValue(const FormFields& fields, std::string_view name);
