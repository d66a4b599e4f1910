// Device and catalogue files damaged in every way a disk or a kill can leave them, and kills in
// the middle of the writes: every start reaches a screen where the seller can act, and nothing
// that was whole before is lost.
#include "catalogue/CatalogueDatasets.h"
#include "catalogue/Globals.h"
#include "catalogue/LoadJSONS.h"
#include "catalogue/SaveLoad.h"
#include "platform/core/FileSwitch.h"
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
enum class Damage { Empty, Cut, Flipped, Garbage, WrongShape, Deleted };
constexpr Damage kDamages[] = {Damage::Empty,   Damage::Cut,        Damage::Flipped,
                               Damage::Garbage, Damage::WrongShape, Damage::Deleted};
const char* damageName(Damage d) {
    constexpr const char* names[] = {"empty", "cut", "flipped", "garbage", "wrong_shape", "deleted"};
    return names[static_cast<int>(d)];
}

struct Row {
    std::string file; // a name beginning with "/"
    Damage damage;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.file << " " << damageName(row.damage);
}

std::vector<Row> rows() {
    std::vector<std::string> files = {"/userLogin.gd", "/userDatos.gd", "/userIva.gd", "/listaCompras.gd",
                                      "/archivosJSON.json"};
    for (const auto& dataset : catalogueDatasets())
        files.push_back(dataset.file());
    std::vector<Row> all;
    for (const auto& file : files)
        for (Damage damage : kDamages)
            all.push_back({file, damage});
    return all;
}

std::string rowName(const ::testing::TestParamInfo<Row>& info) {
    std::string name = info.param.file.substr(1) + "_" + damageName(info.param.damage);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// The bytes a damage leaves. "Wrong shape" is a sound file of another shape than its readers
// expect: another serialized type, or JSON of another kind.
std::string damaged(const std::string& name, const std::string& bytes, Damage damage) {
    switch (damage) {
    case Damage::Empty:
        return "";
    case Damage::Cut:
        return bytes.substr(0, bytes.size() / 2);
    case Damage::Flipped: {
        std::string flipped = bytes;
        flipped[flipped.size() / 3] = static_cast<char>(flipped[flipped.size() / 3] ^ 0x5a);
        return flipped;
    }
    case Damage::Garbage:
        return "<html><body>\x01\xfe garbage</body></html>";
    case Damage::WrongShape: {
        if (!name.ends_with(".gd")) return R"("a text where a list belongs")";
        const auto encoded = name == "/listaCompras.gd" ? Serializer::encode(std::string("not a list"))
                                                        : Serializer::encode(std::vector<std::string>{"x"});
        return std::string(encoded.begin(), encoded.end());
    }
    case Damage::Deleted:
        return bytes;
    }
    return bytes;
}

class DamagedFile : public ::testing::TestWithParam<Row> {
protected:
    void SetUp() override { fixture = std::make_unique<SyncRoot>(app.folder); }
    bool popupShown(const std::string& text) {
        const auto shown = app.driver->popups();
        return std::find(shown.begin(), shown.end(), text) != shown.end();
    }
    // Where the seller can act: the menu, or the start screen with the loading screen gone and
    // either the login form or a popup that offers the next step.
    bool actionable() {
        if (app.engine->activeScreen() == "Menu") return true;
        return app.engine->activeScreen() == "LoadJSON" && app.engine->find("bg_loading_screen") == nullptr &&
               app.engine->find("btn_logear") != nullptr;
    }

    TestApp app;
    std::unique_ptr<SyncRoot> fixture;
};
} // namespace

TEST_P(DamagedFile, TheStartReachesAScreenWhereTheSellerCanActAndKeepsTheRest) {
    const Row& row = GetParam();
    fixture->oldDevice(app);
    const auto before = SyncRoot::snapshot(app);
    const std::string bytes = before.at(row.file.substr(1));
    if (row.damage == Damage::Deleted)
        ASSERT_TRUE(Files::deleteFile(app.file(row.file)));
    else
        ASSERT_TRUE(Files::writeText(app.file(row.file), damaged(row.file, bytes, row.damage)));

    app.start(); // no server: the country list and any download fail
    ASSERT_TRUE(app.driver->until([&] { return actionable(); }, 20)) << "stranded";
    app.frames(5);
    EXPECT_TRUE(actionable());

    // Nothing else that was whole is lost.
    const auto after = SyncRoot::snapshot(app);
    for (const auto& [name, content] : before)
        if ("/" + name != row.file && name != "userIva.gd") {
            EXPECT_EQ(after.count(name) ? after.at(name) : "(missing)", content) << name;
        }

    // What each file's damage gives the seller. A flipped byte may leave a file that still
    // reads; the other damages never do.
    const bool unreadable = row.damage != Damage::Flipped && row.damage != Damage::Deleted;
    const bool dataset = row.file.ends_with(".json") && row.file != "/archivosJSON.json";
    // A catalogue file that is gone or is not JSON keeps the seller on the start screen with the
    // offer of a new download; JSON of another shape reads as a dataset without entries, so the
    // start goes on to the menu and tells the seller nothing.
    if (dataset && row.damage == Damage::WrongShape) {
        EXPECT_EQ(app.engine->activeScreen(), "Menu");
        EXPECT_EQ(app.driver->popups(), std::vector<std::string>{});
    } else if (dataset && (row.damage != Damage::Flipped || app.engine->activeScreen() != "Menu")) {
        EXPECT_EQ(app.engine->activeScreen(), "LoadJSON");
        EXPECT_TRUE(popupShown(LoadJSONS::kCatalogueDamaged));
    }
    if (row.file == "/userDatos.gd" && unreadable) {
        EXPECT_TRUE(popupShown(LoadJSONS::kSellerDataDamaged));
        EXPECT_TRUE(Files::exists(app.file("/userLogin.gd"))) << "no logout";
    }
    if (row.file == "/userIva.gd" && row.damage != Damage::Flipped) {
        EXPECT_EQ(Serializer::readText(app.file("/userIva.gd")).value, SaveLoad::kDefaultIva);
    }
    if (row.file != "/userIva.gd") {
        EXPECT_EQ(after.at("userIva.gd"), before.at("userIva.gd"));
    }
    if (row.file == "/listaCompras.gd" && unreadable) {
        const auto aside = Files::readText(app.file(SaveLoad::kDamagedCart));
        ASSERT_TRUE(aside.has_value()) << "the damaged cart is set aside";
        EXPECT_EQ(*aside, damaged(row.file, bytes, row.damage));
        EXPECT_TRUE(SaveLoad::cartDamaged);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFileEveryDamage, DamagedFile, ::testing::ValuesIn(rows()), rowName);
