/*
 * Checks the rules for putting a quotation document together: picture paths, brand colours, row
 * slots, UTQG tables, page breaks and the share step at the end. The fixture points the package
 * and storage settings at a fresh temporary folder, and an installed recorder keeps the PDF calls,
 * so tests read positions, fonts and texts from it and not from a finished file. Row drawing and
 * sharing are routines, so they go through run, which steps the engine until they end.
 */
#include "platform/core/Files.h"
#include "platform/core/JsonLines.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/pdf/PdfRecorder.h"
#include "platform/pictures/ImageDecoder.h"
#include "quotation/DocumentDrawing.h"
#include "quotation/DocumentShare.h"
#include "quotation/UtqgBlock.h"
#include "support/ScopedSetting.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace DocumentDrawing;

namespace {
// Empty on purpose: routines are started on a component, and this one gives them an owner.
struct Host : Component {};

// The flag is shared and not a reference to a local, so it stays valid if run gives up while the
// routine is still held by the engine.
Routine markDone(Routine routine, std::shared_ptr<bool> done) {
    co_await std::move(routine);
    *done = true;
}

// Fills the picture evenly with 128, four values per pixel, so 8 by 8 takes 256 of them. Only the
// size and the place on disk matter to the tests.
void writeJpeg(const std::string& path, int width, int height) {
    Texture t{"", width, height, Pixels(static_cast<size_t>(width * height * 4), 128)};
    ASSERT_TRUE(Files::writeBytes(path, ImageDecoder::encodeJpeg(t)));
}

JsonParse parse(const char* text) {
    JsonParse parsed = JsonDocument::parse(text);
    // EXPECT and not ASSERT, since a fatal assertion can only be used in a function that returns
    // void.
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    return parsed;
}

// A screen with the document preview holder tagged "PDF", package and storage folders and a
// recorder standing in for the PDF writer.
class DocumentConventions : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/rodavia-doc-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        package = dir + "/package";
        storage = dir + "/storage";
        settings.set("RODAVIA_PACKAGE", package);
        settings.set("RODAVIA_STORAGE", storage);
        settings.set("RODAVIA_SHARE_LOG", dir + "/shares.jsonl");
        settings.set("RODAVIA_NO_OPEN", "1");
        engine.registerScreen("Doc", [](SceneObject& root) {
            root.addChild("host").add<Host>();
            root.addChild("holder").tag = "PDF";
        });
        engine.openFirstScreen("Doc");
        engine.step();
        host = engine.findComponent<Host>();
        writer = PdfWriter::create(kTitle, kAuthor);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Steps frames until the routine ends: at least `maxFrames` of them, and past that for as long
    // as a worker (the document's write) may take, up to ten seconds.
    void run(Routine routine, int maxFrames = 20) {
        auto done = std::make_shared<bool>(false);
        host->startRoutine(markDone(std::move(routine), done));
        // Measured in real time because the engine's clock is virtual: stepping frames does not
        // give a worker thread the time it needs to finish.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (int i = 0; !*done && (i < maxFrames || std::chrono::steady_clock::now() < deadline); ++i) {
            engine.step();
            // The first maxFrames steps run at full speed. After that each step yields a
            // millisecond, so the loop leaves the processor to the worker.
            if (i >= maxFrames) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A failure here returns from run only; the calling test goes on with its own checks.
        ASSERT_TRUE(*done);
    }
    std::vector<PdfCall> pictures() const { return recorder.recording->of(PdfCall::Kind::Picture); }
    SceneObject& holder() { return *engine.findWithTag("PDF"); }
    size_t shares() const { return JsonLines::read(dir + "/shares.jsonl").size(); }

    std::string dir, package, storage;
    ScopedSettings settings; // undone after the engine below is gone
    PdfRecorder::Installed recorder;
    Engine engine{Engine::Clock::Virtual};
    Host* host = nullptr;
    // Declared last, so the fixture lets go of its writer before the engine and the recorder are
    // destroyed.
    std::shared_ptr<PdfWriter> writer;
};

TEST(DocumentConventionsPictures, EndingsAreReplacedAndEmptyNamesTakeThePlaceholder) {
    struct Case {
        const char* text;
        const char* path;
    };
    // Endings are dropped even when two follow each other, so doble.svg.png becomes doble. A name
    // that is nothing but an ending is left empty and takes vacio, just like an empty one.
    for (auto [text, path] : {Case{"agarre.svg", "tecnologias134x116/agarre.jpg"},
                              {"silencio.png", "tecnologias134x116/silencio.jpg"},
                              {"doble.svg.png", "tecnologias134x116/doble.jpg"},
                              {"llano", "tecnologias134x116/llano.jpg"},
                              {"", "tecnologias134x116/vacio.jpg"},
                              {".svg", "tecnologias134x116/vacio.jpg"}})
        EXPECT_EQ(recordPicturePath("tecnologias134x116", text), path) << text;
}

TEST(DocumentConventionsBrands, WordAndColourByBrandId) {
    EXPECT_EQ(DocumentBrand::forBrandId("1")->word, "veltrano");
    EXPECT_EQ(DocumentBrand::forBrandId("2")->colour, PdfColor::rgb255(201, 35, 39));
    EXPECT_EQ(DocumentBrand::forBrandId("3")->word, "tessaro");
    // An unknown or empty id gives an empty result, so callers have to test it before reading the
    // word or the colour.
    EXPECT_FALSE(DocumentBrand::forBrandId("4"));
    EXPECT_FALSE(DocumentBrand::forBrandId(""));
}

TEST_F(DocumentConventions, ContentPicturesComeFromThePackageBeforeTheStorageFolder) {
    // ruta.jpg lies in both folders, so its address shows which one wins; nueva.jpg lies only in
    // storage.
    writeJpeg(package + "/llantas346x425/ruta.jpg", 8, 8);
    writeJpeg(storage + "/llantas346x425/ruta.jpg", 8, 8);
    writeJpeg(storage + "/llantas346x425/nueva.jpg", 8, 8);
    EXPECT_EQ(contentPictureAddress("llantas346x425/ruta.jpg"),
              "file://" + package + "/llantas346x425/ruta.jpg");
    EXPECT_EQ(contentPictureAddress("llantas346x425/nueva.jpg"),
              "file://" + storage + "/llantas346x425/nueva.jpg");
    // A picture found in neither folder still gets its storage address, not an empty one.
    EXPECT_EQ(contentPictureAddress("llantas346x425/falta.jpg"),
              "file://" + storage + "/llantas346x425/falta.jpg");
    // A path that climbs out with .. gets an empty address, which differs from the answer for a
    // missing picture.
    EXPECT_EQ(contentPictureAddress("llantas346x425/../../secreto.jpg"), "");
    EXPECT_EQ(artworkAddress("logo_rodavia.jpg"), package + "/jpgs/logo_rodavia.jpg");
}

TEST_F(DocumentConventions, TechnologyAndIconRowsFillTheirSlotsInOrder) {
    // The placeholder is only in the package and agarre only in storage, so the two addresses
    // checked below cover both lookups in one row.
    writeJpeg(package + "/tecnologias134x116/vacio.jpg", 134, 116);
    writeJpeg(storage + "/tecnologias134x116/agarre.jpg", 134, 116);
    for (int i = 0; i < 11; ++i)
        writeJpeg(storage + "/veltrano110x125gris/i" + std::to_string(i) + ".jpg", 110, 125);
    auto technologies = parse(R"([{"technology_picture":"agarre.svg"},{"technology_picture":""},
        {"technology_picture":"agarre.png"},{"technology_picture":"falta"},{"technology_picture":"agarre"},
        {"technology_picture":"agarre"}])");
    run(drawTechnologyRow(*writer, technologies.root(), 1180));
    auto found = pictures();
    ASSERT_EQ(found.size(), 4u); // the missing picture is skipped, the sixth record has no slot
    EXPECT_EQ(found[0].text, "file://" + storage + "/tecnologias134x116/agarre.jpg");
    EXPECT_EQ(found[1].text, "file://" + package + "/tecnologias134x116/vacio.jpg");
    // Slots are 163 apart: 401, 564, 727, 890, 1053. The fourth record, falta, has no file, so 890
    // stays blank and the fifth record keeps its own place at 1053 instead of moving up.
    for (auto [index, x] : {std::pair{0, 401}, {1, 564}, {2, 727}, {3, 1053}}) {
        EXPECT_FLOAT_EQ(found[static_cast<size_t>(index)].x, static_cast<float>(x));
        EXPECT_FLOAT_EQ(found[static_cast<size_t>(index)].y, 1180);
    }

    // The recorder goes on collecting, so the technology pictures must go before the icons are
    // counted.
    recorder.recording->calls.clear();
    std::string icons = "[";
    for (int i = 0; i < 11; ++i)
        icons += std::string(i ? "," : "") + R"({"icon_picture":"i)" + std::to_string(i) + R"(.svg"})";
    auto iconList = parse((icons + "]").c_str());
    run(drawIconRow(*writer, iconList.root(), "veltrano110x125gris", 974), 40);
    found = pictures();
    ASSERT_EQ(found.size(), 10u);
    // Icon slots are 116 apart from 39, so the tenth, i9, stands at 39 + 9 * 116 = 1083. The
    // eleventh icon has a file too and is left out only for lack of a slot.
    for (size_t slot = 0; slot < found.size(); ++slot)
        EXPECT_FLOAT_EQ(found[slot].x, 39 + 116.0f * static_cast<float>(slot));
    EXPECT_EQ(found[9].text, "file://" + storage + "/veltrano110x125gris/i9.jpg");
}

TEST(DocumentConventionsUtqg, FixedRatingsOutsideMexicoAndDatasetValuesOtherwise) {
    // The last three values, 1, 2 and 3, appear in no expected row: a dataset row takes only the
    // first three records.
    const char* six = R"([{"utqg_name":"a","utqg_value":"300"},{"utqg_name":"b","utqg_value":"AA"},
        {"utqg_name":"c","utqg_value":"C"},{"utqg_name":"d","utqg_value":"1"},{"utqg_name":"e","utqg_value":"2"},
        {"utqg_name":"f","utqg_value":"3"}])";
    const char* three = R"([{"utqg_name":"a","utqg_value":"300"},{"utqg_name":"b","utqg_value":"AA"},
        {"utqg_name":"c","utqg_value":"C"}])";
    const char* firstUnnamed = R"([{"utqg_name":"","utqg_value":"300"},{"utqg_name":"b","utqg_value":"AA"},
        {"utqg_name":"c","utqg_value":"C"}])";
    const char* unnamed = R"([{"utqg_name":"","utqg_value":"300"}])";
    using Rows = std::vector<UtqgBlock::ValueRow>;
    struct Case {
        const char* list;
        const char* id;
        const char* pais;
        Rows rows;
    };
    // Ids 16 and 33 have fixed ratings outside mexico, but the list still decides how much of them
    // shows. For 16, six records fill both rows while three leave three of the six cells blank;
    // for 33, a lone unnamed record gives three blank rows. In mexico, and for id 7 anywhere
    // tested, the dataset's values are used, a record without a name leaves its cell blank, and an
    // empty list still yields one blank row.
    const std::vector<Case> cases{
        {six, "16", "peru", {{"740", "A", "B"}, {"680", "A", "B"}}},
        {three, "16", "ecuador", {{"740", "A", ""}, {"680", "", ""}}},
        {six, "16", "mexico", {{"300", "AA", "C"}}},
        {three, "33", "chile", {{"680", "A", "A"}, {"680", "A", "B"}, {"540", "A", "A"}}},
        {unnamed, "33", "chile", Rows(3)},
        {three, "33", "mexico", {{"300", "AA", "C"}}},
        {firstUnnamed, "7", "peru", {{"", "AA", "C"}}},
        {unnamed, "7", "peru", {{"", "", ""}}},
        {"[]", "7", "peru", {{"", "", ""}}},
    };
    for (const auto& c : cases) {
        auto list = parse(c.list);
        EXPECT_EQ(UtqgBlock::valueRows(list.root(), c.id, c.pais), c.rows)
            << c.id << " " << c.pais << " " << c.list;
    }
}

TEST_F(DocumentConventions, UtqgBlockDrawsItsTitleInTheBrandColourOverItsTable) {
    const PdfColor brand = DocumentBrand::forBrandId("3")->colour;
    // 1510 is the height of the title and 1500 the top of the table; 32 and 28 return below as the
    // header and value row heights, each with 16 added.
    UtqgBlock::draw(*writer, {{"300", "AA", "C"}}, {1510, 36, 30, 1500, 32, 28}, brand);
    const auto& rec = *recorder.recording;
    const auto title = rec.texts("UTQG:");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_FLOAT_EQ(title[0].x, 401);
    EXPECT_FLOAT_EQ(title[0].y, 1510);
    EXPECT_EQ(title[0].color, brand);
    EXPECT_EQ(title[0].font, PdfFont::HelveticaBold);
    const auto fills = rec.of(PdfCall::Kind::Fill);
    // Two rows of four cells, filled row by row: 0 to 3 are the header and 4 to 7 the values.
    ASSERT_EQ(fills.size(), 8u);
    EXPECT_FLOAT_EQ(fills[0].height, 32 + 16); // header row
    EXPECT_FLOAT_EQ(fills[4].height, 28 + 16); // value row
    // Heights grow upwards and a fill is placed by its lower edge, so the value row lies at 1500 -
    // 48 - 44 = 1408.
    EXPECT_FLOAT_EQ(fills[4].y, 1500 - 48 - 44);
    EXPECT_TRUE(rec.of(PdfCall::Kind::Stroke).empty()); // border size 0
    ASSERT_EQ(rec.texts("AA").size(), 1u);
    EXPECT_EQ(rec.texts("AA")[0].color, grey);
    EXPECT_EQ(rec.texts("Temperature:")[0].font, PdfFont::HelveticaBold);
}

TEST_F(DocumentConventions, ABlockThatWouldEndBelowTheMarginStartsANewPage) {
    writer->addPage();
    // The block would end at 600 - 400 = 200, above the margin of 50, so it stays where it is. The
    // next one would end at 0, so a page is added and the given top, 1640, is returned in place of
    // 400.
    EXPECT_EQ(placeBlock(*writer, 600, 400, 50, 1640), 600);
    EXPECT_EQ(writer->pageCount(), 1);
    EXPECT_EQ(placeBlock(*writer, 400, 400, 50, 1640), 1640);
    EXPECT_EQ(writer->pageCount(), 2);
    writer->addText("Beneficios:", 56, 1640, PdfFont::HelveticaBold, 32, grey);
    EXPECT_EQ(recorder.recording->texts("Beneficios:")[0].page, 2);
}

TEST_F(DocumentConventions, ThePreviewClosesOneFrameAfterTheShareStepBegins) {
    Template preview{"preview", [](SceneObject& root) { root.addChild("nombre"); }};
    ASSERT_NE(DocumentShare::showPreview(preview), nullptr);
    // Two previews are opened so that the test also shows that a single close removes them all.
    ASSERT_NE(DocumentShare::showPreview(preview), nullptr);
    engine.step();
    ASSERT_EQ(holder().childCount(), 2);

    std::vector<std::string> steps;
    // Notes the preview count at the moment of the call, then starts the share as a routine of its
    // own. That routine writes its record only at the end of the frame.
    auto startShare = [&](const std::string& path) {
        steps.push_back("share begins, previews " + std::to_string(holder().childCount()));
        host->startRoutine(DocumentShare::shareAtEndOfFrame(path, "RODAVIA", "Cotización"));
    };
    auto close = [&] {
        steps.push_back("close, shares " + std::to_string(shares()));
        DocumentShare::closePreview();
    };
    run(DocumentShare::writeShareAndClose(writer, storage + "/cotizacion123456.pdf", startShare, close));
    engine.step();
    // The close step already sees one share, so the end of a frame lay between the two steps.
    // Closing in the same frame would have recorded zero shares.
    EXPECT_EQ(steps, (std::vector<std::string>{"share begins, previews 2", "close, shares 1"}));
    EXPECT_EQ(holder().childCount(), 0);
    const auto records = JsonLines::read(dir + "/shares.jsonl");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->root()["file"].text(), storage + "/cotizacion123456.pdf");
    EXPECT_EQ(records[0]->root()["subject"].text(), "RODAVIA");
    EXPECT_EQ(records[0]->root()["text"].text(), "Cotización");
    EXPECT_EQ(recorder.recording->of(PdfCall::Kind::Write)[0].text, storage + "/cotizacion123456.pdf");
    EXPECT_EQ(recorder.recording->title, "Rodavia");
    EXPECT_EQ(recorder.recording->author, "App");
}

TEST_F(DocumentConventions, AFailedWriteIsLoggedSharesNothingAndStillCloses) {
    Template preview{"preview", [](SceneObject&) {}};
    DocumentShare::showPreview(preview);
    engine.step();
    // The recorder is told to fail, so the path itself can be an ordinary one.
    recorder.recording->failWrites = true;
    bool shared = false;
    Log::Capture log;
    run(DocumentShare::writeShareAndClose(
        writer, storage + "/x.pdf", [&](const std::string&) { shared = true; },
        [] { DocumentShare::closePreview(); }));
    engine.step();
    EXPECT_FALSE(shared);
    EXPECT_TRUE(log.contains("ERROR: document not written, nothing shared: " + storage + "/x.pdf"));
    // The preview must go even when nothing was written, or it would stay over the screen after a
    // failure.
    EXPECT_EQ(holder().childCount(), 0);
    EXPECT_EQ(shares(), 0u);
}
} // namespace
