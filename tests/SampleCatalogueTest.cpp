// The sample catalogue the stand-in server serves: every committed document parses, has the
// shapes and keys the readers rely on, and is consistent with the others; the content generated
// at build time holds every file the manifest names, at the sizes the folders state.
//
// Sections, in order:
//   the documents: the committed documents parsed once, and text helpers
//   datasets: every dataset's shape and keys; products, sizes and their numbers
//   named pictures: every picture a dataset names is in the manifest
//   countries, vehicles and tolerances: brands by country, vehicle versions, params, the country list
//   sellers: the users file's hashed sample sellers
//   generated content: every file the manifest names, at the size its folder states
//   larger catalogues: a picture file of its own for every product
#include "platform/core/Json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// ---- the documents -------------------------------------------------------------------------

namespace {

// The path comes from a compile-time macro, so the suite reads the source tree's sample whatever
// directory the tests are run from.
const fs::path sampleRoot = fs::path(RODAVIA_SOURCE_DIR) / "sample" / "root";
// These keys serve as file name suffixes of dataset variants, as field names in vehicle versions
// and as the country column of the users file. The order matters too: the country list test
// compares its names with this array position by position.
const std::array<std::string, 7> countryKeys = {"ecuador",  "bolivia", "peru",  "venezuela",
                                                "colombia", "chile",   "mexico"};

// Binary mode keeps the bytes unchanged, which the file-against-file comparisons and the picture
// header offsets depend on. A file that can't be opened gives an empty string and no error, so
// callers notice it through their own checks on the content.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Copies a view into an owned string, as the sets, maps and concatenations below need one.
std::string str(std::string_view view) {
    return std::string(view);
}

// Every committed document, parsed once for the whole suite.
class SampleCatalogue : public ::testing::Test {
protected:
    // Returns the root of a document named relative to the sample root, parsing it on first use.
    // The static map outlives the separate fixture object of each test, so later tests get the
    // parsed copy, and the documents behind the returned values stay alive.
    static JsonValue load(const fs::path& relative) {
        static std::map<fs::path, std::shared_ptr<const JsonDocument>> documents;
        auto& document = documents[relative];
        // The reference points into the map, so assigning to it fills the cache. An entry left
        // null by a failed parse is tried again on the next call, which reports the failure again.
        if (!document) {
            const std::string text = readAll(sampleRoot / relative);
            auto parse = JsonDocument::parse(text);
            EXPECT_TRUE(parse.ok()) << relative << ": " << parse.error;
            document = parse.document;
        }
        // Without a document the caller gets a default value, so the test goes on to its own
        // checks after the parse failure has been recorded.
        return document ? document->root() : JsonValue();
    }
    // The dataset answer for a country: its own variant when there is one, else the plain file.
    static JsonValue dataset(const std::string& name, const std::string& country = "") {
        // For "appproducts" and "mexico" this is datasets/appproducts.mexico.json. With no country
        // the name would hold two dots in a row, so the test for an empty country comes before the
        // file is looked up.
        const fs::path variant = fs::path("datasets") / (name + "." + country + ".json");
        if (!country.empty() && fs::exists(sampleRoot / variant)) return load(variant);
        return load(fs::path("datasets") / (name + ".json"));
    }
    // The dataset file names of one dataset: the plain file and its country variants.
    static std::vector<fs::path> filesOf(const std::string& name) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(sampleRoot / "datasets")) {
            const std::string file = entry.path().filename().string();
            // The dot is part of the prefix so that a dataset whose name merely begins with this
            // one is not taken for a variant. The paths returned are relative to the sample root,
            // the form load expects; their order is whatever the directory gives.
            if (file.rfind(name + ".", 0) == 0 && file.ends_with(".json"))
                files.push_back("datasets/" + file);
        }
        return files;
    }
    // Ids are numbers in the product records but member keys in the other datasets, so both are
    // compared as text.
    static std::set<std::string> productIds(const JsonValue& products) {
        std::set<std::string> ids;
        for (const JsonValue product : products)
            ids.insert(str(product["id"].text()));
        return ids;
    }
    // Collects the names of one manifest list; being a set, it holds a repeated name once and
    // iterates in sorted order.
    static std::set<std::string> manifestNames(const char* list) {
        std::set<std::string> names;
        for (const JsonValue item : load("appfiles.json")[list])
            names.insert(str(item["name"].text()));
        return names;
    }
};

std::string stemOf(std::string name) {
    // Both extensions are four characters long, hence the fixed erase length. Each is removed
    // wherever it occurs and as often as it occurs, so "a.svg.png" becomes "a", and a name without
    // either is returned unchanged.
    for (const char* extension : {".svg", ".png"})
        for (size_t at; (at = name.find(extension)) != std::string::npos;)
            name.erase(at, 4);
    return name;
}

bool isDecimal(std::string_view text) {
    double value = 0;
    // Reads the number with a point as the decimal sign whatever the locale, and does not skip
    // leading blanks.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "118.40" passes, while "118.40 " stops one character early
    // and fails. Text with no number in it, or a number outside the range of a double, sets the
    // error code.
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

std::string withoutBlanks(std::string_view text) {
    std::string out;
    // Drops the space character wherever it stands, inside the text as well as at its ends, so "1
    // 250.00" becomes "1250.00". Tabs and other white space are kept.
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

// ---- datasets ------------------------------------------------------------------------------

TEST_F(SampleCatalogue, EveryDatasetHasItsShapeAndEveryRecordItsKeys) {
    using Keys = std::vector<const char*>;
    // A record must have each listed key, whatever its value; the types and values that matter are
    // checked in the later tests.
    const Keys selectorKeys = {"width", "series", "ring",        "mesure",    "ic_iv",   "characteristic",
                               "price", "code",   "diameter_mm", "automovil", "pick_up", "suv_todo_terreno",
                               "van",   "ssr"};
    const Keys databookKeys = {"width",
                               "series",
                               "ring",
                               "mesure",
                               "ic_iv",
                               "characteristic",
                               "price",
                               "code",
                               "product_id",
                               "side",
                               "load_range",
                               "depth_mm",
                               "ring_protection",
                               "diameter_mm",
                               "tire_weight",
                               "maximum_inflation_pressure",
                               "total_width_section_mm",
                               "ring_reference",
                               "recommended_ring_width",
                               "maximum_load",
                               "utqg"};
    // The seven country names are fields of each version; the vehicle test reads an "X" in them as
    // sold in that country.
    const Keys versionKeys = {"year",         "width",   "series",  "ring", "mesure",
                              "vehicle_type", "ecuador", "bolivia", "peru", "venezuela",
                              "colombia",     "chile",   "mexico"};
    // Says how deep the records lie. An array holds plain values and a recordArray holds objects;
    // an object has records as members, and a nestedObject has them one level further down. The
    // three keyed shapes are objects whose members are arrays, of records for keyedRecords and of
    // strings for the other two.
    enum class Shape { array, recordArray, keyedRecords, keyedTexts, object, nestedObject, keyedArrays };
    struct Case {
        const char* name;
        Shape shape;
        // Left empty for the shapes that yield no records, where the elements themselves are
        // checked instead.
        Keys keys;
    };
    const Case cases[] = {
        {"appdatabook", Shape::keyedRecords, databookKeys},
        {"apptireselector", Shape::keyedRecords, selectorKeys},
        {"appwidths", Shape::array, {}},
        {"appseries", Shape::keyedArrays, {}},
        {"apprings", Shape::array, {}},
        {"apputqgs", Shape::keyedRecords, {"utqg_name", "utqg_value"}},
        {"appicons", Shape::keyedRecords, {"icon_picture"}},
        {"apptechnologies", Shape::keyedRecords, {"technology_picture", "technology_video"}},
        {"appcharacteristics", Shape::keyedTexts, {}},
        {"appbenefits", Shape::keyedTexts, {}},
        {"appsegments", Shape::recordArray, {"description"}},
        {"appproducts", Shape::recordArray, {"id", "brand_id", "design", "phrase", "picture", "segment_id"}},
        {"appvehiclebrands", Shape::object, {"description"}},
        {"appvehiclemodels", Shape::nestedObject, {"description"}},
        {"appvehicleversions", Shape::keyedRecords, versionKeys},
        {"appparams", Shape::recordArray, {"description", "quantity"}},
    };
    for (const Case& c : cases) {
        // Country variants go through the same checks as the plain file, so a variant can't drift
        // from the shape the readers expect.
        const auto files = filesOf(c.name);
        // With no file the inner loop would not run and the dataset would pass unchecked.
        ASSERT_FALSE(files.empty()) << c.name;
        for (const fs::path& file : files) {
            const JsonValue root = load(file);
            SCOPED_TRACE(file.string());
            const bool array = c.shape == Shape::array || c.shape == Shape::recordArray;
            ASSERT_EQ(root.isArray(), array);
            ASSERT_EQ(root.isObject(), !array);
            // An empty root would satisfy each loop below without testing anything.
            ASSERT_GT(root.count(), 0u);
            // The switch gathers records from whatever depth the shape puts them at, so the key
            // check is written once, after the loop.
            std::vector<JsonValue> records;
            for (const JsonValue member : root) {
                switch (c.shape) {
                case Shape::array:
                    EXPECT_TRUE(member.isString() || member.isNumber());
                    break;
                case Shape::recordArray:
                case Shape::object:
                    records.push_back(member);
                    break;
                case Shape::nestedObject:
                    // A fatal check, because walking a member of the wrong kind would tell nothing
                    // useful about its records.
                    ASSERT_TRUE(member.isObject()) << member.key();
                    for (const JsonValue inner : member)
                        records.push_back(inner);
                    break;
                case Shape::keyedRecords:
                case Shape::keyedArrays:
                case Shape::keyedTexts:
                    ASSERT_TRUE(member.isArray()) << member.key();
                    for (const JsonValue element : member) {
                        // Elements of keyedTexts and keyedArrays are plain strings with no keys to
                        // look up, so they are checked here and not collected.
                        if (c.shape == Shape::keyedRecords)
                            records.push_back(element);
                        else
                            EXPECT_TRUE(element.isString()) << member.key();
                    }
                    break;
                }
            }
            for (const JsonValue& record : records) {
                ASSERT_TRUE(record.isObject());
                for (const char* key : c.keys)
                    EXPECT_TRUE(record[key].exists()) << key << " in " << record.key();
            }
        }
    }
}

TEST_F(SampleCatalogue, ProductsAreNumberedAndEverySizeBelongsToOne) {
    // The number of distinct descriptions is the upper limit for segment_id, which counts from 1:
    // with five descriptions, ids 1 to 5 are accepted.
    std::set<std::string> segments;
    for (const JsonValue segment : dataset("appsegments"))
        segments.insert(str(segment["description"].text()));
    for (const std::string& country : countryKeys) {
        SCOPED_TRACE(country);
        const JsonValue products = dataset("appproducts", country);
        const std::set<std::string> ids = productIds(products);
        for (const JsonValue product : products) {
            EXPECT_TRUE(product["id"].isNumber() && product["brand_id"].isNumber())
                << product["design"].text();
            // Text that does not start with a number gives 0, which the range check below rejects.
            const int segment = std::atoi(str(product["segment_id"].text()).c_str());
            EXPECT_TRUE(segment >= 1 && segment <= static_cast<int>(segments.size()))
                << product["design"].text();
            // The picture tests replace this extension with .jpg or drop it to get a folder name,
            // so they depend on it being there.
            EXPECT_TRUE(str(product["picture"].text()).ends_with(".png"));
        }
        // Every dataset keyed by product holds exactly the products of the same answer.
        for (const char* name : {"appdatabook", "apptireselector", "apputqgs", "appicons", "apptechnologies",
                                 "appcharacteristics", "appbenefits"}) {
            std::set<std::string> members;
            for (const JsonValue member : dataset(name, country))
                members.insert(str(member.key()));
            // Comparing whole sets fails both for a product the dataset lacks and for a key that
            // belongs to no product of this country.
            EXPECT_EQ(members, ids) << name;
        }
        // The databook and the selector describe the same sizes: the technical sheet finds the
        // selector's article codes in the databook, with the same price.
        const JsonValue databook = dataset("appdatabook", country);
        for (const JsonValue member : dataset("apptireselector", country)) {
            // Built anew for each product, so a code is matched only against the databook rows
            // under the same product key.
            std::map<std::string, std::string> priceByCode;
            for (const JsonValue row : databook[member.key()]) {
                EXPECT_EQ(row["product_id"].text(), member.key());
                priceByCode[str(row["code"].text())] = str(row["price"].text());
            }
            // Rows sharing a code collapse into one map entry, so this compares the number of
            // distinct databook codes with the number of selector sizes.
            ASSERT_EQ(priceByCode.size(), member.count()) << member.key();
            for (const JsonValue size : member) {
                // A code missing from the databook makes the map return an empty string, which
                // differs from a real price and so fails here.
                EXPECT_EQ(priceByCode[str(size["code"].text())], size["price"].text()) << size["code"].text();
                // The price has to be a JSON string, so that its text, such as a trailing zero, is
                // kept as written.
                EXPECT_TRUE(size["price"].isString());
            }
        }
    }
}

TEST_F(SampleCatalogue, SizesHaveUsableNumbersAndSomeAreNotSold) {
    // The counters become minimums at the end, so the sample can't lose its unsold sizes or its
    // prices with blanks without a test failing.
    int notSold = 0, padded = 0, sizes = 0;
    std::set<std::string> widths, rings;
    for (const JsonValue width : dataset("appwidths", "mexico"))
        widths.insert(str(width.text()));
    for (const JsonValue member : dataset("apptireselector", "mexico"))
        for (const JsonValue size : member) {
            ++sizes;
            const std::string price = str(size["price"].text());
            // Prices may carry blanks. " N/A " becomes "N/A" and counts as both not sold and
            // padded, while " 98.50" becomes "98.50" and counts as padded only.
            const std::string bare = withoutBlanks(price);
            notSold += bare == "N/A";
            padded += price != bare;
            EXPECT_TRUE(bare == "N/A" || isDecimal(bare)) << price;
            // Diameters fit the hundredths form of the compatible-size search.
            const std::string diameter = str(size["diameter_mm"].text());
            const double mm = std::atof(diameter.c_str());
            // atof stops quietly at the first character it can't read, so isDecimal is needed as
            // well: "632.9x" would otherwise pass as 632.9. The range means three digits before
            // the point.
            EXPECT_TRUE(isDecimal(diameter) && mm >= 100 && mm < 1000) << diameter;
            const size_t point = diameter.find('.');
            // The difference includes the point itself, so 3 allows two decimals: "632.95" gives 6
            // - 3 = 3 and passes, "632.955" gives 4 and fails.
            EXPECT_TRUE(point == std::string::npos || diameter.size() - point <= 3) << diameter;
            EXPECT_TRUE(size["ssr"].text() == "YES" || size["ssr"].text() == "NO");
            // Widths are compared as text, so a size must spell its width exactly as the width
            // list does.
            EXPECT_TRUE(widths.count(str(size["width"].text()))) << size["width"].text();
            for (std::string_view field :
                 {size["mesure"].text(), size["ic_iv"].text(), size["characteristic"].text()})
                EXPECT_EQ(field.find('_'), std::string_view::npos) << field; // records travel joined by "_"
        }
    EXPECT_GE(sizes, 200);
    EXPECT_GE(notSold, 5);
    EXPECT_GE(padded, 3);
    // Uses the plain dataset, not Mexico's. The comparison is on text, so a price rewritten as
    // "118.4" would no longer match.
    const JsonValue trayecto = dataset("apptireselector")["11"];
    bool found = false;
    for (const JsonValue size : trayecto)
        found |= size["price"].text() == "118.40";
    EXPECT_TRUE(found) << "a price whose text keeps its trailing zero";
}

// ---- named pictures ------------------------------------------------------------------------

TEST_F(SampleCatalogue, EveryNamedPictureIsInTheManifest) {
    const JsonValue manifest = load("appfiles.json");
    for (const char* list : {"files", "images", "folders", "ico_general", "technologies"}) {
        ASSERT_TRUE(manifest[list].isArray()) << list;
        for (const JsonValue item : manifest[list])
            EXPECT_TRUE(item["name"].exists() && item["update"].exists()) << list;
    }
    // Together with the loop above, this means the manifest has those five lists and no other
    // member.
    EXPECT_EQ(manifest.count(), 5u);
    EXPECT_EQ(manifest["files"].count(), 8u);
    const auto images = manifestNames("images"), folders = manifestNames("folders");
    const auto icons = manifestNames("ico_general"), technologies = manifestNames("technologies");
    EXPECT_TRUE(icons.count("vacio") && technologies.count("vacio"));
    for (const JsonValue product : dataset("appproducts", "mexico")) {
        // One stem serves two lists: "trayecto_vx.png" must appear as "trayecto_vx.jpg" among the
        // images and as plain "trayecto_vx" among the folders.
        const std::string stem = stemOf(str(product["picture"].text()));
        EXPECT_TRUE(images.count(stem + ".jpg")) << stem;
        EXPECT_TRUE(folders.count(stem)) << stem;
    }
    for (const JsonValue member : dataset("appicons", "mexico"))
        for (const JsonValue icon : member) {
            const std::string stem = stemOf(str(icon["icon_picture"].text()));
            // An empty stem means the record names no picture, so there is nothing to look up in
            // the manifest.
            EXPECT_TRUE(stem.empty() || icons.count(stem)) << stem;
        }
    for (const JsonValue member : dataset("apptechnologies", "mexico"))
        for (const JsonValue technology : member) {
            const std::string stem = stemOf(str(technology["technology_picture"].text()));
            EXPECT_TRUE(stem.empty() || technologies.count(stem)) << stem;
            EXPECT_TRUE(str(technology["technology_video"].text()).starts_with("https://"));
        }
}

// ---- countries, vehicles and tolerances ----------------------------------------------------

TEST_F(SampleCatalogue, OnlyMexicoOffersTheThirdBrand) {
    auto brandsOf = [](const JsonValue& products) {
        std::set<std::string> brands;
        for (const JsonValue product : products)
            brands.insert(str(product["brand_id"].text()));
        return brands;
    };
    EXPECT_EQ(brandsOf(dataset("appproducts", "mexico")), (std::set<std::string>{"1", "2", "3"}));
    for (const std::string& country : countryKeys) {
        // Mexico's brands were checked just above, against a set that includes the third.
        if (country == "mexico") continue;
        EXPECT_EQ(brandsOf(dataset("appproducts", country)), (std::set<std::string>{"1", "2"})) << country;
    }
    // No variant but Mexico's lists a product of the third brand.
    std::set<std::string> thirdBrand;
    // The ids are gathered first because the datasets keyed by product show only the id, not the
    // brand.
    for (const JsonValue product : dataset("appproducts", "mexico"))
        if (product["brand_id"].text() == "3") thirdBrand.insert(str(product["id"].text()));
    for (const auto& entry : fs::directory_iterator(sampleRoot / "datasets")) {
        const std::string file = entry.path().filename().string();
        if (file.find(".mexico.") != std::string::npos) continue;
        const JsonValue root = load(fs::path("datasets") / file);
        // Array documents have no member keys to compare with product ids; the product lists among
        // them are covered by the brand check above.
        if (!root.isObject()) continue;
        for (const JsonValue member : root)
            EXPECT_FALSE(thirdBrand.count(str(member.key()))) << file;
    }
}

TEST_F(SampleCatalogue, VehicleVersionsFitSizesOfTheCatalogue) {
    // Translates a version's vehicle type into the selector field that marks a size for that
    // class, so "PICK UP" leads to the pick_up field.
    const std::map<std::string, std::string> flagOf = {{"AUTOMOVIL", "automovil"},
                                                       {"PICK UP", "pick_up"},
                                                       {"SUV / TODO TERRENO", "suv_todo_terreno"},
                                                       {"VAN", "van"}};
    const JsonValue selector = dataset("apptireselector", "mexico");
    std::set<std::string> models;
    // Models lie two levels deep, brand then model. Each brand key must also exist in the brand
    // dataset, and the model keys are kept to check the versions against.
    for (const JsonValue brand : dataset("appvehiclemodels")) {
        EXPECT_TRUE(dataset("appvehiclebrands")[brand.key()].exists()) << brand.key();
        for (const JsonValue model : brand)
            models.insert(str(model.key()));
    }
    // Filled across all versions and checked after the loop, so each country needs at least one
    // version sold there, not a mark in each version.
    std::set<std::string> countriesSold;
    for (const JsonValue model : dataset("appvehicleversions")) {
        EXPECT_TRUE(models.count(str(model.key()))) << model.key();
        for (const JsonValue version : model) {
            // Must stay fatal and ahead of the lookup, since at() throws for a type that is not in
            // the map.
            ASSERT_TRUE(flagOf.count(str(version["vehicle_type"].text()))) << version["vehicle_type"].text();
            const std::string flag = flagOf.at(str(version["vehicle_type"].text()));
            for (const std::string& country : countryKeys)
                if (version[country].text() == "X") countriesSold.insert(country);
            // One size with the same width, series and ring, marked "X" for the vehicle's class,
            // is enough. All four must hold for the same size; matches spread over several sizes
            // do not count.
            bool fits = false;
            for (const JsonValue product : selector)
                for (const JsonValue size : product)
                    fits |= size["width"].text() == version["width"].text() &&
                            size["series"].text() == version["series"].text() &&
                            size["ring"].text() == version["ring"].text() && size[flag].text() == "X";
            EXPECT_TRUE(fits) << model.key() << " " << version["mesure"].text();
        }
    }
    EXPECT_EQ(countriesSold.size(), countryKeys.size());
}

TEST_F(SampleCatalogue, ParamsHoldTheTolerancesOfTheFourVehicleClasses) {
    // Counts each description, so the check below can tell a missing one, 0, from a repeated one,
    // 2 or more.
    std::map<std::string, int> seen;
    for (const JsonValue record : dataset("appparams")) {
        ++seen[str(record["description"].text())];
        EXPECT_TRUE(isDecimal(record["quantity"].text())) << record["description"].text();
    }
    // Four prefixes with four suffixes give sixteen names, from AUTO-POSITIVE-D to VAN-NEGATIVE-W,
    // each wanted exactly once.
    for (const char* prefix : {"AUTO", "SUV", "PICK", "VAN"})
        for (const char* suffix : {"-POSITIVE-D", "-NEGATIVE-D", "-POSITIVE-W", "-NEGATIVE-W"})
            EXPECT_EQ(seen[std::string(prefix) + suffix], 1) << prefix << suffix;
}

TEST_F(SampleCatalogue, CountryListNamesTheSevenCountries) {
    const JsonValue countries = load("downloads/Countries.json");
    ASSERT_TRUE(countries.isArray());
    std::vector<std::string> keys;
    for (const JsonValue name : countries) {
        std::string key = str(name.text());
        // Lower case with the accents read as plain vowels, as the login turns a name into a key.
        for (auto [accented, plain] : {std::pair{"é", "e"}, {"ú", "u"}, {"É", "e"}, {"Ú", "u"}})
            for (size_t at; (at = key.find(accented)) != std::string::npos;)
                key.replace(at, 2, plain);
        // Runs after the accents are replaced, because an accented letter is two bytes in UTF-8
        // and tolower works on one at a time. The cast to unsigned char is needed as tolower is
        // undefined for negative values.
        for (char& c : key)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        keys.push_back(key);
    }
    // The order counts as well as the names, so a reordered country list fails even if it is
    // complete.
    EXPECT_EQ(keys, std::vector<std::string>(countryKeys.begin(), countryKeys.end()));
    // The keys above have lost their accents, so these two lines check that the document itself
    // still has them.
    EXPECT_EQ(countries[6].text(), "México");
    EXPECT_EQ(countries[2].text(), "Perú");
}

// ---- sellers -------------------------------------------------------------------------------

TEST_F(SampleCatalogue, UsersFileHoldsHashedSampleSellers) {
    std::istringstream lines(readAll(sampleRoot / "users.txt"));
    std::map<std::string, std::string> quotingByCountry;
    int sellers = 0;
    for (std::string line; std::getline(lines, line);) {
        // Blank lines and lines starting with # hold no seller and are not counted.
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::istringstream parts(line);
        for (std::string field; std::getline(parts, field, '\t');)
            fields.push_back(field);
        // The columns are split at tabs. getline yields nothing after a final tab, so a line with
        // an empty last column has four fields and fails here.
        ASSERT_EQ(fields.size(), 5u) << line;
        ++sellers;
        const std::string& email = fields[0];
        EXPECT_TRUE(email.ends_with("@example.org") || email.ends_with("@example.com")) << email;
        // The second column splits at $ into four parts: the scheme name, a number of at least
        // 10000 and two strings in lower-case hex.
        std::vector<std::string> hash;
        std::istringstream hashParts(fields[1]);
        for (std::string part; std::getline(hashParts, part, '$');)
            hash.push_back(part);
        ASSERT_EQ(hash.size(), 4u) << email;
        EXPECT_EQ(hash[0], "pbkdf2-sha256");
        EXPECT_GE(std::atoi(hash[1].c_str()), 10000);
        EXPECT_EQ(hash[3].size(), 64u) << "32-byte hash in hex";
        EXPECT_EQ(hash[2].find_first_not_of("0123456789abcdef"), std::string::npos);
        EXPECT_EQ(hash[3].find_first_not_of("0123456789abcdef"), std::string::npos);
        EXPECT_NE(std::find(countryKeys.begin(), countryKeys.end(), fields[2]), countryKeys.end())
            << fields[2];
        EXPECT_FALSE(fields[3].empty());
        EXPECT_TRUE(fields[4] == "1" || fields[4] == "0");
        // Appends one flag per seller, so a country with two sellers may hold "10". The checks
        // after the loop then ask whether a given flag occurs, or whether the country has a seller
        // at all.
        quotingByCountry[fields[2]] += fields[4];
    }
    EXPECT_GE(sellers, 4);
    // The sample has to offer both cases, a seller in Peru with the flag set and one in Ecuador
    // without it.
    EXPECT_NE(quotingByCountry["peru"].find('1'), std::string::npos);
    EXPECT_NE(quotingByCountry["ecuador"].find('0'), std::string::npos);
    EXPECT_FALSE(quotingByCountry["mexico"].empty());
    EXPECT_FALSE(quotingByCountry["chile"].empty());
}

// ---- generated content ---------------------------------------------------------------------

// Pixel size of a PNG (its header) or a JPEG (its first frame marker); {0, 0} when unreadable.
std::pair<int, int> pictureSize(const fs::path& path) {
    const std::string bytes = readAll(path);
    // Reading past the end gives 0, so a file cut short yields a wrong size and not an access
    // outside the string.
    auto byte = [&](size_t at) { return at < bytes.size() ? static_cast<uint8_t>(bytes[at]) : 0; };
    // Both formats store numbers with the high byte first: the bytes 0x01 0x7C give 256 + 124 =
    // 380.
    auto word = [&](size_t at) { return byte(at) << 8 | byte(at + 1); };
    // A PNG has an 8-byte signature, then a 4-byte length and a 4-byte type, so the width starts
    // at 16 and the height at 20, four bytes each. The low two bytes, at 18 and 22, are enough for
    // sizes below 65536.
    if (bytes.starts_with("\x89PNG")) return {word(18), word(22)};
    // Starts after the two-byte marker that opens a JPEG and goes from segment to segment as long
    // as each begins with 0xFF. The length condition keeps the size fields, at offsets 5 to 8,
    // inside the file.
    for (size_t at = 2; at + 9 < bytes.size() && byte(at) == 0xFF;) {
        const int marker = byte(at + 1);
        // Markers C0 to CF start a frame, except C4, C8 and CC, which have other uses. In a frame
        // segment the height comes before the width, hence offset 7 is returned first and 5
        // second.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return {word(at + 7), word(at + 5)};
        // The stored length counts its own two bytes but not the marker's, hence the extra 2: a
        // segment of length 16 at offset 2 leads to offset 20.
        at += 2 + word(at + 2);
    }
    return {0, 0};
}

TEST_F(SampleCatalogue, GeneratedContentHoldsEveryManifestFileAtItsSize) {
    const fs::path downloads = fs::path(RODAVIA_SERVER_ROOT) / "downloads";
    const fs::path package = RODAVIA_PACKAGE_DIR;
    // Generated content has to be built before this test runs; stopping here gives one clear
    // message in place of a failure for each picture.
    ASSERT_TRUE(fs::exists(downloads)) << "the sample-content target writes " << downloads;
    // The name is a path relative to both the download folder and the package, so one entry serves
    // for the size check and for the comparison of copies.
    struct Picture {
        std::string name;
        int width, height;
    };
    std::vector<Picture> pictures;
    // Each image exists four times, once at the top level at 380 by 466 and once in each of three
    // folders whose names state the size.
    for (const std::string& image : manifestNames("images")) {
        pictures.push_back({image, 380, 466});
        pictures.push_back({"llantas346x425/" + image, 346, 425});
        pictures.push_back({"llantas220x270/" + image, 220, 270});
        pictures.push_back({"llantas132x162/" + image, 132, 162});
    }
    // Each folder holds thirty frames numbered from 1 without padding, so the first is 1.jpg and
    // the last 30.jpg.
    for (const std::string& folder : manifestNames("folders"))
        for (int frame = 1; frame <= 30; ++frame)
            pictures.push_back({folder + "/" + std::to_string(frame) + ".jpg", 500, 500});
    // Each icon gives nine files, three variants for each of the three brand words. The large
    // variant is a PNG and the two small ones are JPEGs.
    for (const std::string& icon : manifestNames("ico_general"))
        for (const char* word : {"veltrano", "halvorn", "tessaro"}) {
            // One operand has to be a std::string, as two C strings can't be joined with +.
            pictures.push_back({word + std::string("190x216/") + icon + ".png", 190, 216});
            pictures.push_back({word + std::string("110x125blanco/") + icon + ".jpg", 110, 125});
            pictures.push_back({word + std::string("110x125gris/") + icon + ".jpg", 110, 125});
        }
    for (const std::string& technology : manifestNames("technologies")) {
        pictures.push_back({"tecnologias400x417/" + technology + ".png", 400, 417});
        pictures.push_back({"tecnologias134x116/" + technology + ".jpg", 134, 116});
    }
    int packaged = 0;
    for (const Picture& picture : pictures) {
        // A missing or unreadable file comes back as 0 by 0, so this one check covers presence,
        // format and size.
        EXPECT_EQ(pictureSize(downloads / picture.name), std::pair(picture.width, picture.height))
            << picture.name;
        // A copy in the package is the same file as on the server.
        if (fs::exists(package / picture.name)) {
            ++packaged;
            EXPECT_EQ(readAll(package / picture.name), readAll(downloads / picture.name)) << picture.name;
        }
    }
    // The package holds part of the content, so both the copy and the download roads are used.
    EXPECT_GT(packaged, 0);
    EXPECT_LT(packaged, static_cast<int>(pictures.size()));
    // Fixes one known picture on each side of the split, so a change in which pictures are
    // packaged shows up here by name.
    EXPECT_TRUE(fs::exists(package / "trayecto_vx.jpg"));
    EXPECT_FALSE(fs::exists(package / "aurora_touring.jpg"));
    for (const std::string& guide : manifestNames("files")) {
        // Checks the PDF signature; a missing guide reads as empty text and fails too.
        EXPECT_TRUE(readAll(downloads / guide).starts_with("%PDF-")) << guide;
        EXPECT_FALSE(fs::exists(package / guide)) << "guides come from the server only";
    }
    // These resources have no size stated in a folder name, so they only need to be present with a
    // readable header.
    for (const char* resource :
         {"images/ico_veltrano.png", "images/ico_halvorn.png", "images/ico_tessaro.png",
          "images/toogle_on.png", "images/toogle_off.png", "jpgs/logo_rodavia.jpg", "jpgs/tabla_pdf.jpg",
          "jpgs/logo_tessaro.jpg", "jpgs/bg_separador_halvorn.jpg", "jpgs/bg_caracteristicas_veltrano.jpg",
          "jpgs/bg_separador_carac_tessaro.jpg", "jpgs/bg_subtotal_iva_total.jpg",
          "jpgs/adicionales_cotizacion/balanceo.jpg"})
        EXPECT_NE(pictureSize(package / resource), std::pair(0, 0)) << resource;
    // The served catalogue is the committed one.
    EXPECT_EQ(readAll(fs::path(RODAVIA_SERVER_ROOT) / "appfiles.json"),
              readAll(sampleRoot / "appfiles.json"));
    // Compares bytes, so even a reformatted copy of the dataset counts as different.
    EXPECT_EQ(readAll(fs::path(RODAVIA_SERVER_ROOT) / "datasets" / "appproducts.mexico.json"),
              readAll(sampleRoot / "datasets" / "appproducts.mexico.json"));
}

} // namespace

// ---- larger catalogues ---------------------------------------------------------------------

namespace {
// The larger catalogues: every product has its own picture at every size, named in the manifest,
// and no two products share one, so nothing measured on them reads the same file twice.
TEST(LargeCatalogues, EveryProductHasItsOwnPictureFile) {
    // Both roots go through the same checks; only the expected number of products at the end
    // differs.
    for (const fs::path& root : {fs::path(RODAVIA_SERVER_ROOT_10X), fs::path(RODAVIA_SERVER_ROOT_100X)}) {
        const std::string manifestText = readAll(root / "appfiles.json");
        const auto manifest = JsonDocument::parse(manifestText);
        ASSERT_TRUE(manifest.ok()) << root;
        // Gathered before the products are read, so that each product's picture can be looked up
        // in the manifest.
        std::set<std::string> listed;
        for (const JsonValue image : manifest.root()["images"])
            listed.insert(str(image["name"].text()));
        const std::string productsText = readAll(root / "datasets" / "appproducts.mexico.json");
        const auto products = JsonDocument::parse(productsText);
        ASSERT_TRUE(products.ok()) << root;
        std::set<std::string> pictures;
        for (const JsonValue product : products.root()) {
            std::string stem = str(product["picture"].text());
            // Cuts the last four characters without looking at them, so it relies on each picture
            // name ending in a four-character extension.
            stem.resize(stem.size() - 4); // ".png"
            // insert reports false for a stem already in the set, which is how a picture shared by
            // two products is found.
            EXPECT_TRUE(pictures.insert(stem).second) << root << ": " << stem << " is shared";
            EXPECT_TRUE(listed.count(stem + ".jpg")) << root << ": " << stem;
            // The empty folder name stands for the top-level picture; the other three hold the
            // smaller sizes of the same file name.
            for (const char* folder : {"", "llantas346x425/", "llantas220x270/", "llantas132x162/"})
                EXPECT_TRUE(fs::is_regular_file(root / "downloads" / (folder + stem + ".jpg")))
                    << root << ": " << folder << stem;
        }
        // The set holds distinct stems, so the count confirms the number of products as well as
        // their separate pictures: 140 in the first catalogue and ten times that in the second.
        EXPECT_EQ(pictures.size(), root == fs::path(RODAVIA_SERVER_ROOT_10X) ? 140u : 1400u);
        EXPECT_TRUE(fs::is_regular_file(root / "users.txt"));
    }
}
} // namespace
