// Writes the sample content at build time:
//  - the stand-in content server's root: the committed catalogue (datasets/, appfiles.json,
//    users.txt, downloads/Countries.json) and every content file the manifest names, under
//    downloads/ by the relative names the app fetches;
//  - the part of that content the app package ships (pictures, turntable frames and icons of the
//    Veltrano products, the placeholders), the document artwork jpgs/ and the packaged pictures
//    images/*.png, the contact picture 4x4_contact.jpg and the content asset archive
//    AssetBundles/contentrodavia.assetpak.
// Usage: make-sample-content SOURCE_ROOT SERVER_ROOT PACKAGE_DIR
// (PACKAGE_DIR "-" writes no package content: the large catalogues need only a server root.)
#include "sample/GuideDocument.h"
#include "sample/ImageEncoding.h"
#include "sample/SampleArtwork.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using namespace SampleArtwork;

namespace {

// The package ships the content of this brand; the other brands' content is downloaded.
constexpr const char* packagedBrand = "1";
// Turntable sets of the packaged brand that the package holds (the first ones in the manifest).
constexpr int packagedFrameSets = 2;
// turntableFrame divides the full turn by 30 itself, so changing this count alone would leave the
// turn incomplete or overrun it.
constexpr int framesPerSet = 30;
// Icons and technology pictures with this stem are left blank, and they are packaged whatever the
// brand.
constexpr const char* placeholder = "vacio";
// These must match the words in the brand table, as brandByWord returns its last entry for an
// unknown word. They are also used as they stand in the names of files and folders.
const std::vector<std::string> brandWords = {"veltrano", "halvorn", "tessaro"};

// The brand is an id such as "1", as brandById takes it, while the segment is already the
// description text and is empty when the record's position was out of range.
struct Product {
    std::string id, brand, design, phrase, segment;
};

// Reads a member as text whether the JSON holds a string or a number, so 1 and "1" compare equal
// later. A missing member, null, a boolean or a record that is no object gives an empty string.
std::string textOf(const rapidjson::Value& record, const char* key) {
    if (!record.IsObject()) return {};
    const auto member = record.FindMember(key);
    if (member == record.MemberEnd()) return {};
    const rapidjson::Value& v = member->value;
    if (v.IsString()) return {v.GetString(), v.GetStringLength()};
    // Integers are tested before other numbers because the double form would turn 3 into
    // "3.000000" and break comparisons of ids.
    if (v.IsInt64()) return std::to_string(v.GetInt64());
    if (v.IsNumber()) return std::to_string(v.GetDouble());
    return {};
}

// False means that the file could not be opened; an empty file is read successfully as empty text.
bool readText(const fs::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Parse copies the strings into the document, so the document stays usable after the local text is
// gone. Failures are printed here but not counted by the ContentWriter, so the caller has to act
// on the result.
bool readJson(const fs::path& path, rapidjson::Document& document) {
    std::string text;
    if (!readText(path, text)) {
        std::fprintf(stderr, "ERROR: cannot read %s\n", path.c_str());
        return false;
    }
    document.Parse(text.c_str(), text.size());
    if (document.HasParseError()) {
        std::fprintf(stderr, "ERROR: %s is not valid JSON\n", path.c_str());
        return false;
    }
    return true;
}

std::string withoutExtension(const std::string& name) {
    // Only the last dot counts: "a.b.png" gives "a.b".
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

bool endsWith(const std::string& text, const std::string& end) {
    // The length is compared first because the subtraction would wrap around for a text shorter
    // than the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string upper(std::string text) {
    // The lambda takes unsigned char because toupper is undefined for negative values, which the
    // bytes of accented UTF-8 letters can be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// A manifest name becomes a path under the server and package roots: it must stay inside them.
bool isSafeName(const std::string& name) {
    // Two dots are refused anywhere in the name, so "a..b" is rejected as well as "../a".
    if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) return false;
    // Separators are refused too, so an accepted name is a single path component; the subfolders
    // come from the code that writes the files.
    return std::none_of(name.begin(), name.end(),
                        [](unsigned char c) { return c < 0x20 || c == 0x7F || c == '\\' || c == '/'; });
}

// Pictures by the stem of the products' "picture" (the Mexico answer lists every brand).
std::map<std::string, Product> loadProducts(const fs::path& datasets) {
    std::map<std::string, Product> products;
    std::vector<std::string> segments;
    rapidjson::Document segmentList;
    if (readJson(datasets / "appsegments.json", segmentList) && segmentList.IsArray())
        for (const auto& record : segmentList.GetArray()) {
            const std::string description = textOf(record, "description");
            // Each description is kept once, in order of first appearance, because its place in
            // this list is what segment_id is matched against: A, A, B makes A position 1 and B
            // position 2.
            if (std::find(segments.begin(), segments.end(), description) == segments.end())
                segments.push_back(description);
        }
    for (const char* file : {"appproducts.json", "appproducts.mexico.json"}) {
        rapidjson::Document list;
        // The file test comes first so that an absent list is skipped without an error message.
        if (!fs::exists(datasets / file) || !readJson(datasets / file, list) || !list.IsArray()) continue;
        for (const auto& record : list.GetArray()) {
            Product product{textOf(record, "id"), textOf(record, "brand_id"), textOf(record, "design"),
                            textOf(record, "phrase"), ""};
            // Positions count from 1. atoi gives 0 for a missing or non-numeric value, which the
            // range test rejects, leaving the segment empty.
            const int position = std::atoi(textOf(record, "segment_id").c_str());
            if (position >= 1 && position <= static_cast<int>(segments.size()))
                product.segment = segments[position - 1];
            // The extension is dropped so that the key matches both the image names, once theirs
            // is cut, and the turntable folder names.
            std::string stem = textOf(record, "picture");
            if (endsWith(stem, ".png")) stem.resize(stem.size() - 4);
            // A later record with the same picture replaces the earlier one, so the Mexico list,
            // read second, wins over the general list.
            products[stem] = product;
        }
    }
    return products;
}

// Writes each file whole under a temporary name and renames it into place.
class ContentWriter {
public:
    ContentWriter(fs::path server, fs::path package)
        : server_(std::move(server)), package_(std::move(package)) {}

    // Content goes below downloads/, whereas copyToServer takes paths relative to the server root
    // itself.
    void toServer(const std::string& relative, const Bytes& bytes) {
        if (write(server_ / "downloads" / relative, bytes)) ++serverFiles_;
    }
    void toPackage(const std::string& relative, const Bytes& bytes) {
        // Without a package nothing is written or counted, and the bytes are not even checked for
        // being empty.
        if (package_ == "-") return;
        if (write(package_ / relative, bytes)) ++packageFiles_;
    }
    void toServerAndMaybePackage(const std::string& relative, const Bytes& bytes, bool packaged) {
        toServer(relative, bytes);
        if (packaged) toPackage(relative, bytes);
    }
    // The file goes through the same write as drawn content, so an empty catalogue file counts as
    // a failure too.
    void copyToServer(const fs::path& from, const std::string& relative) {
        std::string text;
        if (!readText(from, text)) return fail("cannot read " + from.string());
        if (write(server_ / relative, Bytes(text.begin(), text.end()))) ++catalogueFiles_;
    }
    // Records the problem without stopping the run, so that one run shows every failure it meets;
    // main turns the count into the exit code.
    void fail(const std::string& why) {
        std::fprintf(stderr, "ERROR: %s\n", why.c_str());
        ++failures_;
    }

    int failures() const { return failures_; }
    void report() const {
        std::printf("sample content: %d catalogue files and %d content files in %s, %d files in %s\n",
                    catalogueFiles_, serverFiles_, server_.c_str(), packageFiles_, package_.c_str());
    }

private:
    bool write(const fs::path& path, const Bytes& bytes) {
        // Empty output is treated as an error, so an encoder that returns no bytes is noticed here
        // and leaves no empty file behind.
        if (bytes.empty()) {
            fail("nothing to write for " + path.string());
            return false;
        }
        std::error_code error;
        // An error here is not reported by itself: if the folder is missing, opening the temporary
        // file fails below and is reported there, and the rename sets the error code anew.
        fs::create_directories(path.parent_path(), error);
        const fs::path temporary = path.string() + ".part";
        {
            // The enclosing block closes the stream before the rename, so the file is no longer
            // open when it gets its final name.
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
            if (!out) {
                fail("cannot write " + temporary.string());
                return false;
            }
        }
        fs::rename(temporary, path, error);
        if (error) fail("cannot rename " + temporary.string() + ": " + error.message());
        return !error;
    }

    fs::path server_, package_;
    // Only files that reached their final name are counted; a file sent to both server and package
    // counts once on each side.
    int serverFiles_ = 0, packageFiles_ = 0, catalogueFiles_ = 0, failures_ = 0;
};

// The name decides the format: a lower-case ".png" gives PNG and any other ending gives JPEG, so
// the extension and the bytes stay in step.
Bytes encodeFor(const std::string& name, const Canvas& canvas) {
    return endsWith(name, ".png") ? encodePng(canvas) : encodeJpeg(canvas);
}

// The manifest's names of one list, each refused when it would leave its folder.
std::vector<std::string> namesOf(const rapidjson::Document& manifest, const char* list,
                                 ContentWriter& writer) {
    std::vector<std::string> names;
    // FindMember needs an object, which main checks before the first call.
    const auto member = manifest.FindMember(list);
    if (member == manifest.MemberEnd() || !member->value.IsArray()) {
        // A missing list is counted as a failure and returned as empty, so its step writes nothing
        // while the other lists are still processed.
        writer.fail(std::string("the manifest has no list \"") + list + "\"");
        return names;
    }
    for (const auto& item : member->value.GetArray()) {
        // An entry without a name yields an empty string, which isSafeName refuses, so it is
        // reported like any other bad name. Accepted names keep the manifest's order, on which
        // writeFrameSets relies.
        const std::string name = textOf(item, "name");
        if (isSafeName(name))
            names.push_back(name);
        else
            writer.fail(std::string("unsafe name in \"") + list + "\": " + name);
    }
    return names;
}

GuideContent guideFor(const std::string& file, const std::map<std::string, Product>& products) {
    // Matching is done in upper case, so the markers below must be written in capitals.
    const std::string name = upper(file);
    const Brand* brand = nullptr;
    for (const std::string& word : brandWords)
        if (name.find(upper(word)) != std::string::npos) brand = &brandByWord(word);
    const bool suv = name.find("_SUV") != std::string::npos;
    const bool automobile = name.find("_AUTO") != std::string::npos;
    GuideContent guide{
        "Guía de productos", "", brand ? brand->colour : darkGrey, brand ? brand->text : white, {}};
    guide.subtitle = (brand ? brand->name : std::string("Todas las marcas")) + (suv ? " · SUV y todo terreno"
                                                                                : automobile ? " · Automóvil"
                                                                                             : " · México");
    // The map is ordered by picture stem, so the guide's entries follow that order and not the
    // order of the dataset.
    for (const auto& [stem, product] : products) {
        // Comparing addresses works because brandById and brandByWord return references into the
        // same static table.
        if (brand && &brandById(product.brand) != brand) continue;
        // The kind is read from the segment's description, so rewording the segments in the
        // dataset can move products between guides. A product without a segment counts as not
        // off-road.
        const bool offRoad = product.segment.find("SUV") != std::string::npos ||
                             product.segment.find("Terreno") != std::string::npos;
        if ((suv && !offRoad) || (automobile && offRoad)) continue;
        // Products of brand 3 are listed only in guides whose name ends in "mexico.pdf", in any
        // letter case.
        if (!name.ends_with("MEXICO.PDF") && product.brand == "3") continue;
        guide.entries.push_back({product.design, product.phrase, product.segment});
    }
    return guide;
}

void writeGuides(const std::vector<std::string>& names, const std::map<std::string, Product>& products,
                 ContentWriter& writer) {
    // Guides go to the server only; none is packaged.
    for (const std::string& name : names)
        writer.toServer(name, guideDocument(guideFor(name, products)));
}

// The pointer refers into the map and holds as long as the entry is not removed. Null means that
// the failure is already counted, so callers only skip the item.
const Product* productOf(const std::map<std::string, Product>& products, const std::string& stem,
                         ContentWriter& writer) {
    const auto found = products.find(stem);
    if (found != products.end()) return &found->second;
    writer.fail("no product has the picture " + stem);
    return nullptr;
}

void writeProductPictures(const std::vector<std::string>& names,
                          const std::map<std::string, Product>& products, ContentWriter& writer) {
    struct Size {
        const char* folder;
        int width, height;
    };
    // Each size is drawn anew instead of being scaled down, so the design text is fitted to each
    // band. The subfolders end in a slash because the name is appended directly.
    static const Size sizes[] = {{"", 380, 466},
                                 {"llantas346x425/", 346, 425},
                                 {"llantas220x270/", 220, 270},
                                 {"llantas132x162/", 132, 162}};
    for (const std::string& name : names) {
        const Product* product = productOf(products, withoutExtension(name), writer);
        if (!product) continue;
        for (const Size& size : sizes) {
            const Canvas picture =
                productPicture(size.width, size.height, brandById(product->brand), product->design);
            // All four sizes go to the server, and the packaged brand's also go to the package.
            writer.toServerAndMaybePackage(size.folder + name, encodeFor(name, picture),
                                           product->brand == packagedBrand);
        }
        // Every product's 3D model ships with the app, drawn as its picture.
        writer.toPackage("llantas3D/" + withoutExtension(name) + ".png",
                         encodePng(modelPicture(400, brandById(product->brand))));
    }
}

void writeFrameSets(const std::vector<std::string>& folders, const std::map<std::string, Product>& products,
                    ContentWriter& writer) {
    int packaged = 0;
    for (const std::string& folder : folders) {
        const Product* product = productOf(products, folder, writer);
        if (!product) continue;
        // Only sets of the packaged brand use up the quota, so the first two of them in manifest
        // order are packaged even when other brands come before them.
        const bool inPackage = product->brand == packagedBrand && packaged < packagedFrameSets;
        // Adding the bool counts 1 for a packaged set and 0 otherwise.
        packaged += inPackage;
        // Frames are numbered from 1, in the file names as in turntableFrame, so a set runs from
        // "1.jpg" to "30.jpg".
        for (int frame = 1; frame <= framesPerSet; ++frame)
            writer.toServerAndMaybePackage(
                folder + "/" + std::to_string(frame) + ".jpg",
                encodeJpeg(turntableFrame(500, brandById(product->brand), frame), 80), inPackage);
    }
}

void writeIcons(const std::vector<std::string>& stems, ContentWriter& writer) {
    struct Kind {
        const char* folder;
        const char* extension;
        int width, height;
        Rgba ground;
    };
    // The kind with a transparent ground must stay PNG, as JPEG has no alpha channel; the JPEG
    // kinds have opaque grounds.
    static const Kind kinds[] = {{"190x216/", ".png", 190, 216, transparent},
                                 {"110x125blanco/", ".jpg", 110, 125, white},
                                 {"110x125gris/", ".jpg", 110, 125, lightGrey}};
    // Every stem is drawn for three brands in three kinds, which makes nine files.
    for (const std::string& stem : stems)
        for (const std::string& word : brandWords)
            for (const Kind& kind : kinds) {
                const bool empty = stem == placeholder;
                const Canvas picture = empty ? Canvas(kind.width, kind.height, kind.ground)
                                             : iconPicture(kind.width, kind.height, brandByWord(word),
                                                           labelOf(stem), kind.ground);
                // The brand word and the folder are joined without a slash, as in
                // "halvorn110x125gris/icono_lluvia.jpg".
                const std::string name = word + kind.folder + stem + kind.extension;
                // The placeholder is packaged for every brand, other icons only for the packaged
                // one.
                writer.toServerAndMaybePackage(name, encodeFor(name, picture),
                                               empty || word == brandById(packagedBrand).word);
            }
}

void writeTechnologies(const std::vector<std::string>& stems, ContentWriter& writer) {
    for (const std::string& stem : stems) {
        const bool empty = stem == placeholder;
        const Canvas large =
            empty ? Canvas(400, 417, transparent) : technologyPicture(400, 417, labelOf(stem), transparent);
        // The small picture is drawn on white because it is stored as JPEG, while the large one
        // keeps its transparent ground in a PNG.
        const Canvas small =
            empty ? Canvas(134, 116, white) : technologyPicture(134, 116, labelOf(stem), white);
        // Passing the placeholder flag as the packaged flag means that real technology pictures go
        // to the server only.
        writer.toServerAndMaybePackage("tecnologias400x417/" + stem + ".png", encodePng(large), empty);
        writer.toServerAndMaybePackage("tecnologias134x116/" + stem + ".jpg", encodeJpeg(small), empty);
    }
}

// The size-table column titles of the technical sheet, over the widths of its columns.
Canvas sizeTableTitles() {
    // The widths add up to 1216, the width of the canvas below; if a column changes, the canvas
    // must change with it or titles are cut off or a gap is left at the right.
    static const std::pair<const char*, int> columns[] = {
        {"RIN", 47},        {"SERIE", 55}, {"MEDIDA", 116}, {"IC/IV", 53},   {"RANGO", 57}, {"LADO", 60},
        {"CODIGO", 111},    {"DIAM.", 60}, {"PESO", 40},    {"PSI", 50},     {"ANCHO", 50}, {"RIN R.", 45},
        {"RIN RECOM.", 90}, {"CARGA", 62}, {"PROF.", 65},   {"CARACT.", 65}, {"UTQG", 80},  {"PRECIO", 110}};
    Canvas canvas(1216, 35, darkGrey);
    int x = 0;
    for (const auto& [title, width] : columns) {
        // The divider takes the last pixel of the column, so the first one, 47 wide, has its line
        // at x = 46.
        canvas.fillRect(x + width - 1, 0, 1, 35, {110, 110, 110, 255});
        canvas.drawTextCentred(title, x + width / 2, 17, 1, white);
        x += width;
    }
    return canvas;
}

// The artwork of the two documents, read from the package folder only.
void writeDocumentArtwork(ContentWriter& writer) {
    // Everything in this function goes through here, so it all lands in jpgs/ as JPEG and none of
    // it on the server.
    auto put = [&](const std::string& name, const Canvas& canvas) {
        writer.toPackage("jpgs/" + name, encodeJpeg(canvas, 90));
    };
    const Rgba paleGrey{232, 232, 232, 255};
    put("logo_rodavia.jpg", labelledBand(403, 80, darkGrey, "RODAVIA", white));
    Canvas titles(1180, 200, paleGrey);
    titles.fillRect(0, 0, 1180, 6, darkGrey);
    put("bg_itemllantatitulo.jpg", titles);
    Canvas row(1180, 170, white);
    row.fillRect(0, 0, 1180, 2, lightGrey);
    row.fillRect(0, 168, 1180, 2, lightGrey);
    row.fillRect(10, 8, 160, 154, {245, 245, 245, 255});
    put("bg_itemllanta.jpg", row);
    Canvas service(1180, 110, white);
    service.fillRect(0, 108, 1180, 2, lightGrey);
    put("bg_itemadicional.jpg", service);
    // An empty label makes labelledBand skip the text and leave a plain strip, so the text colour
    // passed here has no effect.
    put("bg_subtotal_iva_total.jpg", labelledBand(665, 55, paleGrey, "", black));
    put("tabla_pdf.jpg", sizeTableTitles());
    for (const std::string& word : brandWords) {
        const Brand& brand = brandByWord(word);
        // These names are built from the brand word, while the logo shows the brand's name in
        // capitals.
        put("logo_" + word + ".jpg", labelledBand(383, 80, brand.colour, upper(brand.name), brand.text));
        put("bg_separador_carac_" + word + ".jpg", labelledBand(1194, 4, brand.colour, "", black));
        put("bg_separador_" + word + ".jpg", labelledBand(1194, 4, brand.colour, "", black));
        put("bg_caracteristicas_" + word + ".jpg", labelledBand(1194, 70, brand.colour, "", black));
    }
    // The nine additional services of the quotation, by the service picture names of its layout.
    static const std::pair<const char*, const char*> services[] = {
        {"alineacion", "ALINEACION"}, {"cambio_aceite", "ACEITE"}, {"valvulas", "VALVULAS"},
        {"balanceo", "BALANCEO"},     {"bateria", "BATERIA"},      {"enllantaje_ssr", "SSR"},
        {"inflado_nitrogeno", "N2"},  {"pesas", "PESAS"},          {"otros_servicios", "OTROS"}};
    for (const auto& [name, label] : services) {
        Canvas picture(100, 70, paleGrey);
        picture.fillRoundedRect(4, 4, 92, 62, 10, darkGrey);
        // The text may take 84 x 28 of the 92 x 62 panel, and 50, 35 is the centre of the 100 x 70
        // picture.
        picture.drawTextCentred(label, 50, 35, Canvas::fittingScale(label, 84, 28), white);
        put(std::string("adicionales_cotizacion/") + name + ".jpg", picture);
    }
}

// The pictures the app loads as packaged resources: brand logos and the toggle.
void writePackagedResources(ContentWriter& writer) {
    for (const std::string& word : brandWords) {
        const Brand& brand = brandByWord(word);
        // The corners outside the rounded rectangle stay transparent, which is why the logo is
        // stored as PNG.
        Canvas logo(300, 100, transparent);
        logo.fillRoundedRect(0, 0, 300, 100, 18, brand.colour);
        logo.drawTextCentred(upper(brand.name), 150, 50, Canvas::fittingScale(upper(brand.name), 260, 50),
                             brand.text);
        writer.toPackage("images/ico_" + word + ".png", encodePng(logo));
    }
    writer.toPackage("images/toogle_on.png", encodePng(togglePicture(true)));
    writer.toPackage("images/toogle_off.png", encodePng(togglePicture(false)));
    // The contact picture the app copies into the storage folder on Android.
    writer.toPackage("4x4_contact.jpg",
                     encodeJpeg(productPicture(380, 466, brandById(packagedBrand), "Contacto 4x4")));
}

// The content asset archive, in the platform's archive format: it holds the content object the
// app takes along to the tyre selector. The demo and the tests copy it into their data folder.
void writeContentArchive(ContentWriter& writer) {
    // The line end is a separate ordinary literal because a raw string would keep the backslash
    // and the n as two characters.
    const std::string archive = R"({"objects": [{"name": "ContentRodavia"}]})"
                                "\n";
    writer.toPackage("AssetBundles/contentrodavia.assetpak", Bytes(archive.begin(), archive.end()));
}

// The committed catalogue, copied whole; the datasets folder is laid anew so no stale answer stays.
void copyCatalogue(const fs::path& source, const fs::path& server, ContentWriter& writer) {
    std::error_code error;
    // Only datasets/ is cleared; files already under downloads/ stay unless they are written
    // again. The removal comes before the source is listed, so the two roots must be different
    // folders.
    fs::remove_all(server / "datasets", error);
    // Directory listings have no fixed order; the set sorts the paths, so the files are copied in
    // the same order on each run.
    std::set<fs::path> datasets;
    for (const auto& entry : fs::directory_iterator(source / "datasets", error))
        if (entry.path().extension() == ".json") datasets.insert(entry.path());
    // The listing sets the error code anew, so this reports a source folder that is unreadable or
    // holds no JSON file, and not a problem with the removal above.
    if (error || datasets.empty()) writer.fail("no datasets in " + (source / "datasets").string());
    for (const fs::path& file : datasets)
        writer.copyToServer(file, "datasets/" + file.filename().string());
    writer.copyToServer(source / "appfiles.json", "appfiles.json");
    writer.copyToServer(source / "users.txt", "users.txt");
    writer.copyToServer(source / "downloads" / "Countries.json", "downloads/Countries.json");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SOURCE_ROOT SERVER_ROOT PACKAGE_DIR\n", argv[0]);
        return 2;
    }
    const fs::path source = argv[1];
    ContentWriter writer(argv[2], argv[3]);
    rapidjson::Document manifest;
    // This ends the run before anything is written. The object check is also what allows namesOf
    // to look up its lists.
    if (!readJson(source / "appfiles.json", manifest) || !manifest.IsObject()) return 1;
    // Read from the source and not from the server copy, so it does not depend on copyCatalogue.
    // The steps below share this one map and do not change it.
    const auto products = loadProducts(source / "datasets");

    copyCatalogue(source, argv[2], writer);
    writeGuides(namesOf(manifest, "files", writer), products, writer);
    writeProductPictures(namesOf(manifest, "images", writer), products, writer);
    writeFrameSets(namesOf(manifest, "folders", writer), products, writer);
    writeIcons(namesOf(manifest, "ico_general", writer), writer);
    writeTechnologies(namesOf(manifest, "technologies", writer), writer);
    writeDocumentArtwork(writer);
    writePackagedResources(writer);
    writeContentArchive(writer);
    writer.report();
    // Any counted failure gives exit code 1 even though the other files were written; wrong usage
    // gives 2.
    return writer.failures() == 0 ? 0 : 1;
}
