// The percent-encoding of query and form values, through libcurl's own escaping.
#include "platform/http/HttpClient.h"

#include <curl/curl.h>

#include <climits>
#include <memory>

std::string HttpClient::encode(std::string_view text) {
    // An empty text returns early because curl_easy_escape reads length 0 as a request to call
    // strlen, and a string_view need not end in a NUL.
    if (text.empty() || text.size() > static_cast<size_t>(INT_MAX)) return {};
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
    return escaped ? std::string(escaped.get()) : std::string();
}

std::string HttpClient::encodeForm(const FormFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // Fields {"a", "x y"} and {"b", ""} give a=x%20y&b=.
        if (!body.empty()) body += '&';
        body += encode(name) + '=' + encode(value);
    }
    return body;
}
