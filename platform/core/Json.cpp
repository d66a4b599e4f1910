#include "platform/core/Json.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <cstring>
#include <limits>

using json_detail::Node;

namespace {
// Objects with more members than this get a sorted index for their member lookups.
constexpr std::uint32_t indexedMembers = 16;
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// What one look over the text before the parse tells: the number of commas and opening brackets
// in it, and whether it holds a raw NUL byte.
struct TextMarks {
    size_t marks = 0;
    bool nul = false;
};

// Sixteen bytes at a time ('[' and '{' differ only in the bit 0x20). Each lane counts its own
// marks for up to 255 blocks before they are added up.
TextMarks scanMarks(std::string_view text) {
    using Bytes = unsigned char __attribute__((vector_size(16)));
    TextMarks found;
    Bytes nul = {};
    size_t i = 0;
    while (i + sizeof(Bytes) <= text.size()) {
        Bytes lanes = {};
        for (int block = 0; block < 255 && i + sizeof(Bytes) <= text.size(); ++block, i += sizeof(Bytes)) {
            Bytes chunk;
            std::memcpy(&chunk, text.data() + i, sizeof(chunk));
            lanes -= reinterpret_cast<Bytes>((chunk == ',') | ((chunk | 0x20) == '{'));
            nul |= reinterpret_cast<Bytes>(chunk == 0);
        }
        for (size_t lane = 0; lane < sizeof(Bytes); ++lane)
            found.marks += lanes[lane];
    }
    for (size_t lane = 0; lane < sizeof(Bytes); ++lane)
        found.nul |= nul[lane] != 0;
    for (; i < text.size(); ++i) {
        found.marks += text[i] == ',' || (text[i] | 0x20) == '{';
        found.nul |= text[i] == '\0';
    }
    return found;
}

// The order of a sorted member index: shorter names first, then by bytes (most names differ in
// length, which spares comparing their bytes).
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
    // The arena is sized once for `mostNodes` values, so that it never moves.
    JsonBuilder(JsonDocument& doc, size_t mostNodes) : doc_(doc), base_(doc.storage_.data()) {
        doc_.nodes_.reserve(mostNodes);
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
        auto& order = doc_.memberOrder_;
        if (order.capacity() > order.size() + order.size() / 4) order.shrink_to_fit();
    }

private:
    std::uint32_t offset(const char* text) const { return static_cast<std::uint32_t>(text - base_); }

    bool add(JsonType type, std::uint32_t at, std::uint32_t size) {
        pending_.push_back({keyAt_, keySize_, at, size, Node::noIndex, type});
        keyAt_ = keySize_ = 0;
        return true;
    }

    bool open(JsonType type) {
        add(type, 0, 0);
        opened_.push_back(static_cast<std::uint32_t>(pending_.size()));
        return true;
    }

    bool close() {
        const std::uint32_t start = opened_.back();
        opened_.pop_back();
        auto& nodes = doc_.nodes_;
        Node& container = pending_[start - 1];
        container.at = static_cast<std::uint32_t>(nodes.size());
        container.size = static_cast<std::uint32_t>(pending_.size() - start);
        nodes.insert(nodes.end(), pending_.begin() + start, pending_.end());
        pending_.resize(start);
        if (container.type == JsonType::object && container.size > indexedMembers)
            container.sorted = index(&nodes[container.at], container.size);
        return true;
    }

    std::string_view key(const Node& member) const { return doc_.at(member.keyAt, member.keySize); }

    // The start of the sorted index of these members. The records of one list mostly name their
    // members alike and in one order: such a record shares the index of the one before it.
    std::uint32_t index(const Node* members, std::uint32_t count) {
        if (count == lastCount_ && sameNames(members, lastIndexed_, count)) return lastSorted_;
        auto& order = doc_.memberOrder_;
        const auto sorted = static_cast<std::uint32_t>(order.size());
        for (std::uint32_t i = 0; i < count; ++i)
            order.push_back(i);
        // Ties go by position, so that of two members with one name the first is found.
        std::sort(order.begin() + sorted, order.end(), [&](std::uint32_t a, std::uint32_t b) {
            const int byName = indexOrder(key(members[a]), key(members[b]));
            return byName < 0 || (byName == 0 && a < b);
        });
        lastIndexed_ = members;
        lastCount_ = count;
        lastSorted_ = sorted;
        return sorted;
    }

    bool sameNames(const Node* a, const Node* b, std::uint32_t count) const {
        for (std::uint32_t i = 0; i < count; ++i)
            if (a[i].keySize != b[i].keySize || key(a[i]) != key(b[i])) return false;
        return true;
    }

    JsonDocument& doc_;
    const char* base_;
    std::vector<Node> pending_;
    std::vector<std::uint32_t> opened_; // where the values of each open container start on the stack
    std::uint32_t keyAt_ = 0, keySize_ = 0;
    // The last object that was given an index of its own.
    const Node* lastIndexed_ = nullptr;
    std::uint32_t lastCount_ = 0, lastSorted_ = 0;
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
    const TextMarks marks = scanMarks(text);
    if (marks.nul)
        return {nullptr, "Raw NUL byte in the text. (at offset " + std::to_string(text.find('\0')) + ")"};
    // Places in the buffer are 32-bit; a larger text is refused as a whole.
    if (text.size() >= std::numeric_limits<std::uint32_t>::max())
        return {nullptr, "Text too large. (at offset 0)"};
    auto doc = std::make_shared<JsonDocument>();
    doc->storage_ = std::move(text);
    trim(doc->storage_);
    // No more values than the root, one after each comma and one first in each container.
    JsonBuilder builder(*doc, marks.marks + 1);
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
    const Node* members = nodeAt(node_->at);
    auto key = [this, members](std::uint32_t i) { return doc_->at(members[i].keyAt, members[i].keySize); };
    if (node_->sorted == Node::noIndex) {
        for (std::uint32_t i = 0; i < node_->size; ++i)
            if (members[i].keySize == name.size() && key(i) == name) return {doc_, members + i};
        return {};
    }
    const std::uint32_t* order = doc_->memberOrder_.data() + node_->sorted;
    const std::uint32_t* found =
        std::lower_bound(order, order + node_->size, name,
                         [&](std::uint32_t i, std::string_view n) { return indexOrder(key(i), n) < 0; });
    if (found == order + node_->size || key(*found) != name) return {};
    return {doc_, members + *found};
}
