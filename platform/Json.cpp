#include "platform/Json.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

using json_detail::Node;

namespace {
// Objects with more members than this get a sorted index for their member lookups.
constexpr std::uint32_t indexedMembers = 16;
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// The order of a sorted member index: shorter names first, then by bytes (most names differ in
// length, which spares comparing their bytes).
// The number of commas and opening brackets ('[' and '{' differ only in the bit 0x20) in the
// text, eight bytes at a time.
size_t countMarks(std::string_view text) {
    constexpr std::uint64_t ones = 0x0101010101010101ull, low7 = 0x7F7F7F7F7F7F7F7Full;
    // High bit of each byte of `word` that is zero, exactly (no borrow between bytes).
    auto zeroBytes = [](std::uint64_t word) { return ~(((word & low7) + low7) | word | low7); };
    size_t marks = 0, i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        const std::uint64_t found =
            zeroBytes(word ^ (ones * ',')) | zeroBytes((word | (ones * 0x20)) ^ (ones * '{'));
        marks += static_cast<size_t>(std::popcount(found));
    }
    for (; i < text.size(); ++i)
        marks += (text[i] == ',') | ((text[i] | 0x20) == '{');
    return marks;
}

int indexOrder(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}
} // namespace

// Receives the reader's events and lays the tree out: the values of an open container wait on
// a stack; when the container closes they move to the arena as one block in document order.
// Strings and number literals are places in the document's own buffer, where the reader has
// decoded them in place.
class JsonBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, JsonBuilder> {
public:
    JsonBuilder(JsonDocument& doc, std::string_view text) : doc_(doc), base_(doc.storage_.data()) {
        doc_.nodes_.reserve(mostNodes(text));
    }

    bool Null() { return add(JsonType::null, 0, 0); }
    bool Bool(bool b) { return add(JsonType::boolean, b ? 1 : 0, 0); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        return add(JsonType::number, offset(text), length);
    }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        return add(JsonType::string, offset(text), length);
    }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        keyAt_ = offset(text);
        keySize_ = length;
        return true;
    }
    bool StartObject() { return open(JsonType::object); }
    bool StartArray() { return open(JsonType::array); }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool EndArray(rapidjson::SizeType) { return close(); }

    void finish() {
        auto& nodes = doc_.nodes_;
        nodes.push_back(pending_.front());
        doc_.root_ = static_cast<std::uint32_t>(nodes.size() - 1);
        // Commas and brackets inside strings made the arena larger than the tree: give it back.
        if (nodes.capacity() > nodes.size() + nodes.size() / 4) nodes.shrink_to_fit();
    }

private:
    // No more values than the root, one after each comma and one first in each container; the
    // arena is sized once so that it neither moves nor holds much unused room.
    static size_t mostNodes(std::string_view text) { return countMarks(text) + 1; }

    std::uint32_t offset(const char* text) const { return static_cast<std::uint32_t>(text - base_); }

    bool add(JsonType type, std::uint32_t at, std::uint32_t size) {
        Node node;
        node.keyAt = keyAt_;
        node.keySize = keySize_;
        node.textAt = at;
        node.textSize = size;
        node.type = type;
        keyAt_ = keySize_ = 0;
        pending_.push_back(node);
        return true;
    }

    bool open(JsonType type) {
        add(type, 0, 0);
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
        const JsonDocument& doc = doc_;
        auto key = [&](std::uint32_t i) { return doc.at(members[i].keyAt, members[i].keySize); };
        // Ties go by position, so that of two members with one name the first is found.
        std::sort(order.begin() + object.sorted, order.end(), [&](std::uint32_t a, std::uint32_t b) {
            const int byName = indexOrder(key(a), key(b));
            return byName < 0 || (byName == 0 && a < b);
        });
    }

    JsonDocument& doc_;
    const char* base_;
    std::vector<Node> pending_;
    std::vector<size_t> opened_;
    std::uint32_t keyAt_ = 0, keySize_ = 0;
};

JsonParse JsonDocument::parse(std::string_view text) {
    return parse(std::string(text));
}

namespace {
// A text grown by appends may hold up to twice its size: the document keeps no such room.
void trim(std::string& text) {
    if (text.capacity() > text.size() + text.size() / 8) text.shrink_to_fit();
}
} // namespace

JsonParse JsonDocument::parse(std::string&& text) {
    // The reader takes a NUL byte for the end of the text: refuse one anywhere, so nothing after
    // it is silently dropped (an escaped "\u0000" inside a string is no raw byte and stays valid).
    if (const size_t nul = text.find('\0'); nul != std::string::npos)
        return {nullptr, "Raw NUL byte in the text. (at offset " + std::to_string(nul) + ")"};
    // Places in the buffer are 32-bit; a larger text is refused as a whole.
    if (text.size() >= std::numeric_limits<std::uint32_t>::max())
        return {nullptr, "Text too large. (at offset 0)"};
    auto doc = std::make_shared<JsonDocument>();
    doc->storage_ = std::move(text);
    trim(doc->storage_);
    JsonBuilder builder(*doc, doc->storage_);
    // The string's own terminating NUL ends the reading.
    rapidjson::InsituStringStream in(doc->storage_.data());
    // A leading byte-order mark is no part of the document.
    if (std::string_view(doc->storage_).starts_with(byteOrderMark))
        for (size_t i = 0; i < byteOrderMark.size(); ++i)
            in.Take();
    rapidjson::Reader reader;
    constexpr unsigned flags =
        rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseIterativeFlag;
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
    auto key = [this, members](std::uint32_t i) { return doc_->at(members[i].keyAt, members[i].keySize); };
    if (node_->sorted == Node::noIndex) {
        for (std::uint32_t i = 0; i < node_->count; ++i)
            if (members[i].keySize == name.size() && key(i) == name) return {doc_, members + i};
        return {};
    }
    const std::uint32_t* order = doc_->memberOrder_.data() + node_->sorted;
    const std::uint32_t* found =
        std::lower_bound(order, order + node_->count, name,
                         [&](std::uint32_t i, std::string_view n) { return indexOrder(key(i), n) < 0; });
    if (found == order + node_->count || key(*found) != name) return {};
    return {doc_, members + *found};
}
