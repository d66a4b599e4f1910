// Writes a catalogue COPIES times the size of the sample (default ten), in the layout of
// sample/root: every dataset (with its country variants), appfiles.json, users.txt and
// downloads/Countries.json. make-sample-content then lays out a server root from it, drawing every
// picture the manifest names.
//
// Each product is repeated with consistent ids: copy k (0 to COPIES-1) of product N has the id
// N + 1000 k, the design followed by " k+1" (copy 0 keeps the sample's), its own article codes
// (k written before the sample's code) and its own picture "STEM_k+1.png", which the manifest's
// "images" list names, so every product has a picture file of its own. Turntable sets stay those
// of the sample's products. Sizes, vehicles and parameters stay as they are; every value keeps the
// text form it has in the sample (a number's literal, a string's characters).
//
// Usage: make-large-catalogue SAMPLE_ROOT OUTPUT_FOLDER [COPIES]
#include "platform/core/Json.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr long idStep = 1000;

// The datasets whose members are product ids; the others are copied unchanged.
const std::set<std::string> keyedByProduct = {"appdatabook", "apptireselector", "apputqgs",
                                              "appicons",    "apptechnologies", "appcharacteristics",
                                              "appbenefits"};

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool writeAll(const fs::path& path, const std::string& text) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    const fs::path temporary = path.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) return false;
    }
    fs::rename(temporary, path, error);
    return !error;
}

void appendString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

// Replaces a record member's value while a copy is written: the member name and its value give
// the replacement JSON text, or nothing to keep the value.
using Rewrite = std::function<std::optional<std::string>(std::string_view key, const JsonValue& value)>;

void appendValue(std::string& out, const JsonValue& value, const Rewrite& rewrite) {
    switch (value.type()) {
    case JsonType::string:
        appendString(out, value.text());
        break;
    case JsonType::number:
    case JsonType::boolean:
        out += value.text();
        break;
    case JsonType::absent:
    case JsonType::null:
        out += "null";
        break;
    case JsonType::array:
    case JsonType::object: {
        const bool object = value.isObject();
        out += object ? '{' : '[';
        bool first = true;
        for (const JsonValue member : value) {
            if (!first) out += ',';
            first = false;
            if (object) {
                appendString(out, member.key());
                out += ':';
                if (auto replaced = rewrite ? rewrite(member.key(), member) : std::nullopt) {
                    out += *replaced;
                    continue;
                }
            }
            appendValue(out, member, rewrite);
        }
        out += object ? '}' : ']';
        break;
    }
    }
}

std::string idOf(std::string_view id, int copy) {
    return std::to_string(std::atol(std::string(id).c_str()) + idStep * copy);
}

// The picture name of a product's copy: "carga_vn.png" becomes "carga_vn_3.png" for copy 2.
std::string pictureOf(std::string_view name, int copy, std::string_view extension) {
    std::string stem(name);
    if (stem.ends_with(extension)) stem.resize(stem.size() - extension.size());
    if (copy > 0) stem += "_" + std::to_string(copy + 1);
    return stem + std::string(extension);
}

Rewrite copyRewrite(int copy) {
    return [copy](std::string_view key, const JsonValue& value) -> std::optional<std::string> {
        if (copy == 0) return std::nullopt;
        std::string out;
        if (key == "id" || key == "product_id") {
            const std::string id = idOf(value.text(), copy);
            if (value.isNumber()) return id;
            appendString(out, id);
            return out;
        }
        if (key == "code") {
            appendString(out, std::to_string(copy) + std::string(value.text()));
            return out;
        }
        if (key == "picture") {
            appendString(out, pictureOf(value.text(), copy, ".png"));
            return out;
        }
        if (key == "design") {
            appendString(out, std::string(value.text()) + " " + std::to_string(copy + 1));
            return out;
        }
        return std::nullopt;
    };
}

// One element or member a line, as in the sample.
std::string largeDataset(const std::string& name, const JsonValue& root, int copies) {
    std::string out;
    const bool keyed = keyedByProduct.count(name) > 0;
    const bool products = name == "appproducts";
    if (!keyed && !products) {
        appendValue(out, root, nullptr);
        return out + "\n";
    }
    out += keyed ? "{\n" : "[\n";
    bool first = true;
    for (int copy = 0; copy < copies; ++copy)
        for (const JsonValue member : root) {
            if (!first) out += ",\n";
            first = false;
            if (keyed) {
                appendString(out, idOf(member.key(), copy));
                out += ':';
            }
            appendValue(out, member, copyRewrite(copy));
        }
    return out + (keyed ? "\n}\n" : "\n]\n");
}

// The manifest with one "images" entry for each copy's picture; the other lists stay the sample's.
std::string largeManifest(const JsonValue& root, int copies) {
    std::string out = "{\n";
    bool firstList = true;
    for (const JsonValue list : root) {
        if (!firstList) out += ",\n";
        firstList = false;
        appendString(out, list.key());
        out += ":[\n";
        const bool images = list.key() == "images";
        bool first = true;
        for (int copy = 0; copy < (images ? copies : 1); ++copy)
            for (const JsonValue entry : list) {
                if (!first) out += ",\n";
                first = false;
                appendValue(
                    out, entry,
                    [copy](std::string_view key, const JsonValue& value) -> std::optional<std::string> {
                        if (key != "name" || copy == 0) return std::nullopt;
                        std::string name;
                        appendString(name, pictureOf(value.text(), copy, ".jpg"));
                        return name;
                    });
            }
        out += "\n]";
    }
    return out + "\n}\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: %s SAMPLE_ROOT OUTPUT_FOLDER [COPIES]\n", argv[0]);
        return 2;
    }
    const fs::path source = argv[1], target = argv[2];
    const int copies = argc == 4 ? std::atoi(argv[3]) : 10;
    if (copies < 1 || copies > 1000) {
        std::fprintf(stderr, "ERROR: COPIES must be from 1 to 1000\n");
        return 2;
    }
    int failures = 0, written = 0;
    std::error_code error;
    fs::remove_all(target / "datasets", error);
    for (const auto& entry : fs::directory_iterator(source / "datasets", error)) {
        const std::string file = entry.path().filename().string();
        if (entry.path().extension() != ".json") continue;
        const std::string name = file.substr(0, file.find('.'));
        const std::string text = readAll(entry.path());
        const JsonParse parse = JsonDocument::parse(text);
        if (!parse.ok()) {
            std::fprintf(stderr, "ERROR: %s: %s\n", file.c_str(), parse.error.c_str());
            ++failures;
            continue;
        }
        if (writeAll(target / "datasets" / file, largeDataset(name, parse.root(), copies)))
            ++written;
        else
            ++failures;
    }
    const JsonParse manifest = JsonDocument::parse(readAll(source / "appfiles.json"));
    if (manifest.ok() && manifest.root().isObject() &&
        writeAll(target / "appfiles.json", largeManifest(manifest.root(), copies)))
        ++written;
    else
        ++failures;
    for (const char* file : {"users.txt", "downloads/Countries.json"}) {
        if (fs::exists(source / file) && writeAll(target / file, readAll(source / file)))
            ++written;
        else
            ++failures;
    }
    if (error || written == 0) ++failures;
    std::printf("large catalogue: %d files in %s (%d copies of each product)\n", written, target.c_str(),
                copies);
    return failures == 0 ? 0 : 1;
}
