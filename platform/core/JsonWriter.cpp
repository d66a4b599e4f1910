/*
 * Builds JSON text by passing each call to a RapidJSON writer, which places the commas and colons
 * itself and appends to a buffer in memory that text() copies out.
 */
#include "platform/core/JsonWriter.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <cstdint>

// The writer keeps a reference to the buffer, so the buffer must be declared first and outlive it.
struct JsonWriter::State {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer{buffer};
};

JsonWriter::JsonWriter() : state_(std::make_unique<State>()) {}
// Defined here because unique_ptr needs the complete State to delete it.
JsonWriter::~JsonWriter() = default;

JsonWriter& JsonWriter::beginObject() {
    state_->writer.StartObject();
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    state_->writer.EndObject();
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    state_->writer.StartArray();
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    state_->writer.EndArray();
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    state_->writer.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()), true);
    return *this;
}

JsonWriter& JsonWriter::string(std::string_view text) {
    state_->writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()), true);
    return *this;
}

JsonWriter& JsonWriter::number(double value) {
    constexpr double wholeLimit = 9007199254740992.0; // 2^53
    // RapidJSON's Double() refuses NaN and infinity by default, which would leave a key without
    // its value; null keeps the text valid.
    if (!std::isfinite(value)) {
        state_->writer.Null();
    } else if (value == std::trunc(value) && std::fabs(value) <= wholeLimit) {
        state_->writer.Int64(static_cast<std::int64_t>(value));
    } else {
        state_->writer.Double(value);
    }
    return *this;
}

JsonWriter& JsonWriter::boolean(bool value) {
    state_->writer.Bool(value);
    return *this;
}

JsonWriter& JsonWriter::null() {
    state_->writer.Null();
    return *this;
}

std::string JsonWriter::text() const {
    return {state_->buffer.GetString(), state_->buffer.GetSize()};
}
