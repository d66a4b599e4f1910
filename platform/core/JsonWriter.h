#pragma once
#include <memory>
#include <string>
#include <string_view>

// Builds one compact JSON text with correct string escaping. Calls follow the document's
// shape: beginObject(), key(...), a value, ..., endObject().
class JsonWriter {
public:
    JsonWriter();
    ~JsonWriter();
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(std::string_view name);
    JsonWriter& string(std::string_view text);
    // Whole numbers of up to 2^53 are written without a fraction ("0", "-12"), others in the
    // shortest form that reads back to the same double; NaN and infinity are written as null.
    JsonWriter& number(double value);
    JsonWriter& boolean(bool value);
    JsonWriter& null();

    // The text written so far.
    std::string text() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};
