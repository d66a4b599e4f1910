#include "platform/Json.h"

#include <rapidjson/encodedstream.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <algorithm>

using json_detail::Node;

namespace {
// Objects with more members than this get a sorted index for their member lookups.
constexpr std::uint32_t indexedMembers = 16;
constexpr std::string_view trueText = "true";
constexpr std::string_view falseText = "false";
} // namespace

// Receives the reader's events and lays the tree out: the values of an open container wait on
// a stack; when the container closes they move to the arena as one block in document order.
class JsonBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, JsonBuilder> {
public:
    explicit JsonBuilder(JsonDocument& doc, size_t textSize) : doc_(doc) {
        // Decoded strings and literals never exceed the document's own length, so the
        // storage never reallocates and the views into it stay valid.
        doc_.storage_.reserve(textSize);
        // A guess that spares most regrowth of the arena on catalogue-like documents.
        doc_.nodes_.reserve(textSize / 16);
    }

    bool Null() { return add(JsonType::null, {}); }
    bool Bool(bool b) { return add(JsonType::boolean, b ? trueText : falseText); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        return fits(length) && add(JsonType::number, keep(text, length));
    }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        return fits(length) && add(JsonType::string, keep(text, length));
    }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        if (!fits(length)) return false;
        key_ = keep(text, length);
        return true;
    }
    bool StartObject() { return open(JsonType::object); }
    bool StartArray() { return open(JsonType::array); }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool EndArray(rapidjson::SizeType) { return close(); }

    void finish() {
        doc_.nodes_.push_back(pending_.front());
        doc_.root_ = static_cast<std::uint32_t>(doc_.nodes_.size() - 1);
    }

private:
    bool fits(size_t length) const { return length <= doc_.storage_.capacity() - doc_.storage_.size(); }

    std::string_view keep(const char* text, size_t length) {
        const size_t at = doc_.storage_.size();
        doc_.storage_.append(text, length);
        return std::string_view(doc_.storage_).substr(at, length);
    }

    bool add(JsonType type, std::string_view text) {
        Node node;
        node.key = key_;
        node.text = text;
        node.type = type;
        key_ = {};
        pending_.push_back(node);
        return true;
    }

    bool open(JsonType type) {
        add(type, {});
        opened_.push_back(pending_.size());
        return true;
    }

    bool close() {
        const size_t start = opened_.back();
        opened_.pop_back();
        Node& container = pending_[start - 1];
        container.first = static_cast<std::uint32_t>(doc_.nodes_.size());
        container.count = static_cast<std::uint32_t>(pending_.size() - start);
        doc_.nodes_.insert(doc_.nodes_.end(), pending_.begin() + std::ptrdiff_t(start), pending_.end());
        pending_.resize(start);
        if (container.type == JsonType::object && container.count > indexedMembers) index(container);
        return true;
    }

    void index(Node& object) {
        auto& order = doc_.memberOrder_;
        object.sorted = static_cast<std::uint32_t>(order.size());
        for (std::uint32_t i = 0; i < object.count; ++i)
            order.push_back(i);
        const Node* members = &doc_.nodes_[object.first];
        // Ties go by position, so that of two members with one name the first is found.
        std::sort(order.begin() + object.sorted, order.end(), [members](std::uint32_t a, std::uint32_t b) {
            return members[a].key < members[b].key || (members[a].key == members[b].key && a < b);
        });
    }

    JsonDocument& doc_;
    std::vector<Node> pending_;
    std::vector<size_t> opened_;
    std::string_view key_;
};

JsonParse JsonDocument::parse(std::string_view text) {
    // The reader takes a NUL byte for the end of the text: refuse one anywhere, so nothing after
    // it is silently dropped (an escaped "\u0000" inside a string is no raw byte and stays valid).
    if (const size_t nul = text.find('\0'); nul != std::string_view::npos)
        return {nullptr, "Raw NUL byte in the text. (at offset " + std::to_string(nul) + ")"};
    auto doc = std::make_shared<JsonDocument>();
    JsonBuilder builder(*doc, text.size());
    rapidjson::MemoryStream bytes(text.data(), text.size());
    rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> in(bytes);
    rapidjson::Reader reader;
    constexpr unsigned flags = rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseIterativeFlag;
    const rapidjson::ParseResult result = reader.Parse<flags>(in, builder);
    if (result.IsError()) {
        return {nullptr, std::string(rapidjson::GetParseError_En(result.Code())) + " (at offset " +
                             std::to_string(result.Offset()) + ")"};
    }
    builder.finish();
    return {std::move(doc), {}};
}

JsonValue JsonValue::member(std::string_view name) const {
    if (!isObject()) return {};
    const Node* members = nodeAt(node_->first);
    if (node_->sorted == Node::noIndex) {
        for (std::uint32_t i = 0; i < node_->count; ++i)
            if (members[i].key == name) return {doc_, members + i};
        return {};
    }
    const std::uint32_t* order = doc_->memberOrder_.data() + node_->sorted;
    const std::uint32_t* found =
        std::lower_bound(order, order + node_->count, name,
                         [members](std::uint32_t i, std::string_view n) { return members[i].key < n; });
    if (found == order + node_->count || members[*found].key != name) return {};
    return {doc_, members + *found};
}
