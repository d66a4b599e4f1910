#pragma once
#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A parsed JSON document kept as an ordered tree in one flat arena: the children of an object
// or array sit next to each other in document order, so walking by position is an index and a
// member lookup a short scan (a binary search over a sorted index for large objects).
// Every value has a text form: a string's characters, a number's literal exactly as written
// ("118.40" stays "118.40"), "true"/"false"; null, containers and absent values give "".
// A missing member or element, and null, read as absent: empty text, count 0, and lookups
// through them stay absent. Nothing throws.

enum class JsonType : std::uint8_t { absent, null, boolean, number, string, object, array };

class JsonDocument;

namespace json_detail {
// One value, 24 bytes; its member name is a place in the document's text buffer.
struct Node {
    std::uint32_t keyAt = 0, keySize = 0; // the member name when the node is an object member
    // A scalar's text form: its place in the buffer (a boolean's `at` is 1 for true); or a
    // container's children: the index of the first in the arena, and their number.
    std::uint32_t at = 0, size = 0;
    std::uint32_t sorted = noIndex; // start of an object's sorted member index, if it has one
    JsonType type = JsonType::absent;
    static constexpr std::uint32_t noIndex = UINT32_MAX;
};
} // namespace json_detail

// A view of one value; a cheap copy (two pointers), valid while its document lives.
class JsonValue {
public:
    JsonValue() = default;

    JsonType type() const { return node_ ? node_->type : JsonType::absent; }
    // True for any value in the document but null; false for null and missing values.
    bool exists() const { return type() != JsonType::absent && type() != JsonType::null; }
    explicit operator bool() const { return exists(); }
    bool isNull() const { return type() == JsonType::null; }
    bool isBool() const { return type() == JsonType::boolean; }
    bool isNumber() const { return type() == JsonType::number; }
    bool isString() const { return type() == JsonType::string; }
    bool isObject() const { return type() == JsonType::object; }
    bool isArray() const { return type() == JsonType::array; }

    std::string_view text() const;
    // The member name of this value when it was reached as an object member, else "".
    std::string_view key() const;
    // The value of a JSON number; nothing for other values or literals out of double range.
    std::optional<double> number() const;

    // Members of an object or elements of an array; 0 for anything else.
    size_t count() const { return type() >= JsonType::object ? node_->size : 0; }
    // The member or element at a position, in document order (absent past the end).
    JsonValue at(size_t position) const {
        if (position >= count()) return {};
        return {doc_, nodeAt(node_->at + static_cast<std::uint32_t>(position))};
    }
    // The first member of that name in an object (absent when missing or not an object).
    JsonValue member(std::string_view name) const;
    JsonValue operator[](std::string_view name) const { return member(name); }
    JsonValue operator[](size_t position) const { return at(position); }
    JsonValue operator[](int position) const { return position < 0 ? JsonValue() : at(size_t(position)); }

    class Iterator {
    public:
        JsonValue operator*() const { return {doc_, node_}; }
        Iterator& operator++() {
            ++node_;
            return *this;
        }
        bool operator==(const Iterator& other) const = default;

    private:
        friend class JsonValue;
        Iterator(const JsonDocument* doc, const json_detail::Node* node) : doc_(doc), node_(node) {}
        const JsonDocument* doc_;
        const json_detail::Node* node_;
    };
    // Range over the members or elements in document order.
    Iterator begin() const;
    Iterator end() const;

private:
    friend class JsonDocument;
    JsonValue(const JsonDocument* doc, const json_detail::Node* node) : doc_(doc), node_(node) {}
    const json_detail::Node* nodeAt(std::uint32_t index) const;

    const JsonDocument* doc_ = nullptr;
    const json_detail::Node* node_ = nullptr;
};

struct JsonParse;

// Owns the text and the tree of one parsed document. Held by shared_ptr; its values are views.
class JsonDocument {
public:
    // Parses a whole document; on failure the result holds no document and an error message
    // with the byte offset. The document decodes a copy of the text in place; the overload
    // taking a string by value decodes that string itself and spares the copy.
    static JsonParse parse(std::string_view text);
    static JsonParse parse(std::string&& text);
    static JsonParse parse(const char* text);

    JsonValue root() const { return {this, &nodes_[root_]}; }

private:
    friend class JsonValue;
    friend class JsonBuilder;
    // The text, decoded in place; never reallocated after the parse starts, so the nodes'
    // places in it stay valid.
    std::string storage_;
    std::string_view at(std::uint32_t offset, std::uint32_t size) const {
        return {storage_.data() + offset, size};
    }
    std::vector<json_detail::Node> nodes_;
    std::vector<std::uint32_t> memberOrder_; // member positions of large objects, sorted by name
    std::uint32_t root_ = 0;
};

struct JsonParse {
    std::shared_ptr<const JsonDocument> document;
    std::string error;
    bool ok() const { return document != nullptr; }
    JsonValue root() const { return document ? document->root() : JsonValue(); }
};

inline JsonParse JsonDocument::parse(const char* text) {
    return parse(std::string_view(text));
}

inline const json_detail::Node* JsonValue::nodeAt(std::uint32_t index) const {
    return &doc_->nodes_[index];
}

inline std::string_view JsonValue::text() const {
    if (!node_ || node_->type >= JsonType::object) return {};
    // A boolean's place says which literal it is.
    if (node_->type == JsonType::boolean) return node_->at ? "true" : "false";
    return doc_->at(node_->at, node_->size);
}

inline std::string_view JsonValue::key() const {
    return node_ ? doc_->at(node_->keyAt, node_->keySize) : std::string_view();
}

inline JsonValue::Iterator JsonValue::begin() const {
    if (count() == 0) return {nullptr, nullptr};
    return {doc_, nodeAt(node_->at)};
}

inline JsonValue::Iterator JsonValue::end() const {
    if (count() == 0) return {nullptr, nullptr};
    return {doc_, nodeAt(node_->at) + node_->size};
}

inline std::optional<double> JsonValue::number() const {
    if (!isNumber()) return std::nullopt;
    const std::string_view literal = text();
    double value = 0;
    const auto [end, error] = std::from_chars(literal.data(), literal.data() + literal.size(), value);
    if (error != std::errc() || end != literal.data() + literal.size()) return std::nullopt;
    return value;
}
