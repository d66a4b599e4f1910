#pragma once
#include <string>
#include <string_view>

// Salted password hashes as kept in the users file:
//   pbkdf2-sha256$ITERATIONS$SALT_HEX$HASH_HEX   (PBKDF2-HMAC-SHA256, 32-byte hash)
namespace PasswordHash {
// A fresh hash field for the password, with a random salt.
std::string make(std::string_view password);
// Whether the password matches the hash field; the hashes are compared in constant time.
// A malformed field matches nothing.
bool matches(std::string_view password, std::string_view field);
// `bytes` random bytes as lower-case hex, from the system's secure random source.
std::string randomHex(size_t bytes);
} // namespace PasswordHash
