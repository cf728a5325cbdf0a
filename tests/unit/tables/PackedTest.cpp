/*
 * Checks that tables parsed from CSV text survive writeByteArray and readByteArray cell for cell,
 * and that a packed file which cannot be read leaves the manager's tables as they were. The
 * round-trip tests parse a text into one CsvManager, pack it, read the bytes into a second one and
 * compare the two stores. Inputs that CSV text cannot give are written as AMF3 by hand and
 * compressed before being read. The texts built here carry two leading lines, then the line of
 * field names, then the rows.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/manager/CsvManager.h"
#include "game/model/csvData/Guide.h"
#include "game/model/csvData/Hero.h"
#include "game/model/csvData/Levelup.h"
#include "runtime/archive/Amf3Writer.h"
#include "runtime/archive/Lzma.h"
#include "support/LogCapture.h"
#include "unit/tables/DevData.h"

using game::CsvManager;
using game::CsvValue;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Every table of `a` is in `b` with the same rows, cell for cell, and nothing else is.
void expectSameStore(const CsvManager& a, const CsvManager& b) {
    // Equal key lists come first, so that each key taken from `a` below also has a table in `b`. A
    // failed ASSERT leaves only this helper; the calling test goes on with its next statement.
    ASSERT_EQ(a.tableKeys(), b.tableKeys());
    for (auto key : a.tableKeys()) {
        const auto* ta = a.table(key);
        const auto* tb = b.table(key);
        ASSERT_EQ(ta->size(), tb->size()) << key;
        const std::size_t n = ta->info().fields.size();
        for (std::size_t r = 0; r < ta->size(); ++r)
            for (std::size_t c = 0; c < n; ++c)
                ASSERT_EQ(ta->cells(r)[c], tb->cells(r)[c])
                    << key << " row " << r << " field " << ta->info().fields[c].name;
    }
}

TEST(PackedTables, DevelopmentSetRoundTrips) {
    CsvManager texts;
    devdata::loadTexts(texts);
    // Guards against comparing two empty stores, which would pass. The number has to move when a
    // development table is added or dropped.
    ASSERT_EQ(texts.tableKeys().size(), 43u);
    CsvManager packed;
    ASSERT_TRUE(packed.readByteArray(texts.writeByteArray()));
    expectSameStore(texts, packed);
}

// AMF3 integers hold 29 bits, -268435456 to 268435455. The second row uses the first value beyond
// each end and the first row the limits of a 32-bit int, so all four have to travel in another
// form and still come back as exact ints.
TEST(PackedTables, EdgeValuesRoundTrip) {
    CsvManager texts;
    texts.analysisCsv("Guide",
                      "c\r\nt\r\nID,NextID,Message,Condition,Goto\r\n"
                      "1,2147483647,0,,-2147483648\r\n"
                      "2,268435456,\"a,b\",Level:3,-268435457\r\n");
    const auto* rows = texts.getTargetArr<game::Guide>();
    ASSERT_NE(rows, nullptr);
    // In a text column the cell 0 reads as none while an empty cell reads as an empty text. The
    // two have to stay distinct through packing, which is checked again on the unpacked row.
    ASSERT_TRUE((*rows)[0].GetValue(game::Guide::ID_Message).isNone());
    ASSERT_EQ((*rows)[0].GetValue(game::Guide::ID_Condition), CsvValue(""));

    CsvManager packed;
    ASSERT_TRUE(packed.readByteArray(texts.writeByteArray()));
    expectSameStore(texts, packed);
    const auto& back = *packed.getTargetArr<game::Guide>();
    EXPECT_EQ(back[0].NextID(), 2147483647);
    EXPECT_TRUE(back[0].GetValue(game::Guide::ID_Message).isNone());
    EXPECT_EQ(back[0].GetValue(game::Guide::ID_Condition), CsvValue(""));
}

// Integers whose encoding takes one to four bytes, negatives, texts with one- to three-byte
// headers and references to more than 64 earlier texts: each also in the last row, where
// the packed object ends a byte after the last cell.
TEST(PackedTables, EveryEncodedLengthRoundTripsMidStreamAndAtTheEnd) {
    // The positive values sit on both sides of each length step: 127 takes one byte and 128 two,
    // 16383 two and 16384 three, 2097151 three and 2097152 four. Negative integers take four
    // bytes.
    const std::int32_t ints[] = {0, 1, 63, 64, 127, 128, 16383, 16384, 2097151, 2097152, 268435455,
                                 -1, -128, -268435456};
    // A text header stores length * 2 + 1: 63 gives 127 and fits one byte, 64 gives 129 and needs
    // two, 8200 gives 16401 and needs three.
    const std::string texts[] = {"", "x", std::string(63, 'a'), std::string(64, 'b'), std::string(8200, 'c')};
    std::string csv = "c\r\nt\r\nID,NextID,Message,Condition,Goto\r\n";
    int id = 1;
    // Goto gets the negated number, so n = -268435456 also puts 268435456, one above the largest
    // AMF3 integer, in the last column. `id` ends one above the number of rows.
    auto row = [&](std::int32_t n, const std::string& message, const std::string& condition) {
        csv += std::to_string(id++) + "," + std::to_string(n) + ",\"" + message + "\",\"" + condition + "\"," +
               std::to_string(-n) + "\r\n";
    };
    // Message brings in 70 different texts, while Condition repeats one already seen, as k / 2 is
    // at most k. With m0 to m68 before it, m69 is a text whose reference index no longer fits a
    // one-byte header.
    for (int k = 0; k < 70; ++k) row(k, "m" + std::to_string(k), "m" + std::to_string(k / 2));
    for (std::int32_t n : ints)
        for (const std::string& t : texts) row(n, t, "m" + std::to_string(n & 63));
    // The mask yields 0 to 3 for negative numbers too, so the index stays inside the array; -1
    // picks the 64-character text. The last number picks the empty text, and the final row ends
    // with 268435456.
    for (std::int32_t n : ints) row(n, "m69", texts[std::size_t(n & 3)]);
    CsvManager text;
    text.analysisCsv("Guide", csv);
    // There are 70 + 14 * 5 + 14 = 154 rows. Rows lost while parsing would be missing from both
    // stores, and the comparison below could not notice them.
    ASSERT_EQ(text.getTargetArr<game::Guide>()->size(), std::size_t(id - 1));

    CsvManager packed;
    ASSERT_TRUE(packed.readByteArray(text.writeByteArray()));
    expectSameStore(text, packed);
    const auto& last = packed.getTargetArr<game::Guide>()->back();
    EXPECT_EQ(last.NextID(), -268435456);
    EXPECT_EQ(last.Goto(), 268435456);
}

// Reading a packed set replaces the whole store instead of merging into it: Hero was loaded
// before, is not in the packed bytes, and is gone afterwards.
TEST(PackedTables, ReplacesEveryTable) {
    CsvManager source;
    source.analysisCsv("Levelup", "c\r\nt\r\nLv,ExpReq\r\n1,100\r\n");
    CsvManager csv;
    csv.analysisCsv("Hero", "c\r\nt\r\nHeroID\r\n9001\r\n");
    ASSERT_TRUE(csv.readByteArray(source.writeByteArray()));
    EXPECT_EQ(csv.getTargetArr<game::Hero>(), nullptr);
    ASSERT_NE(csv.getTargetArr<game::Levelup>(), nullptr);
    // A text for a table the packed file lacks may load afterwards.
    csv.analysisCsv("Hero", "c\r\nt\r\nHeroID\r\n9001\r\n");
    EXPECT_NE(csv.getTargetArr<game::Hero>(), nullptr);
}

// ---- bad packed files ----

Bytes pack(const Bytes& amf3) { return rt::Lzma::compressAlone(amf3); }

// {"[class Levelup]": [ qorpa.levelup{Lv: <value>} ]} with the row value written by `row`.
template <class F>
Bytes levelupObject(std::string_view alias, std::string_view field, F&& row) {
    // The array has a fixed length of one and the sealed object one named member, so `row` must
    // write exactly one value. The single end call closes the dynamic root, the only part without
    // a length known in advance.
    rt::Amf3Writer w;
    w.beginDynamicObject();
    w.writeMemberName("[class Levelup]");
    w.beginArray(1);
    std::string_view names[] = {field};
    w.beginSealedObject(w.defineTraits(alias, names));
    row(w);
    w.endDynamicObject();
    return w.take();
}

// Blanks may stand between bytes but not inside one, since each step takes two characters as one
// hex number.
Bytes hex(const char* h) {
    Bytes out;
    for (const char* p = h; *p;) {
        if (*p == ' ') {
            ++p;
            continue;
        }
        out.push_back(std::uint8_t(std::stoi(std::string(p, 2), nullptr, 16)));
        p += 2;
    }
    return out;
}

// Each case is read by a manager that already holds one Hero row. The read must return false, log
// once under "Csv" and leave Hero as the sole table.
TEST(PackedTables, BadFilesFailAndKeepTheTables) {
    CsvManager dev;
    devdata::loadTexts(dev);
    const Bytes good = dev.writeByteArray();
    Bytes corrupt = good;
    // Starting at byte 20 keeps the 13-byte header of the .lzma format intact, so the damage lies
    // in the compressed data. XOR with a non-zero value changes each byte it touches.
    for (std::size_t i = 20; i < corrupt.size(); i += 97) corrupt[i] ^= 0x5A;

    struct Case {
        const char* name;
        Bytes bytes;
        // Handed to setPackedSizeLimit. The "oversized" case uses the unchanged good bytes, so the
        // limit of 4096 alone makes it fail.
        std::size_t limit;
    };
    // The cases built by levelupObject differ from a valid one-row Levelup table in one point
    // each: the alias, the field name or the value. 4294967296.0 is 2 to the power of 32, a whole
    // number, so it is refused for its size and not for a fraction like 1.5.
    const Case cases[] = {
        {"truncated", Bytes(good.begin(), good.begin() + good.size() / 2), rt::Lzma::kDefaultMaxOutput},
        {"corrupt", corrupt, rt::Lzma::kDefaultMaxOutput},
        {"oversized", good, 4096},
        {"not a packed file", Bytes{1, 2, 3}, rt::Lzma::kDefaultMaxOutput},
        // {"[class Levelup]": <object reference 5>}
        {"reference out of range", pack(hex("0A 0B 01 1F 5B 63 6C 61 73 73 20 4C 65 76 65 6C 75 70 5D 09 0A 01")),
         rt::Lzma::kDefaultMaxOutput},
        {"unknown class alias",
         pack(levelupObject("qorpa.nosuch", "Lv", [](rt::Amf3Writer& w) { w.writeInteger(1); })),
         rt::Lzma::kDefaultMaxOutput},
        {"row of another table",
         pack(levelupObject("qorpa.hero", "Lv", [](rt::Amf3Writer& w) { w.writeInteger(1); })),
         rt::Lzma::kDefaultMaxOutput},
        {"text in an int field",
         pack(levelupObject("qorpa.levelup", "Lv", [](rt::Amf3Writer& w) { w.writeString("abc"); })),
         rt::Lzma::kDefaultMaxOutput},
        {"fraction in an int field",
         pack(levelupObject("qorpa.levelup", "Lv", [](rt::Amf3Writer& w) { w.writeDouble(1.5); })),
         rt::Lzma::kDefaultMaxOutput},
        {"int beyond 32 bits",
         pack(levelupObject("qorpa.levelup", "Lv", [](rt::Amf3Writer& w) { w.writeDouble(4294967296.0); })),
         rt::Lzma::kDefaultMaxOutput},
        {"unknown field", pack(levelupObject("qorpa.levelup", "Nope", [](rt::Amf3Writer& w) { w.writeInteger(1); })),
         rt::Lzma::kDefaultMaxOutput},
        {"root not an object", pack(hex("04 01")), rt::Lzma::kDefaultMaxOutput},
    };
    for (const Case& c : cases) {
        CsvManager csv;
        csv.analysisCsv("Hero", "c\r\nt\r\nHeroID\r\n9001\r\n");
        csv.setPackedSizeLimit(c.limit);
        // Created after the Hero text has loaded, so only lines logged by the packed read are
        // counted.
        testsupport::LogCapture logs;
        EXPECT_FALSE(csv.readByteArray(c.bytes)) << c.name;
        EXPECT_EQ(logs.count("Csv"), 1u) << c.name;
        ASSERT_NE(csv.getTargetArr<game::Hero>(), nullptr) << c.name;
        EXPECT_EQ(csv.tableKeys().size(), 1u) << c.name;
    }
}

// Values follow the order of the names in the traits: the double 7.0 goes to ID and the null to
// Message. A double is accepted for an int field when it is whole, and null in a text field reads
// back as none.
TEST(PackedTables, TextFieldTakesNullAndIntFieldTakesWholeDouble) {
    rt::Amf3Writer w;
    w.beginDynamicObject();
    w.writeMemberName("[class Guide]");
    w.beginArray(1);
    std::string_view names[] = {"ID", "Message"};
    w.beginSealedObject(w.defineTraits("qorpa.guide", names));
    w.writeDouble(7.0);
    w.writeNull();
    w.endDynamicObject();
    CsvManager csv;
    ASSERT_TRUE(csv.readByteArray(pack(w.bytes())));
    const auto& g = csv.getTargetArr<game::Guide>()->front();
    EXPECT_EQ(g.ID(), 7);
    EXPECT_TRUE(g.GetValue(game::Guide::ID_Message).isNone());
    EXPECT_EQ(g.NextID(), 0);  // members not written keep their defaults
}

}  // namespace
