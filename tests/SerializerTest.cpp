/*
 * Writes values to a fresh temporary folder through Serializer and reads them back, first untyped,
 * then with the typed readers that tell a missing file from a damaged one. Further tests corrupt
 * encoded bytes one spot at a time and expect decode to give nothing, and a read of such a file to
 * report damage.
 */
#include "platform/core/Serializer.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
class SerializerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X characters in place, so the pattern has to be a writable array,
        // copied to dir only once the folder exists.
        char pattern[] = "/tmp/rodavia-serializer-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string dir;
};

using List = std::vector<std::string>;
using Bytes = std::vector<std::uint8_t>;

TEST_F(SerializerTest, EveryValueReadsBackAsWritten) {
    using namespace std::string_literals;
    // The s suffix keeps the embedded NUL, giving 10 characters where a plain literal would stop
    // at 3. A list of 300 needs a count wider than one byte.
    const std::vector<SerializedValue> values = {true,
                                                 false,
                                                 ""s,
                                                 "peru;Ana Pérez;0;ana@example.org"s,
                                                 "12_13_18_16_19_19_16"s,
                                                 "nul\0inside"s,
                                                 List{},
                                                 List{"205_55_16_91V_XL_205/55R16_118.40", "", "ñandú €"},
                                                 List(300, "x")};
    for (const auto& value : values) {
        // One path serves each value in turn, so a write must fully replace a longer predecessor:
        // the empty list follows a 10-character text.
        const std::string path = dir + "/value.gd";
        ASSERT_TRUE(Serializer::write(path, value));
        const auto read = Serializer::read(path);
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(read.value, value) << value.index();
    }
}

TEST_F(SerializerTest, TypedReadsTellMissingDamagedAndOk) {
    ASSERT_TRUE(Serializer::write(dir + "/userLogin.gd", true));
    ASSERT_TRUE(Serializer::write(dir + "/userDatos.gd", std::string("peru;Ana;0;a@b.c")));
    ASSERT_TRUE(Serializer::write(dir + "/listaCompras.gd", List{"a", "a"}));

    EXPECT_EQ(Serializer::readBool(dir + "/userLogin.gd").value, true);
    EXPECT_EQ(Serializer::readText(dir + "/userDatos.gd").value, "peru;Ana;0;a@b.c");
    EXPECT_EQ(Serializer::readList(dir + "/listaCompras.gd").value, (List{"a", "a"}));

    EXPECT_EQ(Serializer::readBool(dir + "/nothing.gd").status, ReadStatus::missing);
    Log::Capture log;
    // The file itself is intact but holds a boolean; a type other than the one asked for counts as
    // damaged.
    EXPECT_EQ(Serializer::readText(dir + "/userLogin.gd").status, ReadStatus::damaged);
    EXPECT_EQ(Serializer::readList(dir + "/userDatos.gd").status, ReadStatus::damaged);
    EXPECT_EQ(Serializer::readBool(dir + "/listaCompras.gd").status, ReadStatus::damaged);
    EXPECT_TRUE(log.contains("damaged file " + dir + "/userLogin.gd"));
}

TEST_F(SerializerTest, DamagedBytesAreReportedNeverTrusted) {
    const Bytes list = Serializer::encode(List{"ab", "c"});
    const Bytes text = Serializer::encode(std::string("abc"));
    auto changed = [](Bytes bytes, size_t at, std::uint8_t value) {
        bytes[at] = value;
        return bytes;
    };
    auto appended = [](Bytes bytes, std::uint8_t value) {
        bytes.push_back(value);
        return bytes;
    };
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // Offsets follow the encoded layout: magic from 0, version at 4, type tag at 5, payload from
    // 6. The text abc has length 3, so 200 claims more than is there.
    const std::vector<Case> cases = {
        {"empty file", {}},
        {"wrong magic", changed(text, 0, 'X')},
        {"wrong version", changed(text, 4, 2)},
        {"unknown type tag", changed(text, 5, 'Q')},
        {"boolean byte other than 0 or 1", changed(Serializer::encode(true), 6, 2)},
        {"text length past the end", changed(text, 6, 200)},
        {"list count past the end", changed(list, 9, 0xff)},
        {"trailing bytes", appended(list, 0)},
        {"text instead of magic", Bytes{'t', 'r', 'u', 'e'}},
    };
    for (const auto& [what, bytes] : cases)
        EXPECT_EQ(Serializer::decode(bytes), std::nullopt) << what;
    // Stops one short of the full size, because the complete encoding is the one prefix that must
    // decode.
    for (size_t size = 0; size < list.size(); ++size)
        EXPECT_EQ(Serializer::decode(std::span(list).first(size)), std::nullopt) << "truncated to " << size;

    ASSERT_TRUE(Files::writeBytes(dir + "/listaCompras.gd", appended(list, 7)));
    Log::Capture log;
    EXPECT_EQ(Serializer::read(dir + "/listaCompras.gd").status, ReadStatus::damaged);
}

TEST_F(SerializerTest, ALiteralTextIsStoredAsText) {
    // A string literal must not turn into the boolean alternative of the value.
    const SerializedValue value = "peru";
    // A pointer converts to bool by a built-in conversion, which overload resolution ranks above
    // the user-defined one to std::string.
    EXPECT_TRUE(std::holds_alternative<std::string>(value));
}
} // namespace
