/*
 * Scans the users file from the top for the e-mail, then checks the password and the country
 * against the line found. An unreadable file yields no lines, so the login fails like one with an
 * unknown e-mail.
 */
#include "contentserver/UserFile.h"

#include "contentserver/CountryKey.h"
#include "contentserver/PasswordHash.h"

#include <fstream>
#include <vector>

namespace {
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t pos; (pos = line.find('\t', start)) != std::string::npos; start = pos + 1)
        parts.push_back(line.substr(start, pos - start));
    parts.push_back(line.substr(start));
    return parts;
}
} // namespace

std::optional<Seller> UserFile::find(std::string_view email) const {
    std::ifstream in(path_);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        auto parts = splitTabs(line);
        // The e-mail must match exactly, case included, and the first matching line wins.
        if (parts.size() != 5 || parts[0] != email) continue;
        return Seller{parts[0], parts[1], parts[2], parts[3], parts[4]};
    }
    return std::nullopt;
}

std::optional<Seller> UserFile::login(std::string_view email, std::string_view password,
                                      std::string_view country) const {
    auto seller = find(email);
    if (!seller || !PasswordHash::matches(password, seller->passwordHash)) return std::nullopt;
    // Only the shown name is folded, so the file must hold the finished key: "mexico", not
    // "México".
    if (countryKey(country) != seller->countryKey) return std::nullopt;
    return seller;
}
