/*
 * These tests fix the byte format of an asset pack from both sides. One writes entries and reads
 * them back, one checks which names the writer refuses, and the others read bytes laid out by
 * hand, first intact and then damaged one place at a time. read returns either all entries or
 * nothing together with an error text, so a caller never has to deal with half a pack.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "runtime/assets/AssetPack.h"

using rt::AssetPack;
using rt::AssetPackWriter;

namespace {
// read takes shared, constant bytes. The tests pass this pointer as a temporary and look at the
// entries afterwards, so the entries must stay readable without the caller holding on to the file.
std::shared_ptr<const std::vector<std::uint8_t>> share(std::vector<std::uint8_t> v) {
    return std::make_shared<const std::vector<std::uint8_t>>(std::move(v));
}
// The braces choose the vector's iterator-pair constructor, as iterators cannot convert to byte
// values.
std::vector<std::uint8_t> bytes(std::string_view s) { return {s.begin(), s.end()}; }
}  // namespace

TEST(AssetPack, RoundTripKeepsOrderKindsAndBytes) {
    AssetPackWriter w;
    ASSERT_TRUE(w.add(AssetPack::Kind::Texture, "img_hero", bytes("PNGDATA")));
    // Covers two edge cases at once: a name outside ASCII and an entry without data.
    ASSERT_TRUE(w.add(AssetPack::Kind::Sound, "bgm_登录", bytes("")));
    ASSERT_TRUE(w.add(AssetPack::Kind::Bytes, "raw", bytes("x")));
    std::string error;
    auto entries = AssetPack::read(share(w.finish()), error);
    ASSERT_TRUE(entries) << error;
    ASSERT_EQ(entries->size(), 3u);
    EXPECT_EQ((*entries)[0].name, "img_hero");
    EXPECT_EQ((*entries)[0].kind, AssetPack::Kind::Texture);
    auto s = (*entries)[0].bytes.span();
    EXPECT_EQ(std::string(s.begin(), s.end()), "PNGDATA");
    EXPECT_EQ((*entries)[1].name, "bgm_登录");
    EXPECT_TRUE((*entries)[1].bytes.empty());
    EXPECT_EQ((*entries)[2].kind, AssetPack::Kind::Bytes);
}

TEST(AssetPack, WriterRefusesNamesThatCannotBeAssetNames) {
    AssetPackWriter w;
    EXPECT_FALSE(w.add(AssetPack::Kind::Texture, "", bytes("a")));
    EXPECT_FALSE(w.add(AssetPack::Kind::Texture, "a/b", bytes("a")));
    EXPECT_FALSE(w.add(AssetPack::Kind::Texture, std::string(256, 'a'), bytes("a")));
    // A refused add must leave nothing behind, or a later finish would write a broken entry.
    EXPECT_EQ(w.size(), 0u);
}

// Hand-written bytes, so a fault shared by writer and reader shows.
namespace {
// One entry, its digest worked out apart from the writer (sha256sum of the entry's bytes).
std::vector<std::uint8_t> handWritten() {
    // Integers are little-endian. The header holds the four letters, version 2, zero flags and a
    // count of 1. The digest follows, then the entry: kind 2, name length 2, the name "s1", data
    // length 3 and the data.
    return {'K',  'P',  'A',  'K',  2,    0,    0,    0,    1,    0,    0,    0,  // header, one entry
            0x1a, 0xbf, 0x22, 0x5f, 0xc8, 0x03, 0x84, 0x68, 0x8a, 0xa8, 0x92, 0xb6, 0x83, 0x7b, 0xf0, 0xfe,
            0xfe, 0x98, 0x05, 0x9d, 0x58, 0x7a, 0xd5, 0x12, 0x70, 0xc5, 0x67, 0xa7, 0xc9, 0xe1, 0x9a, 0x79,
            2,    2,    0,    's',  '1',  3,    0,    0,    0,    'a',  'b',  'c'};
}
}  // namespace

TEST(AssetPack, ReadsHandWrittenBytes) {
    std::vector<std::uint8_t> file = handWritten();
    std::string error;
    auto entries = AssetPack::read(share(file), error);
    ASSERT_TRUE(entries) << error;
    ASSERT_EQ(entries->size(), 1u);
    EXPECT_EQ((*entries)[0].kind, AssetPack::Kind::Sound);
    EXPECT_EQ((*entries)[0].name, "s1");
    EXPECT_EQ((*entries)[0].bytes.size(), 3u);
}

TEST(AssetPack, DamagedFilesAreRefusedWhole) {
    const std::vector<std::uint8_t> good = handWritten();
    // 12 header bytes and 32 digest bytes put the entry at 44. Inside it the kind is at e, the
    // name length at e + 1, the name at e + 3, the data length at e + 5 and the data at e + 9.
    constexpr std::size_t e = 12 + 32;  // where the entry begins
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // Changes one byte in a fresh copy, so no case carries the damage of another.
    auto with = [&](std::size_t at, std::uint8_t v) {
        auto b = good;
        b[at] = v;
        return b;
    };
    // Each size is tried slightly and hugely wrong. A data length of 4 runs one byte past the end,
    // while 0xff in its top byte gives more than four thousand million, which would wrap a
    // careless 32-bit sum.
    std::vector<Case> cases = {
        {"empty", {}},
        {"bad magic", with(0, 'X')},
        {"other version", with(4, 1)},
        {"unknown flags", with(6, 1)},
        {"count beyond the file", with(8, 0xff)},
        {"huge count", [&] { auto b = good; b[11] = 0xff; return b; }()},
        {"unknown kind", with(e, 9)},
        {"name longer than the file", with(e + 1, 0xff)},
        {"data longer than the file", with(e + 5, 4)},
        {"huge data length", with(e + 8, 0xff)},
        {"trailing bytes", [&] { auto b = good; b.push_back(0); return b; }()},
        {"truncated", std::vector<std::uint8_t>(good.begin(), good.end() - 1)},
        {"name with a slash", with(e + 3, '/')},
        {"a data byte changed", with(e + 9, 'x')},
        {"a digest byte changed", with(12, 0)},
    };
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(AssetPack::read(share(c.bytes), error)) << c.what;
        // A refusal must also say why, since the missing result alone tells the caller nothing.
        EXPECT_FALSE(error.empty()) << c.what;
    }
}
