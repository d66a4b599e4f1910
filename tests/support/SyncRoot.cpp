/*
 * Prepares both sides of a content update: a folder tree with the new datasets, manifest and
 * content files, and an app's storage filled as if by an earlier update. Both sides share one list
 * of content files and one manifest, while the datasets carry "new" or "old" to show which side
 * they came from. Other helpers drive the app's screens through login and the update request, and
 * read the storage into a map for comparison.
 */
#include "support/SyncRoot.h"

#include "catalogue/CatalogueDatasets.h"
#include "platform/core/Files.h"
#include "platform/core/Serializer.h"
#include "support/ContentServer.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {
// These names must stay in step with `contentFiles`, which spells out the paths belonging to each
// entry: `rodada.jpg`, for one, appears there plain and in three sized folders.
constexpr const char* kManifest = R"({"files":[{"name":"guia.pdf","update":"1"}],
    "images":[{"name":"rodada.jpg","update":"1"}],"folders":[{"name":"rodada_sport","update":"1"}],
    "ico_general":[{"name":"lluvia","update":"1"}],"technologies":[{"name":"silica","update":"1"}]})";

// The parent folders come first because an ofstream does not create them. A file already there is
// replaced.
void put(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Using the path as the tag gives pictures at different paths different bytes, so a file stored in
// the wrong place can be noticed.
std::string contentBytes(const std::string& relative) {
    if (relative.ends_with(".pdf")) return "%PDF-1.4 guia";
    return relative.ends_with(".png") ? pngFixture(relative) : jpegFixture(relative);
}
} // namespace

// `packageSetting_` reads `package` while members are being initialised, so the class must declare
// `package` before it.
SyncRoot::SyncRoot(const std::string& folder)
    : root(folder + "/root"), package(folder + "/package"),
      packageSetting_("RODAVIA_PACKAGE", package.string()), caSetting_(ContentServer::trustTestCa()) {
    for (const auto& dataset : catalogueDatasets())
        put(root / "datasets" / (std::string(dataset.name) + ".json"), datasetText(dataset.name, "new"));
    put(root / "appfiles.json", kManifest);
    put(root / "downloads/Countries.json", R"(["Perú","México"])");
    for (const auto& relative : contentFiles())
        put(root / "downloads" / relative, contentBytes(relative));
    fs::create_directories(package);
    put(root / "users.txt", "");
}

std::string SyncRoot::datasetText(const std::string& name, const std::string& version) {
    return R"([{"dataset":")" + name + R"(","version":")" + version + R"("}])";
}

const std::vector<std::string>& SyncRoot::contentFiles() {
    // Built once, on the first call: 5 fixed names, 30 frames, 3 icons for each of 2 brands and 2
    // technology pictures make 43 paths.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all = {"guia.pdf", "rodada.jpg", "llantas346x425/rodada.jpg",
                                        "llantas220x270/rodada.jpg", "llantas132x162/rodada.jpg"};
        for (int frame = 1; frame <= 30; ++frame)
            all.push_back("rodada_sport/" + std::to_string(frame) + ".jpg");
        for (const char* brand : {"veltrano", "halvorn"}) {
            all.push_back(std::string(brand) + "190x216/lluvia.png");
            all.push_back(std::string(brand) + "110x125blanco/lluvia.jpg");
            all.push_back(std::string(brand) + "110x125gris/lluvia.jpg");
        }
        all.push_back("tecnologias400x417/silica.png");
        all.push_back("tecnologias134x116/silica.jpg");
        return all;
    }();
    return names;
}

// Manifest and content equal those under `root`, so only the datasets differ in version. A failed
// ASSERT leaves just this function; a caller that must stop too has to check for the fatal failure
// itself. The same holds for the other helpers that assert.
void SyncRoot::oldDevice(TestApp& app) const {
    ASSERT_TRUE(Serializer::write(app.file("/userLogin.gd"), true));
    ASSERT_TRUE(Serializer::write(app.file("/userDatos.gd"), std::string(kSeller)));
    ASSERT_TRUE(Serializer::write(app.file("/userIva.gd"), std::string("12_13_18_16_19_19_16")));
    ASSERT_TRUE(Serializer::write(app.file("/listaCompras.gd"), std::vector<std::string>{"205;55;16;91V"}));
    for (const auto& dataset : catalogueDatasets())
        ASSERT_TRUE(Files::writeText(app.file(dataset.file()), datasetText(dataset.name, "old")));
    ASSERT_TRUE(Files::writeText(app.file("/archivosJSON.json"), kManifest));
    for (const auto& relative : contentFiles())
        ASSERT_TRUE(Files::writeText(app.file("/" + relative), contentBytes(relative)));
}

void SyncRoot::logIn(TestApp& app) {
    // The country has to be on offer before it can be chosen, so this waits for the option first.
    ASSERT_TRUE(app.driver->untilOption("DropDown_paises", "Perú", 20));
    ASSERT_TRUE(app.driver->choose("DropDown_paises", "Perú"));
    ASSERT_TRUE(app.driver->type("InputField_email", kEmail));
    ASSERT_TRUE(app.driver->type("InputField_password", kPassword));
    ASSERT_TRUE(app.driver->tap("btn_logear"));
}

// Returns once the LoadJSON screen shows, which is the start of the update and not its end.
void SyncRoot::askForUpdate(TestApp& app) {
    ASSERT_TRUE(app.driver->tap("btn_menu"));
    ASSERT_TRUE(app.driver->tap("menu_actualizar"));
    ASSERT_TRUE(app.driver->tap("btn_actualizar"));
    ASSERT_TRUE(app.driver->tap("btn_aceptar"));
    ASSERT_TRUE(app.driver->untilScreen("LoadJSON", 10));
}

std::map<std::string, std::string> SyncRoot::snapshot(const TestApp& app) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    // The error code overloads do not throw, so a missing storage folder gives an empty map. Keys
    // are relative to the storage folder, which lets snapshots of different folders be compared.
    for (fs::recursive_directory_iterator it(app.storage, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file())
            files[fs::relative(it->path(), app.storage).string()] =
                Files::readText(it->path().string()).value_or("");
    return files;
}
