/*
 * Tests how a content archive is opened and how its object named ContentRodavia travels with the
 * user to the tyre selector. The loader reads the archive from the data folder, reports progress
 * in a label and leaves the object in Globals::go, from where the button takes it across the
 * screen change. One fixture runs the loader on a small screen of its own, the other walks the
 * real road from the menu to the guides. Globals::go, LoadJSONS::_instance and the AssetCache are
 * shared static state, so files and earlier values must be in place before a screen starts.
 */
#include "catalogue/Globals.h"
#include "catalogue/LoadAsset.h"
#include "catalogue/LoadJSONS.h"
#include "catalogue/LoadSA.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/engine/AssetCache.h"
#include "platform/pictures/ImageDecoder.h"
#include "screens/ScreenParts.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {
// The first entry names no kind and becomes a screen object when loaded; the same name with kind
// texture does not, as a later test shows.
constexpr const char* kContent =
    R"({"objects":[{"name":"ContentRodavia"},{"name":"fondo","kind":"texture"}]})";

TEST(ContentArchiveProgress, ShowsTheWholePercentageWithHalvesToEven) {
    struct Case {
        float progress;
        const char* text;
    };
    // Both fractions are exact in binary, so 12.5 and 37.5 are true halves: the first goes down to
    // the even 12, the second up to the even 38.
    for (auto [progress, text] : {Case{0.125f, "Cargando ambiente... 12%"},
                                  {0.375f, "Cargando ambiente... 38%"},
                                  {0, "Cargando ambiente... 0%"},
                                  {1, "Cargando ambiente... 100%"}})
        EXPECT_EQ(LoadAsset::progressText(progress), text) << progress;
}

// A test screen "Archivo" holding the loader and its text; the app's other screens as usual.
class ContentArchive : public ::testing::Test {
protected:
    // Only prepares the screen. Each test then writes or deletes the archive, or sets Globals::go,
    // before it starts the screen.
    void SetUp() override {
        LoadJSONS::_instance = std::make_shared<LoadJSONS>();
        LoadJSONS::_instance->pais = "peru";
        archive = app.folder + "/data/AssetBundles/contentrodavia.assetpak";
        app.engine->registerScreen("Archivo", [](SceneObject& root) {
            auto& text = ScreenParts::text(root, "txt_resultado", "", {0, 0}, {600, 40}, 20);
            root.addChild("Cargador").add<LoadAsset>().resultado = &text;
            ScreenParts::addScreenServices(root);
        });
    }
    // The ASSERT in here ends only this helper, not the calling test, though the test is still
    // marked as failed.
    void writeArchive(const std::string& text) {
        fs::create_directories(fs::path(archive).parent_path());
        ASSERT_TRUE(Files::writeText(archive, text));
    }
    void open() {
        app.start("Archivo");
        app.frames(3);
    }
    // Looks at the direct children of both trees, because the object moves from the screen's root
    // to the kept root when the screen changes. Counting both also reveals a copy left behind,
    // which would give 2. Children that are still listed but no longer alive do not count.
    int contentObjects() {
        int count = 0;
        for (SceneObject* tree : {&app.engine->root(), &app.engine->keptRoot()})
            for (const auto& child : tree->children())
                count += child->alive() && child->name == "ContentRodavia";
        return count;
    }

    TestApp app;
    std::string archive;
};
} // namespace

TEST_F(ContentArchive, OpensTheArchiveAndTakesItsContentObjectToTheTyreSelector) {
    writeArchive(kContent);
    open();
    EXPECT_EQ(app.driver->text("txt_resultado"), "Finalizado... ");
    ASSERT_TRUE(Globals::go);
    EXPECT_EQ(Globals::go->name, "ContentRodavia");
    EXPECT_EQ(contentObjects(), 1);
    // An ASSERT, since the next line indexes the list and must not run on an empty one.
    ASSERT_EQ(AssetCache::loadedArchives().size(), 1u);
    EXPECT_EQ(AssetCache::loadedArchives()[0]->name(), "contentrodavia.assetpak");
    EXPECT_FALSE(AssetCache::clearArchiveCache()) << "the cache is in use while its archive is loaded";

    LoadAsset::_instance->goTireSelector();
    ASSERT_TRUE(app.driver->untilScreen("TireSelector", 5));
    app.frames(1);
    ASSERT_TRUE(Globals::go) << "kept across the screen change";
    EXPECT_EQ(contentObjects(), 1);

    // With the archive unloaded, the same clear call that returned false above succeeds.
    AssetCache::loadedArchives()[0]->unload();
    EXPECT_TRUE(AssetCache::clearArchiveCache());
}

TEST_F(ContentArchive, AMissingArchiveEndsWithTheErrorAndKeepsTheEarlierObject) {
    SceneObject earlier("anterior");
    // Owned here for the whole test, because Globals::go is handed only the raw pointer and is
    // compared with it at the end.
    auto kept = std::make_shared<SceneObject>("anterior");
    Globals::go = kept.get();
    ASSERT_TRUE(Files::deleteFile(archive));
    // Capturing has to begin before the screen opens, as the error is logged while the loader
    // runs.
    Log::Capture log;
    open();
    EXPECT_EQ(app.driver->text("txt_resultado"), "Finalizado... ");
    EXPECT_TRUE(log.contains(", error: cannot read "));
    EXPECT_FALSE(log.contains("Si existe"));
    // A failed load leaves Globals::go as it was; compare the texture case below, where the
    // archive opens and the earlier value is replaced by nothing.
    EXPECT_EQ(Globals::go.get(), kept.get());
    EXPECT_EQ(contentObjects(), 0);
}

TEST_F(ContentArchive, AnArchiveListedAsContentRodaviaCreatesNoSecondObject) {
    const std::string listed = app.folder + "/ContentRodavia.assetpak";
    ASSERT_TRUE(Files::writeText(listed, kContent));
    auto first = AssetCache::requestArchive("file://" + listed);
    // The archive has to be loaded by now, so that the loader finds its name among the open ones
    // when the screen starts.
    EXPECT_TRUE(first->archive() && first->error().empty());
    writeArchive(kContent);
    open();
    EXPECT_EQ(LoadAsset::_instance->name_bundles, std::vector<std::string>{"ContentRodavia.assetpak"});
    EXPECT_EQ(contentObjects(), 0);
    EXPECT_FALSE(Globals::go);
}

TEST_F(ContentArchive, AContentObjectThatIsNoScreenObjectLeavesNothingInGo) {
    // The archive itself is valid and has an entry of the right name; only its kind keeps it from
    // becoming a screen object.
    writeArchive(R"({"objects":[{"name":"ContentRodavia","kind":"texture"}]})");
    auto kept = std::make_shared<SceneObject>("anterior");
    Globals::go = kept.get();
    open();
    EXPECT_FALSE(Globals::go);
    EXPECT_EQ(contentObjects(), 0);
}

TEST_F(ContentArchive, TheTyreSelectorButtonBeforeTheArchiveOpensKeepsNothing) {
    writeArchive(kContent);
    app.start("Archivo");
    ASSERT_TRUE(LoadAsset::_instance);
    // Unlike open(), no frames are asked for between the start and the button, so the loader has
    // not finished. The archive is a good one, so an empty Globals::go comes from the timing
    // alone.
    LoadAsset::_instance->goTireSelector();
    ASSERT_TRUE(app.driver->untilScreen("TireSelector", 5));
    // Extra frames give a load that was still under way the chance to leave an object behind,
    // which it must not do.
    app.frames(2);
    EXPECT_FALSE(Globals::go);
    EXPECT_EQ(contentObjects(), 0);
}

TEST(AssetArchives, OpenOnceFromTheCacheOrByFileAddressAndRefuseWhatIsNoArchive) {
    TestApp app;
    // The cache is static and outlives a single test, so it is emptied here and again at the end.
    AssetCache::reset();
    const std::string path = app.folder + "/llanta.assetpak";
    ASSERT_TRUE(Files::writeText(path, R"({"objects":[{"name":"llanta"}]})"));
    auto first = AssetCache::loadFromCacheOrDownload("file://" + path, 1);
    ASSERT_TRUE(first->archive());
    EXPECT_TRUE(first->archive()->contains("llanta"));
    EXPECT_FALSE(first->archive()->loadAsset("rueda"));
    // A second request for a file whose archive is still loaded is refused, even though the file
    // is good.
    EXPECT_NE(AssetCache::requestArchive("file://" + path)->error().find("already loaded"),
              std::string::npos);
    first->archive()->unload();
    EXPECT_TRUE(AssetCache::loadedArchives().empty());
    // The cached copy serves the same address and version after the file is gone.
    ASSERT_TRUE(Files::deleteFile(path));
    auto cached = AssetCache::loadFromCacheOrDownload("file://" + path, 1);
    ASSERT_TRUE(cached->archive());
    cached->archive()->unload();
    // The version is part of what identifies a cached copy: version 1 was just served without the
    // file, while version 2 would need the file, which is gone.
    EXPECT_FALSE(AssetCache::loadFromCacheOrDownload("file://" + path, 2)->archive());
    ASSERT_TRUE(Files::writeText(path, "not an archive"));
    EXPECT_FALSE(AssetCache::requestArchive("file://" + path)->archive());
    EXPECT_FALSE(AssetCache::requestArchive("https://example.org/llanta.assetpak")->archive());
    AssetCache::reset();
}

TEST(PackagedPicture, CopiedAndShownOnlyOnAndroid) {
    struct Case {
        const char* platform;
        bool picture;
        bool shown;
    };
    // The first case has a picture but no Android platform, the last has Android but no picture;
    // both must leave the screen untouched.
    for (auto c : {Case{"", true, false}, {"android", true, true}, {"android", false, false}}) {
        SCOPED_TRACE(std::string(c.platform) + (c.picture ? " with" : " without"));
        TestApp app;
        const std::string package = app.folder + "/package";
        fs::create_directories(package);
        if (c.picture) {
            // Four by four pixels of four bytes each make the 64 bytes, all set to 200.
            Texture texture{"p", 4, 4, Pixels(64, 200)};
            const auto jpeg = ImageDecoder::encodeJpeg(texture);
            ASSERT_TRUE(Files::writeBytes(package + "/4x4_contact.jpg", jpeg));
        }
        // The final 1 lets each case overwrite the value set by the one before. Both variables are
        // set before the screen starts, as its loader depends on them.
        setenv("RODAVIA_PACKAGE", package.c_str(), 1);
        setenv("RODAVIA_PLATFORM", c.platform, 1);
        app.engine->registerScreen("Foto", [](SceneObject& root) {
            // The starting text acts as a marker: finding it unchanged later proves that the
            // loader wrote no message at all.
            auto& text = ScreenParts::text(root, "txt_response", "como quedó", {0, 0}, {600, 40}, 20);
            auto& image = root.addChild("img_foto").add<Image>();
            auto& loader = root.addChild("Copia").add<LoadSA>();
            loader.response = &text;
            loader.imagen = &image;
        });
        app.start("Foto");
        app.frames(1);
        // The copy goes to the storage folder and loses the .jpg ending.
        const std::string copy = app.storage + "/4x4_contact";
        EXPECT_EQ(Files::exists(copy), c.shown);
        EXPECT_EQ(app.driver->text("txt_response"), c.shown ? "filePath: " + copy : "como quedó");
        const auto& sprite = app.engine->find("img_foto")->get<Image>()->sprite;
        EXPECT_EQ(sprite != nullptr, c.shown);
        if (sprite) {
            EXPECT_EQ(sprite->name, "img");
            // The size is fixed and does not follow the picture, which is only 4 by 4 here.
            EXPECT_EQ(sprite->width, 380);
            EXPECT_EQ(sprite->height, 466);
        }
    }
}

// The road a seller takes: from the menu to the guides, where the packaged content archive opens,
// then the button to the tyre selector with the content object kept.
class ContentArchiveRoad : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.sampleSellerDevice());
        archive = app.folder + "/data/AssetBundles/contentrodavia.assetpak";
    }
    // Opens the guides from the menu and records what the archive's text shows, frame by frame.
    void openGuides() {
        app.start();
        ASSERT_TRUE(app.driver->untilScreen("Menu", 10));
        app.frames(2);
        ASSERT_TRUE(app.driver->tap("btn_guiasdeproductos"));
        // Set before waiting for the guides, so that their first frames are seen too. The label is
        // missing until that screen is up, hence the null check. Only changes are stored: 0%, 0%,
        // Finalizado gives two entries.
        app.driver->afterFrame = [this] {
            SceneObject* text = app.engine->find("txt_ambiente");
            const std::string shown = text ? text->get<Label>()->text : "";
            if (!shown.empty() && (texts.empty() || texts.back() != shown)) texts.push_back(shown);
        };
        ASSERT_TRUE(app.driver->untilScreen("GuiasProductos", 10));
        ASSERT_TRUE(app.driver->untilText("txt_ambiente", "Finalizado... ", 5));
    }
    // Looks only in the kept tree, so an object still hanging in the current screen does not
    // count.
    bool kept(const std::string& name) {
        for (const auto& child : app.engine->keptRoot().children())
            if (child->alive() && child->name == name) return true;
        return false;
    }

    TestApp app;
    std::string archive;
    std::vector<std::string> texts;
};

TEST_F(ContentArchiveRoad, TheGuidesOpenThePackagedArchiveAndTheButtonTakesItsObjectAlong) {
    ASSERT_TRUE(Files::exists(archive)) << "the tests copy the package's archive into the data folder";
    openGuides();
    EXPECT_EQ(texts, (std::vector<std::string>{"Cargando ambiente... 0%", "Finalizado... "}));
    ASSERT_TRUE(Globals::go);
    ASSERT_TRUE(app.driver->tap("btn_ir_selector"));
    ASSERT_TRUE(app.driver->untilScreen("TireSelector", 5));
    app.frames(2);
    ASSERT_TRUE(Globals::go);
    EXPECT_EQ(Globals::go->name, "ContentRodavia");
    EXPECT_TRUE(kept("ContentRodavia"));
}

TEST_F(ContentArchiveRoad, AMissingOrDamagedArchiveLogsTheErrorAndTheButtonOnlyChangesScreen) {
    for (const char* damage : {"missing", "not an archive"}) {
        SCOPED_TRACE(damage);
        // Both passes share one app, so the cache, Globals::go and the recorded texts are cleared
        // to keep the first pass from colouring the second.
        AssetCache::reset();
        Globals::go = nullptr;
        texts.clear();
        if (std::string(damage) == "missing")
            ASSERT_TRUE(Files::deleteFile(archive));
        else
            ASSERT_TRUE(Files::writeText(archive, damage));
        Log::Capture log;
        openGuides();
        EXPECT_TRUE(log.contains(", error: "));
        EXPECT_FALSE(Globals::go);
        ASSERT_TRUE(app.driver->tap("btn_ir_selector"));
        ASSERT_TRUE(app.driver->untilScreen("TireSelector", 5));
        EXPECT_FALSE(kept("ContentRodavia"));
        // Leaves the tyre selector before the next pass, whose openGuides() starts the app again
        // and waits for the menu.
        app.engine->changeScreen("LoadJSON");
        app.frames(1);
    }
}

TEST_F(ContentArchiveRoad, OnAndroidTheGuidesCopyAndShowThePackagedContactPicture) {
    // Must come before openGuides(), because the platform decides whether the picture is copied
    // when the guides open.
    setenv("RODAVIA_PLATFORM", "android", 1);
    openGuides();
    const std::string copy = app.storage + "/4x4_contact";
    // The copy is compared byte for byte with the packaged file, so it may not be decoded and
    // encoded again on the way.
    EXPECT_EQ(Files::readBytes(copy),
              Files::readBytes(std::string(RODAVIA_PACKAGE_DIR) + "/4x4_contact.jpg"));
    EXPECT_EQ(app.driver->text("txt_contacto"), "filePath: " + copy);
    const auto& sprite = app.engine->find("img_contacto")->get<Image>()->sprite;
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->width, 380);
    EXPECT_EQ(sprite->height, 466);
}
