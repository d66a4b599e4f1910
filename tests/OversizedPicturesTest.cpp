// Picture files that pass for small ones but would make the decoder work or allocate far past what
// the app takes, served as one product's pictures and as its thirty turntable frames: the download
// refuses them (they count as missing, and the seller is told), and a device that already holds
// them shows the product without them. The search, the detail panel, its turntable and the back
// key keep working, and the process stays under its memory limit.
#include "catalogue/ContentManifest.h"
#include "catalogue/Globals.h"
#include "platform/controls/Image.h"
#include "platform/engine/Engine.h"
#include "platform/pictures/PictureCache.h"
#include "product/Rotate2D.h"
#include "support/ContentServer.h"
#include "support/PictureBombs.h"
#include "support/ProcessMemory.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace {
namespace fs = std::filesystem;

constexpr const char* kProduct = "aurora_touring"; // Aurora Touring, a 205/55R16, not in the package

std::vector<std::string> productFiles() {
    std::vector<std::string> files;
    for (const char* folder : {"", "llantas346x425/", "llantas220x270/", "llantas132x162/"})
        files.push_back(std::string(folder) + kProduct + ".jpg");
    for (int frame = 1; frame <= 30; ++frame)
        files.push_back(std::string(kProduct) + "/" + std::to_string(frame) + ".jpg");
    return files;
}

void putEverywhere(const fs::path& folder, const PictureBombs::Bytes& bytes) {
    for (const std::string& file : productFiles()) {
        fs::create_directories((folder / file).parent_path());
        std::ofstream(folder / file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
}

class OversizedPictures : public ::testing::TestWithParam<PictureBombs::Named> {
protected:
    void SetUp() override {
        fs::copy(RODAVIA_SERVER_ROOT, root, fs::copy_options::recursive);
        putEverywhere(root / "downloads", GetParam().bytes());
        ProcessMemory::resetPeak();
    }

    void logIn() {
        auto& driver = *app.driver;
        ASSERT_TRUE(driver.untilOption("DropDown_paises", "Perú", 20));
        ASSERT_TRUE(driver.choose("DropDown_paises", "Perú"));
        ASSERT_TRUE(driver.type("InputField_email", "ana.quispe@example.org"));
        ASSERT_TRUE(driver.type("InputField_password", "Quispe.2024"));
        ASSERT_TRUE(driver.tap("btn_logear"));
        ASSERT_TRUE(driver.untilScreen("Menu", 120)) << ::testing::PrintToString(driver.popups());
    }

    // The selector's search of 205/55R16, its Aurora Touring card, the card's detail panel and
    // its turntable; then the back key closes the panel and leaves for the menu.
    void viewTheProduct() {
        auto& driver = *app.driver;
        ASSERT_TRUE(driver.tap("btn_tireselector"));
        ASSERT_TRUE(driver.untilScreen("TireSelector", 10));
        app.frames(2);
        ASSERT_TRUE(driver.tap("fil_medida"));
        app.frames(2);
        ASSERT_TRUE(driver.choose("DropDown_ancho_tire", "205"));
        ASSERT_TRUE(driver.choose("DropDown_serie_tire", "55"));
        ASSERT_TRUE(driver.choose("DropDown_rin_tire", "16"));
        ASSERT_TRUE(driver.tap("btn_buscar"));
        app.frames(30);
        SceneObject* card = app.engine->find("Aurora Touring_16");
        ASSERT_NE(card, nullptr);
        const Image* picture = card->findDescendant("img_llanta")->get<Image>();
        EXPECT_TRUE(!picture->sprite || !PictureCache::ready(*picture->sprite))
            << "the card shows no picture";
        ASSERT_TRUE(driver.tap("Aurora Touring_16>>contenido>>#1"));
        app.frames(10);
        ASSERT_TRUE(driver.tap("toggle_llanta"));
        app.frames(30);
        SceneObject* holder = app.engine->findWithTag("modelado3d");
        ASSERT_TRUE(holder != nullptr && !holder->children().empty());
        const Rotate2D* turntable = holder->children()[0]->get<Rotate2D>();
        ASSERT_NE(turntable, nullptr);
        for (const Sprite& frame : turntable->imgllantas)
            EXPECT_FALSE(PictureCache::ready(*frame)) << frame->name;
        driver.dragAt({320, 468}, {-200, 0}, 20, 1);
        app.frames(10);
        app.driver->key("back");
        app.frames(2);
        EXPECT_FALSE(Globals::activedetail);
        EXPECT_EQ(app.engine->activeScreen(), "TireSelector");
        app.driver->key("back");
        EXPECT_TRUE(driver.untilScreen("Menu", 10));
    }

    void expectUnderTheMemoryLimit() {
        if (ProcessMemory::kSanitized) return;
        EXPECT_LT(ProcessMemory::peak(), 300u << 20) << GetParam().name;
    }

    ScopedSetting ca = ContentServer::trustTestCa();
    TestApp app; // its settings guard puts RODAVIA_SERVER back
    fs::path root = fs::path(app.folder) / "root";
};

TEST_P(OversizedPictures, AreRefusedByTheDownloadAndCountAsMissing) {
    ContentServer server(root);
    ASSERT_TRUE(server.running());
    setenv("RODAVIA_SERVER", server.url().c_str(), 1);
    app.start();
    logIn();
    ASSERT_TRUE(app.driver->untilPopup(ContentManifest::kSomeMissing, 10));
    for (const std::string& file : productFiles())
        EXPECT_FALSE(fs::exists(app.file("/" + file))) << file;
    EXPECT_TRUE(fs::exists(app.file("/aurora_touring"))); // the frame set's folder, made before its frames
    EXPECT_TRUE(fs::exists(app.file("/roca_mt.jpg")));    // the other products' pictures are kept
    EXPECT_TRUE(fs::exists(app.file("/roca_mt/30.jpg")));
    ASSERT_TRUE(app.driver->tap("btn_cerrar"));
    viewTheProduct();
    expectUnderTheMemoryLimit();
}

// A device that took such files before they were refused: they are decoded off the frame,
// refused there, and never show.
TEST_P(OversizedPictures, AlreadyStoredAreRefusedWhenShown) {
    ASSERT_TRUE(app.sampleSellerDevice());
    putEverywhere(app.storage, GetParam().bytes());
    app.start();
    ASSERT_TRUE(app.driver->untilScreen("Menu", 20));
    viewTheProduct();
    expectUnderTheMemoryLimit();
}

INSTANTIATE_TEST_SUITE_P(Bombs, OversizedPictures, ::testing::ValuesIn(PictureBombs::all()),
                         [](const auto& param) {
                             std::string name = param.param.name;
                             name.erase(name.find('.'));
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });
} // namespace
