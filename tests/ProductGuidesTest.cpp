/*
 * Drives the product guides screen for sellers of different countries and checks which panel they
 * see, which file each button stands for and what gets shared. The fixture sets the country,
 * starts the app on that screen and taps by object name. Shares are read back from the file
 * shares.jsonl in the app's folder, so the tests compare whole records in the order they were
 * made.
 */
#include "catalogue/LoadJSONS.h"
#include "platform/core/JsonLines.h"
#include "quotation/GuiasProductos.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace {
struct Share {
    std::string file, subject, text;
    bool operator==(const Share&) const = default;
};

// The guides screen opened for a seller of `pais`.
class ProductGuides : public ::testing::Test {
protected:
    // The country is set before the app starts on the screen, since the choice of panel depends on
    // it. Call it once, before any tap.
    void open(const std::string& pais) {
        LoadJSONS::_instance = std::make_shared<LoadJSONS>();
        LoadJSONS::_instance->pais = pais;
        app.start("GuiasProductos");
        app.frames(2);
    }
    // An object that is missing and one hidden through a parent both count as not shown.
    bool shown(const char* name) const {
        SceneObject* found = app.engine->root().findDescendant(name);
        return found != nullptr && found->activeInHierarchy();
    }
    std::vector<Share> shares() const {
        std::vector<Share> found;
        for (const auto& record : JsonLines::read(app.folder + "/shares.jsonl")) {
            const JsonValue r = record->root();
            found.push_back({std::string(r["file"].text()), std::string(r["subject"].text()),
                             std::string(r["text"].text())});
        }
        return found;
    }
    // The record expected for one guide: the file lies directly in the storage folder, while
    // subject and text are the same for all guides.
    Share guide(const std::string& name) const {
        return {app.storage + "/" + name, "RODAVIA", "Guías de productos"};
    }
    // The frames run after the press let the share step finish before shares() is read.
    void tap(const char* name) {
        ASSERT_TRUE(app.driver->tap(name)) << name;
        app.frames(2);
    }

    TestApp app;
};

// Buttons count from 1 and the table from 0, so button 5 is entry 4, the first of the Mexico
// files.
TEST(ProductGuideFiles, ByButtonNumber) {
    const std::vector<const char*> files{"PDF_VELTRANO_AUTO.pdf",          "PDF_HALVORN_AUTO.pdf",
                                         "PDF_VELTRANO_SUV.pdf",           "PDF_HALVORN_SUV.pdf",
                                         "PDF_GUIAS_PRODUCTOS_MEXICO.pdf", "PDF_VELTRANO_MEXICO.pdf",
                                         "PDF_HALVORN_MEXICO.pdf",         "PDF_TESSARO_MEXICO.pdf"};
    for (int number = 1; number <= 8; ++number)
        EXPECT_EQ(GuiasProductos::guideFile(number), files[static_cast<size_t>(number - 1)]) << number;
    // The neighbours on both sides of 1 to 8 and a negative number yield no file.
    for (int number : {0, 9, -1})
        EXPECT_FALSE(GuiasProductos::guideFile(number)) << number;
}

TEST_F(ProductGuides, MexicoSeesOnlyTheMexicoPanel) {
    open("mexico");
    EXPECT_TRUE(shown("guiasdeproductos_mexico"));
    EXPECT_FALSE(shown("guiasdeproductos_regionandina"));
    EXPECT_TRUE(shown("btn_guia8"));
    EXPECT_FALSE(shown("btn_guia1"));
}

TEST_F(ProductGuides, OtherCountriesSeeOnlyTheAndeanPanel) {
    open("peru");
    EXPECT_FALSE(shown("guiasdeproductos_mexico"));
    EXPECT_TRUE(shown("guiasdeproductos_regionandina"));
    EXPECT_TRUE(shown("btn_guia1"));
    EXPECT_FALSE(shown("btn_guia5"));
}

// Pressing the same button twice leaves two equal records; repeats are not merged.
TEST_F(ProductGuides, AGuideButtonSharesItsFileEveryTimeItIsPressed) {
    open("mexico");
    tap("btn_guia8");
    tap("btn_guia8");
    tap("btn_guia6");
    EXPECT_EQ(shares(), (std::vector<Share>{guide("PDF_TESSARO_MEXICO.pdf"), guide("PDF_TESSARO_MEXICO.pdf"),
                                            guide("PDF_VELTRANO_MEXICO.pdf")}));
}

// The guide button already shares once by itself, so guide 2 followed by the share button makes
// two records of the same file.
TEST_F(ProductGuides, TheShareButtonSharesTheLastGuideChosenAndNothingBefore) {
    open("bolivia");
    tap("btn_compartir");
    EXPECT_TRUE(shares().empty());
    tap("btn_guia2");
    tap("btn_compartir");
    EXPECT_EQ(shares(), (std::vector<Share>{guide("PDF_HALVORN_AUTO.pdf"), guide("PDF_HALVORN_AUTO.pdf")}));
}

// Calls the handler directly instead of using tap(), which would run frames and hide the moment
// between the press and the share.
TEST_F(ProductGuides, TheShareHappensAtTheEndOfTheFrameOfThePress) {
    open("peru");
    ASSERT_TRUE(GuiasProductos::_instance);
    GuiasProductos::_instance->abrirpdf(3);
    EXPECT_TRUE(shares().empty()); // not yet: the share step waits for the end of the frame
    app.frames(1);
    EXPECT_EQ(shares(), (std::vector<Share>{guide("PDF_VELTRANO_SUV.pdf")}));
}
} // namespace
