// Every request of a sync against every fault the server can show, on the first sync (a login)
// and on the update from the menu: the app never crashes or strands the seller, tells the seller
// in the system's words, keeps what was stored before, and a second try once the server answers
// completes the sync.
#include "catalogue/CatalogueDatasets.h"
#include "catalogue/ContentCheck.h"
#include "catalogue/ContentManifest.h"
#include "catalogue/LoadJSONS.h"
#include "catalogue/SaveLoad.h"
#include "platform/core/Files.h"
#include "platform/core/Serializer.h"
#include "support/ContentServer.h"
#include "support/SyncRoot.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {
enum class Road { FirstSync, Update };
enum class Kind { Dataset, Manifest, Content, Login };

struct Row {
    Road road;
    Kind kind;
    std::string path;   // the request's path on the server
    std::string stored; // for a content file, its name in the storage folder
    std::string fault;  // 500, drop, slow or garbage
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.path << "=" << row.fault;
}

// The names of the files stored before that are now gone or hold other bytes.
std::vector<std::string> changed(const std::map<std::string, std::string>& before,
                                 const std::map<std::string, std::string>& after) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : before)
        if (!after.contains(name) || after.at(name) != bytes) names.push_back(name);
    return names;
}

std::vector<Row> rows() {
    std::vector<Row> all;
    std::vector<std::tuple<Kind, std::string, std::string>> requests;
    for (const auto& dataset : catalogueDatasets())
        requests.emplace_back(Kind::Dataset, std::string(dataset.group) + dataset.name, "");
    requests.emplace_back(Kind::Manifest, "/web/product/appfiles", "");
    requests.emplace_back(Kind::Content, "/web/downloads/guia.pdf", "/guia.pdf");
    requests.emplace_back(Kind::Content, "/web/downloads/llantas220x270/rodada.jpg",
                          "/llantas220x270/rodada.jpg");
    requests.emplace_back(Kind::Content, "/web/downloads/rodada_sport/7.jpg", "/rodada_sport/7.jpg");
    requests.emplace_back(Kind::Login, "/web/site/loginapp", "");
    requests.emplace_back(Kind::Login, "/web/site/csrf", "");
    // The update makes no login: its rows are those of the requests it makes.
    for (Road road : {Road::FirstSync, Road::Update})
        for (const auto& [kind, path, stored] : requests)
            if (road == Road::FirstSync || kind != Kind::Login)
                for (const char* fault : {"500", "drop", "slow", "garbage"})
                    all.push_back({road, kind, path, stored, fault});
    return all;
}

std::string rowName(const ::testing::TestParamInfo<Row>& info) {
    std::string name = (info.param.road == Road::FirstSync ? "first_" : "update_") + info.param.path + "_" +
                       info.param.fault;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

class FaultMatrix : public ::testing::TestWithParam<Row> {
protected:
    void SetUp() override {
        // A held answer fails after a second; only while the fault is served, so that a busy
        // machine never fails the other requests.
        if (GetParam().fault == "slow") setenv("RODAVIA_HTTP_STALL_SECONDS", "1", 1);
        fixture = std::make_unique<SyncRoot>(app.folder);
    }

    void serve(std::vector<std::string> flags) {
        server = std::make_unique<ContentServer>(fixture->root, flags);
        ASSERT_TRUE(server->running());
        server->addUser(SyncRoot::kEmail, SyncRoot::kPassword, "peru", "Ana", "1");
        setenv("RODAVIA_SERVER", server->url().c_str(), 1);
    }
    void closePopups() {
        while (!app.driver->popups().empty())
            if (!app.driver->tap("btn_cerrar")) break;
    }
    // The sync settled where the seller can act: the menu, or the start screen with the loading
    // screen gone and the login button given back.
    bool settled() {
        return app.driver->until(
            [&] {
                if (app.engine->activeScreen() == "Menu") return true;
                return app.engine->find("bg_loading_screen") == nullptr && !app.driver->popups().empty() &&
                       app.driver->text("btn_logear") == "Ingresar";
            },
            40);
    }
    bool popupShown(const std::string& text) {
        const auto shown = app.driver->popups();
        return std::find(shown.begin(), shown.end(), text) != shown.end();
    }
    // The server's log holds the row's request, answered with the row's fault.
    bool metItsFault() const {
        const auto requests = server->requests();
        return std::any_of(requests.begin(), requests.end(), [&](const ContentServer::Request& request) {
            return request.path == GetParam().path && request.fault == GetParam().fault;
        });
    }
    std::string stored(const std::string& name) { return Files::readText(app.file(name)).value_or(""); }

    TestApp app;
    std::unique_ptr<SyncRoot> fixture;
    std::unique_ptr<ContentServer> server;
};
} // namespace

TEST_P(FaultMatrix, TellsTheSellerKeepsWhatWasStoredAndASecondTryCompletes) {
    const Row& row = GetParam();
    const bool first = row.road == Road::FirstSync;
    if (!first) fixture->oldDevice(app);
    const auto before = SyncRoot::snapshot(app);
    serve({"--fail", row.path + "=" + row.fault});
    app.start();
    if (first) {
        ASSERT_NO_FATAL_FAILURE(SyncRoot::logIn(app));
    } else {
        ASSERT_TRUE(app.driver->untilScreen("Menu", 20));
        app.frames(2);
        ASSERT_NO_FATAL_FAILURE(SyncRoot::askForUpdate(app));
    }
    ASSERT_TRUE(settled()) << "stranded on " << app.engine->activeScreen();
    EXPECT_TRUE(metItsFault()) << row.path << " was not answered with " << row.fault;
    app.frames(3);
    const auto after = SyncRoot::snapshot(app);
    const bool onMenu = app.engine->activeScreen() == "Menu";

    // What the seller is told, and what stays on the device.
    switch (row.kind) {
    case Kind::Dataset:
        EXPECT_TRUE(popupShown(LoadJSONS::kDownloadFailed));
        EXPECT_EQ(onMenu, !first);
        if (first)
            EXPECT_FALSE(Files::exists(app.file("/appdatabook.json")));
        else
            EXPECT_EQ(changed(before, after), std::vector<std::string>{}) << "everything stored stays";
        break;
    case Kind::Manifest:
        EXPECT_TRUE(popupShown(LoadJSONS::kDownloadFailed));
        EXPECT_EQ(onMenu, !first);
        EXPECT_EQ(Files::exists(app.file("/userLogin.gd")), !first);
        for (const auto& relative : SyncRoot::contentFiles()) {
            if (before.contains(relative)) {
                EXPECT_EQ(after.at(relative), before.at(relative)) << relative;
            }
        }
        if (!first) {
            EXPECT_EQ(after.at("archivosJSON.json"), before.at("archivosJSON.json"));
        }
        break;
    case Kind::Content:
        EXPECT_TRUE(onMenu);
        EXPECT_TRUE(popupShown(ContentManifest::kSomeMissing));
        EXPECT_TRUE(Serializer::readBool(app.file("/userLogin.gd")).value);
        if (first)
            EXPECT_FALSE(Files::exists(app.file(row.stored))) << "a file that failed is not stored";
        else
            EXPECT_EQ(stored(row.stored), before.at(row.stored.substr(1))) << "the earlier file stays";
        break;
    case Kind::Login:
        EXPECT_FALSE(onMenu);
        EXPECT_FALSE(app.driver->popups().empty());
        EXPECT_FALSE(Files::exists(app.file("/userDatos.gd")));
        break;
    }
    for (const auto& [name, bytes] : after)
        EXPECT_FALSE(Files::isLeftover(name.substr(name.rfind('/') + 1))) << name;

    // Once the server answers, the same road again completes the sync.
    unsetenv("RODAVIA_HTTP_STALL_SECONDS");
    serve({});
    closePopups();
    if (onMenu) {
        ASSERT_NO_FATAL_FAILURE(SyncRoot::askForUpdate(app));
    } else {
        ASSERT_TRUE(app.driver->tap("btn_logear"));
    }
    ASSERT_TRUE(app.driver->untilScreen("Menu", 40)) << "the second try did not reach the menu";
    app.frames(3);
    EXPECT_EQ(app.driver->popups(), std::vector<std::string>{});
    EXPECT_EQ(stored("/appdatabook.json"), SyncRoot::datasetText("appdatabook", "new"));
    EXPECT_TRUE(Serializer::readBool(app.file("/userLogin.gd")).value);
    for (const auto& relative : SyncRoot::contentFiles())
        EXPECT_TRUE(ContentCheck::stored(app.file("/" + relative))) << relative;
}

INSTANTIATE_TEST_SUITE_P(EveryRequestEveryFault, FaultMatrix, ::testing::ValuesIn(rows()), rowName);
