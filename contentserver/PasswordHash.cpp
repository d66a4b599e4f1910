/*
 * Makes and checks salted password fields with OpenSSL's PBKDF2. Both directions go through
 * derive: make gives it a fresh salt and the current round count, matches the salt and count read
 * back from the field. The hash can therefore be recomputed from the field and the password alone.
 */
#include "contentserver/PasswordHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <charconv>
#include <optional>
#include <stdexcept>
#include <vector>

namespace PasswordHash {
namespace {
// Applies to new fields only; existing ones carry their own count and still match after a change
// here.
constexpr int iterations = 100000;
// Caps the count a field may ask for, since the time of a login grows with it.
constexpr int maxIterations = 10000000;
constexpr size_t hashSize = 32;
constexpr size_t saltSize = 16;
constexpr std::string_view scheme = "pbkdf2-sha256";

using Bytes = std::vector<unsigned char>;

std::string toHex(const Bytes& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (const unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 0x0F];
    }
    return out;
}

std::optional<Bytes> fromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    Bytes out(hex.size() / 2);
    for (size_t i = 0; i < out.size(); ++i) {
        // Both digits must be consumed: "4g" stops after one character and is refused, as is a
        // sign.
        const auto [end, ec] = std::from_chars(hex.data() + 2 * i, hex.data() + 2 * i + 2, out[i], 16);
        if (ec != std::errc() || end != hex.data() + 2 * i + 2) return std::nullopt;
    }
    return out;
}

std::optional<Bytes> derive(std::string_view password, const Bytes& salt, int rounds) {
    Bytes hash(hashSize);
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), rounds, EVP_sha256(), static_cast<int>(hash.size()),
                          hash.data()) != 1)
        return std::nullopt;
    return hash;
}

// Splits "a$b$c$d" into its four fields.
std::optional<std::vector<std::string_view>> fields(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t pos; (pos = text.find('$', start)) != std::string_view::npos; start = pos + 1)
        parts.push_back(text.substr(start, pos - start));
    // The piece after the last "$" counts even when empty, so "a$b$c$" still has four fields.
    parts.push_back(text.substr(start));
    if (parts.size() != 4) return std::nullopt;
    return parts;
}
} // namespace

std::string randomHex(size_t bytes) {
    Bytes random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(random.size())) != 1)
        throw std::runtime_error("no secure random source");
    return toHex(random);
}

std::string make(std::string_view password) {
    // Dereferencing the salt below is sound because randomHex returns two hex digits a byte, which
    // fromHex accepts.
    const auto salt = fromHex(randomHex(saltSize));
    const auto hash = derive(password, *salt, iterations);
    if (!hash) throw std::runtime_error("could not hash the password");
    return std::string(scheme) + "$" + std::to_string(iterations) + "$" + toHex(*salt) + "$" + toHex(*hash);
}

bool matches(std::string_view password, std::string_view field) {
    const auto parts = fields(field);
    if (!parts || (*parts)[0] != scheme) return false;
    int rounds = 0;
    const std::string_view roundsText = (*parts)[1];
    const auto [end, ec] = std::from_chars(roundsText.data(), roundsText.data() + roundsText.size(), rounds);
    // The whole text must be a number in range: "100000x" leaves a character over, and a value too
    // big for int sets ec.
    if (ec != std::errc() || end != roundsText.data() + roundsText.size() || rounds < 1 ||
        rounds > maxIterations)
        return false;
    const auto salt = fromHex((*parts)[2]);
    const auto stored = fromHex((*parts)[3]);
    // The size check must come before the comparison, which reads hashSize bytes from both
    // buffers.
    if (!salt || !stored || stored->size() != hashSize) return false;
    const auto computed = derive(password, *salt, rounds);
    return computed && CRYPTO_memcmp(computed->data(), stored->data(), hashSize) == 0;
}
} // namespace PasswordHash
