/*
 * Checks PDF output in two ways: as a real file read back with command-line tools, and as a
 * recording of drawing calls whose coordinates can be compared exactly. PdfHaruWriter produces the
 * file that pdfinfo, pdftotext and pdfimages inspect, while PdfRecorder fills a shared
 * PdfRecording with fills, strokes, texts, pictures and pages. Adding a picture is a routine, so
 * the fixture keeps an engine with one component and steps it until the routine ends. Coordinates
 * grow upwards from the bottom of the page, so later lines and rows have smaller y values.
 */
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/pdf/PdfHaruWriter.h"
#include "platform/pdf/PdfRecorder.h"
#include "platform/pdf/PdfWinAnsi.h"
#include "platform/pictures/ImageDecoder.h"
#include "support/ScopedSetting.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {
struct Host : Component {};

// Wraps a routine so that its end can be seen from outside: the flag turns true only once the
// inner routine has finished. Both parameters are taken by value because they must live in the
// coroutine's own frame across suspensions, after the caller's temporaries are gone.
Routine markDone(Routine routine, std::shared_ptr<bool> done) {
    co_await std::move(routine);
    *done = true;
}

// Every byte gets the same value, since the tests look only at a picture's size and format, never
// at its pixels.
std::vector<std::uint8_t> jpeg(int width, int height) {
    Texture t;
    t.width = width;
    t.height = height;
    t.rgba.assign(static_cast<size_t>(width * height * 4), 200);
    return ImageDecoder::encodeJpeg(t);
}

// Document text reaches the standard fonts in WinAnsi: Latin-1 and the 27 extra codes of
// 0x80-0x9F convert; control characters, the codes WinAnsi leaves undefined, characters outside it
// and invalid bytes each become one "?".
TEST(PdfWinAnsi, ConvertsDocumentTextAndMarksWhatItCannotShow) {
    struct Case {
        const char* utf8;
        const char* winAnsi;
    };
    // The first expected string is split after \xF1 because a hex escape takes every hex digit
    // that follows, and the "a" of "and" would be read as one. One mark stands for one character,
    // not one byte: the car takes four bytes in UTF-8 and still gives a single "?", and each \xC2
    // pair gives one.
    for (const auto& c : {Case{"Cotización ñandú", "Cotizaci\xF3n \xF1"
                                                   "and\xFA"},
                          Case{"€ — … Š œ ÿ", "\x80 \x97 \x85 \x8A \x9C \xFF"},
                          Case{"a\x01\tb\x7F\n", "a??b??"}, Case{"\xC2\x81\xC2\x8D\xC2\x9D", "???"},
                          Case{"₩ 5 🚗", "? 5 ?"}, Case{"x\xFFy", "x?y"}, Case{"", ""}})
        EXPECT_EQ(PdfWinAnsi::fromUtf8(c.utf8), c.winAnsi) << c.utf8;
}

// Returns what a shell command prints on standard output. Error output is not captured, and a
// command that cannot start gives an empty string, so a missing tool shows up as a failed text
// search in the caller.
std::string output(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer;
        // An item size of 1 makes fread return a byte count, so a short last block is appended at
        // its true length.
        while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
            text.append(buffer.data(), n);
        pclose(pipe);
    }
    return text;
}

// A screen with one component to run picture routines on, and package and storage folders.
class PdfWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X's in place, so the pattern has to be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/rodavia-pdf-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        settings.set("RODAVIA_PACKAGE", dir + "/package");
        settings.set("RODAVIA_STORAGE", dir + "/storage");
        ASSERT_TRUE(Files::writeBytes(dir + "/package/jpgs/logo.jpg", jpeg(120, 60)));
        ASSERT_TRUE(Files::writeBytes(dir + "/storage/foto.jpg", jpeg(40, 30)));
        engine.registerScreen("Doc", [](SceneObject& root) { root.addChild("host").add<Host>(); });
        engine.openFirstScreen("Doc");
        engine.step();
        // The Host exists only once the registered builder has run, so the lookup comes after the
        // screen is opened and stepped.
        host = engine.findComponent<Host>();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Steps the virtual clock for at most 20 frames, so a routine that never ends fails the test
    // instead of hanging it.
    void run(Routine routine) {
        auto done = std::make_shared<bool>(false);
        host->startRoutine(markDone(std::move(routine), done));
        for (int i = 0; i < 20 && !*done; ++i)
            engine.step();
        ASSERT_TRUE(*done);
    }

    std::string dir;
    ScopedSettings settings; // undone after the engine below is gone
    Engine engine{Engine::Clock::Virtual};
    Host* host = nullptr;
};

TEST_F(PdfWriterTest, WritesARealDocumentWithItsTextPicturesAndPages) {
    PdfHaruWriter pdf("Rodavia", "App");
    pdf.addPage();
    pdf.addText("Cotización", 50, 1700, PdfFont::HelveticaBold, 36, PdfColor::rgb255(201, 35, 39));
    pdf.addParagraph({"Guías de productos\nCaracterísticas: € 10 — ñandú", 50, 1650, PdfFont::Helvetica, 24,
                      1150, 30, PdfAlign::Left, PdfColor{}});
    pdf.addText("Precio ₩ 5 🚗", 50, 1500, PdfFont::Helvetica, 24, PdfColor::grey(0.5f));
    PdfTable table;
    table.header = {{"", PdfAlign::Right, 403}, {"Válvulas", PdfAlign::Left, 783}};
    table.headerStyle = {PdfFont::Helvetica, 36, PdfColor::grey(1), PdfColor::grey(0.25f)};
    table.padding = 22;
    table.rows = {{"fila", "Balanceo"}};
    pdf.addTable(table, 30, 1400);
    Log::Capture log;
    run(pdf.addPicture("file://" + dir + "/package/jpgs/logo.jpg", 30, 1200));
    run(pdf.addPicture("file://" + dir + "/storage/foto.jpg", 300, 1200));
    // A missing picture must not stall the document: its routine still ends, and the error names
    // the address as it was asked for.
    run(pdf.addPicture("file://" + dir + "/storage/falta.jpg", 500, 1200));
    EXPECT_TRUE(log.contains("ERROR: picture skipped, not readable: file://" + dir + "/storage/falta.jpg"));
    pdf.addPage();
    pdf.addText("Segunda página", 50, 1700, PdfFont::Helvetica, 24, PdfColor::grey(0));

    const std::string file = dir + "/storage/cotizacion123456.pdf";
    ASSERT_TRUE(pdf.write(file));
    const std::string info = output("pdfinfo '" + file + "'");
    // The runs of spaces copy pdfinfo's column layout and are part of the match.
    EXPECT_NE(info.find("Page size:       1240 x 1754 pts"), std::string::npos) << info;
    EXPECT_NE(info.find("Title:           Rodavia"), std::string::npos) << info;
    EXPECT_NE(info.find("Author:          App"), std::string::npos) << info;
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;

    const std::string text = output("pdftotext -layout '" + file + "' -");
    // pdftotext gives UTF-8 again, so accents, the euro sign and the dash return as written, while
    // the won sign and the car stay "?".
    for (const char* expected : {"Cotización", "Guías de productos", "Características: € 10 — ñandú",
                                 "Precio ? 5 ?", "Válvulas", "Balanceo", "Segunda página"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;

    const std::string images = output("pdfimages -list '" + file + "'");
    EXPECT_NE(images.find("   120    60"), std::string::npos) << images;
    EXPECT_NE(images.find("    40    30"), std::string::npos) << images;
}

TEST_F(PdfWriterTest, AFileThatCannotBeWrittenIsReported) {
    PdfHaruWriter pdf("Rodavia", "App");
    pdf.addText("Cotización", 50, 1700, PdfFont::Helvetica, 20, PdfColor::grey(0));
    Log::Capture log;
    // /dev/null is not a folder, so a path below it cannot be created by any user, root included.
    EXPECT_FALSE(pdf.write("/dev/null/cotizacion.pdf"));
    EXPECT_TRUE(log.contains("ERROR: "));
}

TEST_F(PdfWriterTest, TableRowsAreTheFontSizePlusTwicePaddingHigh) {
    auto shared = std::make_shared<PdfRecording>();
    PdfRecorder pdf("Rodavia", "App", shared);
    PdfTable table;
    table.borderSize = 1;
    table.borderColor = PdfColor::grey(0);
    table.header = {
        {"", PdfAlign::Center, 325}, {"Treadwear:", PdfAlign::Center, 275}, {"B", PdfAlign::Right, 100}};
    table.headerStyle = {PdfFont::HelveticaBold, 26, PdfColor::grey(0.5f), PdfColor::grey(1)};
    table.rowStyle = {PdfFont::Helvetica, 22, PdfColor::grey(0.5f), PdfColor::grey(0.75f)};
    table.padding = 8;
    // The second row has one cell fewer than the header; its third column must still be filled and
    // bordered.
    table.rows = {{"", "740", "x"}, {"", "680"}};
    // Header 26 + 2 * 8 = 42, each row 22 + 2 * 8 = 38, so the table takes 118.
    EXPECT_EQ(pdf.addTable(table, 30, 1500), 42 + 38 + 38);

    const auto fills = shared->of(PdfCall::Kind::Fill);
    ASSERT_EQ(fills.size(), 9u);
    // The index is row * 3 + column with the header as row 0, and y is the cell's lower edge: 1500
    // - 42 = 1458, then 1420, then 1382. Index 8 is the cell the last row leaves out, at x = 30 +
    // 325 + 275 = 630.
    struct Cell {
        size_t index;
        float x, y, width, height;
    };
    for (auto c : {Cell{0, 30, 1458, 325, 42}, Cell{1, 355, 1458, 275, 42}, Cell{2, 630, 1458, 100, 42},
                   Cell{3, 30, 1420, 325, 38}, Cell{8, 630, 1382, 100, 38}}) {
        EXPECT_FLOAT_EQ(fills[c.index].x, c.x) << c.index;
        EXPECT_FLOAT_EQ(fills[c.index].y, c.y) << c.index;
        EXPECT_FLOAT_EQ(fills[c.index].width, c.width) << c.index;
        EXPECT_FLOAT_EQ(fills[c.index].height, c.height) << c.index;
    }
    EXPECT_EQ(fills[3].color, PdfColor::grey(0.75f));
    EXPECT_EQ(shared->of(PdfCall::Kind::Stroke).size(), 9u);

    const auto header = shared->texts("Treadwear:");
    ASSERT_EQ(header.size(), 1u);
    EXPECT_FLOAT_EQ(header[0].x, 355 + (275 - header[0].width) / 2); // centred in its column
    EXPECT_GT(header[0].y, 1458 + 8);                                // baseline above the padding
    EXPECT_LT(header[0].y, 1458 + 8 + 26 / 2);
    const auto right = shared->texts("x");
    ASSERT_EQ(right.size(), 1u);
    EXPECT_FLOAT_EQ(right[0].x + right[0].width, 730 - 8); // right-aligned inside the padding
    EXPECT_EQ(shared->texts("").size(), 0u);               // empty cells draw no text
}

TEST_F(PdfWriterTest, ParagraphLinesStandOneLineHeightApartBelowTheTop) {
    auto shared = std::make_shared<PdfRecording>();
    PdfRecorder pdf("Rodavia", "App", shared);
    const std::string list =
        "- Mayor agarre en piso mojado y seco para todo tipo de vehículo\n- Bajo ruido\n";
    const int height =
        pdf.addParagraph({list, 60, 865, PdfFont::Helvetica, 24, 400, 30, PdfAlign::Left, PdfColor{}});
    const auto lines = shared->of(PdfCall::Kind::Text);
    ASSERT_GE(lines.size(), 3u); // the first entry wraps at the width
    for (size_t i = 0; i < lines.size(); ++i) {
        // The first baseline is one line height below the top: 865 - 30 = 835, then 805, 775.
        EXPECT_FLOAT_EQ(lines[i].y, 865 - 30.0f * static_cast<float>(i + 1)) << i;
        EXPECT_FLOAT_EQ(lines[i].x, 60);
        EXPECT_LE(lines[i].width, 400) << lines[i].text;
    }
    // The list ends in a newline, which must not add an empty line to the count or the height.
    EXPECT_EQ(lines.back().text, "- Bajo ruido");
    EXPECT_EQ(height, 30 * static_cast<int>(lines.size()));
    // Measuring without drawing has to agree with what addParagraph returned, and empty text takes
    // no height, not one line.
    EXPECT_EQ(PdfWriter::paragraphHeight(list, PdfFont::Helvetica, 24, 400, 30), height);
    EXPECT_EQ(PdfWriter::paragraphHeight("", PdfFont::Helvetica, 24, 400, 30), 0);

    // Drops the list's lines so that the count below sees only the two cells.
    shared->calls.clear();
    pdf.addParagraph(
        {"V. Total", 1045, 1400, PdfFont::HelveticaBold, 20, 174, 30, PdfAlign::Center, PdfColor{}});
    pdf.addParagraph({"$1,500.00", 1045, 1400, PdfFont::Helvetica, 20, 174, 30, PdfAlign::Right, PdfColor{}});
    const auto texts = shared->of(PdfCall::Kind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_FLOAT_EQ(texts[0].x, 1045 + (174 - texts[0].width) / 2);
    EXPECT_FLOAT_EQ(texts[1].x + texts[1].width, 1045 + 174);
    EXPECT_FLOAT_EQ(texts[0].y, 1370);
}

TEST_F(PdfWriterTest, MeasuresWithHelveticasOwnMetrics) {
    // Helvetica: "H" is 722/1000 em wide, Helvetica-Bold "H" 722 too, "i" 222 and 278.
    EXPECT_FLOAT_EQ(PdfWriter::textWidth("H", PdfFont::Helvetica, 10), 7.22f);
    EXPECT_FLOAT_EQ(PdfWriter::textWidth("i", PdfFont::Helvetica, 10), 2.22f);
    EXPECT_FLOAT_EQ(PdfWriter::textWidth("i", PdfFont::HelveticaBold, 10), 2.78f);
    // "ó" is two bytes in UTF-8; equal widths show that it is measured as one character.
    EXPECT_FLOAT_EQ(PdfWriter::textWidth("ó", PdfFont::Helvetica, 10),
                    PdfWriter::textWidth("o", PdfFont::Helvetica, 10));
}

TEST_F(PdfWriterTest, PicturesArePlacedAtTheirPixelSizeAndUnreadableOnesSkipped) {
    auto shared = std::make_shared<PdfRecording>();
    PdfRecorder pdf("Rodavia", "App", shared);
    Texture png{"", 4, 4, Pixels(64, 255)};
    // PNG bytes under a .jpg name: the content decides whether a picture is drawn, not the
    // extension.
    ASSERT_TRUE(Files::writeBytes(dir + "/storage/dibujo.jpg", ImageDecoder::encodePng(png)));
    Log::Capture log;
    run(pdf.addPicture(dir + "/package/jpgs/logo.jpg", 30, 1664));
    run(pdf.addPicture("file://" + dir + "/storage/dibujo.jpg", 30, 100));
    run(pdf.addPicture("file://" + dir + "/package/jpgs/falta.jpg", 30, 100));
    const auto pictures = shared->of(PdfCall::Kind::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].text, dir + "/package/jpgs/logo.jpg");
    EXPECT_FLOAT_EQ(pictures[0].x, 30);
    EXPECT_FLOAT_EQ(pictures[0].y, 1664);
    EXPECT_FLOAT_EQ(pictures[0].width, 120);
    EXPECT_FLOAT_EQ(pictures[0].height, 60);
    EXPECT_TRUE(log.contains("ERROR: picture skipped, not a JPEG: file://" + dir + "/storage/dibujo.jpg"));
    EXPECT_TRUE(
        log.contains("ERROR: picture skipped, not readable: file://" + dir + "/package/jpgs/falta.jpg"));
    EXPECT_EQ(shared->of(PdfCall::Kind::Page).size(), 1u); // the first drawing added the page
}
} // namespace
