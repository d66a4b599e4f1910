/*
 * Turns one SerializedValue into a self-describing run of bytes and back, and keeps that run in a
 * file. write hands the result of encode to Files, while read loads the bytes and passes them to
 * decode, which walks them with a Reader and leaves the value itself to decodeBody. The typed
 * readers share readAs, which adds a check on the kind of value held. Inside decoding a failure
 * travels as nullopt, and read turns it into a ReadStatus.
 */
#include "platform/core/Serializer.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"

#include <cstring>
#include <string_view>

namespace Serializer {
namespace {
constexpr std::string_view magic = "RDVS";
constexpr std::uint8_t version = 1;
constexpr char boolTag = 'B';
constexpr char textTag = 'T';
constexpr char listTag = 'L';

// Shifting fixes the order to low byte first whatever the machine's own order is: 258 (0x102)
// becomes 02 01 00 00.
void putLength(std::vector<std::uint8_t>& out, std::uint32_t n) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(n >> shift));
}

void putText(std::vector<std::uint8_t>& out, const std::string& text) {
    // The length field has 32 bits, so a text must be shorter than 4 GiB for its length to match
    // the bytes that follow.
    putLength(out, static_cast<std::uint32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

// Reads forward through the bytes; every step checks the bytes left first.
class Reader {
public:
    // Only a view is kept, so the bytes must outlive the reader.
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool atEnd() const { return at_ == bytes_.size(); }
    size_t left() const { return bytes_.size() - at_; }

    std::optional<std::uint8_t> byte() {
        if (left() < 1) return std::nullopt;
        return bytes_[at_++];
    }
    std::optional<std::uint32_t> length() {
        if (left() < 4) return std::nullopt;
        std::uint32_t n = 0;
        for (int i = 0; i < 4; ++i)
            n |= std::uint32_t(bytes_[at_++]) << (8 * i);
        return n;
    }
    std::optional<std::string> text() {
        const auto n = length();
        // left() is taken after the four length bytes were consumed, so it counts just what
        // follows them. Comparing with it, instead of adding *n to at_, cannot overflow.
        if (!n || *n > left()) return std::nullopt;
        std::string out(reinterpret_cast<const char*>(bytes_.data() + at_), *n);
        at_ += *n;
        return out;
    }

private:
    std::span<const std::uint8_t> bytes_;
    size_t at_ = 0;
};

std::optional<SerializedValue> decodeBody(char tag, Reader& in) {
    if (tag == boolTag) {
        const auto b = in.byte();
        // Bytes above 1 are refused, so a boolean has exactly one encoding for each value.
        if (!b || *b > 1) return std::nullopt;
        return std::optional<SerializedValue>(std::in_place, std::in_place_type<bool>, *b == 1);
    }
    if (tag == textTag) {
        auto text = in.text();
        if (!text) return std::nullopt;
        return std::optional<SerializedValue>(std::in_place, std::in_place_type<std::string>,
                                              std::move(*text));
    }
    if (tag == listTag) {
        const auto count = in.length();
        // Each element needs at least its 4 length bytes: refuse counts the bytes cannot hold.
        if (!count || *count > in.left() / 4) return std::nullopt;
        std::vector<std::string> list;
        // The check above bounds this reservation: with 40 bytes left, at most 10 elements get
        // here, however large a damaged count claims to be.
        list.reserve(*count);
        for (std::uint32_t i = 0; i < *count; ++i) {
            auto text = in.text();
            if (!text) return std::nullopt;
            list.push_back(std::move(*text));
        }
        return std::optional<SerializedValue>(std::in_place, std::in_place_type<std::vector<std::string>>,
                                              std::move(list));
    }
    // An unknown tag says nothing about the layout behind it, so decoding stops here.
    return std::nullopt;
}

// Reads the file once and narrows the result to T. A missing or damaged status passes through with
// a default value; a well-formed file that holds another type becomes damaged here, so ok() means
// that value came from the file.
template <typename T> SerializedRead<T> readAs(const std::string& path, const char* typeName) {
    auto any = read(path);
    SerializedRead<T> result{any.status, {}};
    if (!any.ok()) return result;
    if (auto* value = std::get_if<T>(&any.value)) {
        result.value = std::move(*value);
    } else {
        Log::error("damaged file " + path + ": it holds no " + typeName);
        result.status = ReadStatus::damaged;
    }
    return result;
}
} // namespace

// Writes magic, version, tag and value in that order, the order decode expects. For example, true
// gives seven bytes: the four of the magic, 01, 'B', 01.
std::vector<std::uint8_t> encode(const SerializedValue& value) {
    std::vector<std::uint8_t> out(magic.begin(), magic.end());
    out.push_back(version);
    if (const bool* b = std::get_if<bool>(&value)) {
        out.push_back(boolTag);
        out.push_back(*b ? 1 : 0);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        out.push_back(textTag);
        putText(out, *text);
    } else {
        const auto& list = std::get<std::vector<std::string>>(value);
        out.push_back(listTag);
        putLength(out, static_cast<std::uint32_t>(list.size()));
        for (const auto& element : list)
            putText(out, element);
    }
    return out;
}

std::optional<SerializedValue> decode(std::span<const std::uint8_t> bytes) {
    // Magic, version and tag take six bytes together. The size is tested first because memcmp
    // reads the magic's length without any check of its own.
    if (bytes.size() < magic.size() + 2 || std::memcmp(bytes.data(), magic.data(), magic.size()) != 0)
        return std::nullopt;
    Reader in(bytes.subspan(magic.size()));
    // An empty optional also differs from version, so this one comparison covers a missing byte
    // too.
    if (in.byte() != version) return std::nullopt;
    const auto tag = in.byte();
    if (!tag) return std::nullopt;
    auto value = decodeBody(static_cast<char>(*tag), in);
    // Bytes left over after a well-formed value still make the whole input invalid.
    if (!value || !in.atEnd()) return std::nullopt;
    return value;
}

bool write(const std::string& path, const SerializedValue& value) {
    return Files::writeBytes(path, encode(value));
}

SerializedRead<SerializedValue> read(const std::string& path) {
    // Asked first so that an absent file is told apart from one that is there but cannot be read.
    if (!Files::exists(path)) return {ReadStatus::missing, {}};
    const auto bytes = Files::readBytes(path);
    if (!bytes) return {ReadStatus::damaged, {}};
    auto value = decode(*bytes);
    if (!value) {
        Log::error("damaged file " + path);
        return {ReadStatus::damaged, {}};
    }
    return {ReadStatus::ok, std::move(*value)};
}

SerializedRead<bool> readBool(const std::string& path) {
    return readAs<bool>(path, "boolean");
}
SerializedRead<std::string> readText(const std::string& path) {
    return readAs<std::string>(path, "text");
}
SerializedRead<std::vector<std::string>> readList(const std::string& path) {
    return readAs<std::vector<std::string>>(path, "list of texts");
}
} // namespace Serializer
