#pragma once
#include <optional>
#include <string>
#include <string_view>

// The sellers the server knows, from a text file read anew at every login. One user a line,
// fields separated by tabs:
//   email  pbkdf2-sha256$ITERATIONS$SALT_HEX$HASH_HEX  country key  name  quoting ("1"/"0")
// Blank lines and lines starting with "#" are skipped, as are lines without five fields.
struct Seller {
    std::string email;
    std::string passwordHash;
    std::string countryKey;
    std::string name;
    std::string quoting;
};

class UserFile {
public:
    explicit UserFile(std::string path) : path_(std::move(path)) {}
    // The seller with this e-mail, password and shown country name, if there is one.
    std::optional<Seller> login(std::string_view email, std::string_view password,
                                std::string_view country) const;

private:
    std::optional<Seller> find(std::string_view email) const;
    std::string path_;
};
