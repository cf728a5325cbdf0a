/*
 * Checks the reading and writing of AMF3 data and of LZMA streams against bytes spelled out in
 * hex. One AMF3 reader builds a whole document tree and the other hands out one value at a time,
 * leaving the caller to follow the nesting; both are given the same sample and largely the same
 * malformed inputs. The writer is compared byte for byte with known encodings. The LZMA tests pack
 * data, edit the size field in the header and unpack again. On malformed input the readers must
 * return failure together with an error text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/archive/Amf3Document.h"
#include "runtime/archive/Amf3Reader.h"
#include "runtime/archive/Amf3Writer.h"
#include "runtime/archive/Lzma.h"

using Doc = rt::Amf3Document;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Turns pairs of hex digits into bytes and skips spaces, so groups may be set apart freely: "04
// 7F" gives 4 and 127. A single digit left at the end is dropped, and a pair that does not start
// with a hex digit makes stoi throw.
Bytes hex(const std::string& h) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < h.size();) {
        if (h[i] == ' ') {
            ++i;
            continue;
        }
        out.push_back(std::uint8_t(std::stoi(h.substr(i, 2), nullptr, 16)));
        i += 2;
    }
    return out;
}

TEST(Amf3Read, Integers) {
    struct Case {
        const char* bytes;
        std::int32_t value;
    };
    // Integers use 7 bits per byte with the high bit meaning that more follows, except that a
    // fourth byte gives all 8, making 29 bits. 81 00 is 1 x 128 + 0 = 128. C0 80 80 00 sets just
    // the top bit, worth 2^28, and as the sign it makes the value 2^28 - 2^29 = -268435456.
    for (const Case& c : {Case{"04 00", 0}, Case{"04 7F", 127}, Case{"04 81 00", 128}, Case{"04 FF FF FF FF", -1},
                          Case{"04 BF FF FF FF", 268435455}, Case{"04 C0 80 80 00", -268435456}}) {
        Doc d;
        std::string err;
        ASSERT_TRUE(d.parse(hex(c.bytes), err)) << c.bytes << err;
        EXPECT_EQ(d.type(d.root()), Doc::Type::Integer);
        EXPECT_EQ(d.integer(d.root()), c.value) << c.bytes;
    }
}

TEST(Amf3Read, DoublesAreBigEndian) {
    Doc d;
    std::string err;
    ASSERT_TRUE(d.parse(hex("05 41 DF FF FF FF C0 00 00"), err));
    EXPECT_EQ(d.type(d.root()), Doc::Type::Double);
    EXPECT_EQ(d.number(d.root()), 2147483647.0);
}

TEST(Amf3Read, StringReferencesAndTraitReferences) {
    Doc d;
    std::string err;
    // [ "a", <string ref 0>, a.b{x:1}, <traits ref 0>{x:2}, <object ref 1> ]
    ASSERT_TRUE(d.parse(hex("09 0B 01  06 03 61  06 00  0A 13 07 61 2E 62 03 78 04 01  0A 01 04 02  0A 02"), err)) << err;
    auto e = d.elements(d.root());
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(d.text(e[0]), "a");
    EXPECT_EQ(d.text(e[1]), "a");
    EXPECT_EQ(d.text(e[2]), "a.b");
    EXPECT_EQ(d.text(e[3]), "a.b");
    ASSERT_EQ(d.members(e[3]).size(), 1u);
    EXPECT_EQ(d.name(d.members(e[3])[0]), "x");
    EXPECT_EQ(d.integer(d.members(e[3])[0].value), 2);
    EXPECT_EQ(e[4], e[2]);  // the reference resolves to the very object
}

TEST(Amf3Read, DynamicObjectMembers) {
    Doc d;
    std::string err;
    // 0B marks inline traits that are dynamic and have no sealed members. The following 01 is an
    // empty class name, and the last 01 is the empty key that ends the members.
    ASSERT_TRUE(d.parse(hex("0A 0B 01  03 6B 06 03 76  01"), err)) << err;  // {k:"v"}
    ASSERT_EQ(d.members(d.root()).size(), 1u);
    EXPECT_EQ(d.name(d.members(d.root())[0]), "k");
    EXPECT_EQ(d.text(d.members(d.root())[0].value), "v");
    EXPECT_EQ(d.text(d.root()), "");
}

TEST(Amf3Read, BadInputFailsCleanly) {
    struct Case {
        const char* name;
        Bytes bytes;
    };
    Bytes deep;
    // Each round opens an array without keys that holds one element. The null pushed afterwards
    // completes the innermost array, so the nesting depth is the sole fault of this input.
    for (int i = 0; i < 200; ++i) deep.insert(deep.end(), {0x09, 0x03, 0x01});
    deep.push_back(0x01);
    // Counts are claims to be checked against the bytes that remain: FF FF FF FF after the array
    // marker announces 268,435,455 elements with none following, and 21 announces a string of 16
    // bytes with one present.
    const Case cases[] = {
        {"empty", {}},
        {"object reference out of range", hex("09 03 01 09 02")},
        {"string reference out of range", hex("06 02")},
        {"traits reference out of range", hex("0A 05")},
        {"string longer than the input", hex("06 21 61")},
        {"dense count beyond the input", hex("09 FF FF FF FF")},
        {"sealed count beyond the input", hex("0A FF FF FF F3 01")},
        {"truncated u29", hex("04 FF FF")},
        {"truncated double", hex("05 00 00")},
        {"xml", hex("07 01")},
        {"externalizable", hex("0A 07 03 61")},
        {"vector marker", hex("0D 01 00")},
        {"trailing bytes", hex("01 01")},
        {"too deep", deep},
    };
    for (const Case& c : cases) {
        Doc d;
        std::string err;
        EXPECT_FALSE(d.parse(c.bytes, err)) << c.name;
        EXPECT_FALSE(err.empty()) << c.name;
    }
}

// Reads one whole value through the pull reader, as a consumer would; false on any fault.
bool pullAll(rt::Amf3Reader& r, int depth = 0) {
    using K = rt::Amf3Reader::Kind;
    // Bounds the recursion for deeply nested input. This stop is the helper's own and puts no
    // error text into the reader.
    if (depth > 64) return false;
    rt::Amf3Reader::Value v;
    if (!r.next(v)) return false;
    std::string_view key;
    if (v.kind == K::Array) {
        // Keyed entries come first and end at an empty key; the dense elements follow. The reader
        // has a single position in the input, so this order cannot be changed, and the keys must
        // be read even when there are none.
        for (;;) {
            if (!r.nextKey(key)) return false;
            if (key.empty()) break;
            if (!pullAll(r, depth + 1)) return false;
        }
        for (std::uint32_t i = 0; i < v.count; ++i)
            if (!pullAll(r, depth + 1)) return false;
    } else if (v.kind == K::Object) {
        const auto count = v.count;
        const bool dynamic = v.dynamic;
        // Sealed members come as bare values, since their names are in the traits. Named members
        // follow up to an empty key, and only when the traits are dynamic.
        for (std::uint32_t i = 0; i < count; ++i)
            if (!pullAll(r, depth + 1)) return false;
        while (dynamic) {
            if (!r.nextKey(key)) return false;
            if (key.empty()) break;
            if (!pullAll(r, depth + 1)) return false;
        }
    }
    // Scalars and references need no further step because next has already taken them whole. Bytes
    // after the value are not looked at.
    return true;
}

TEST(Amf3Pull, ReadsWhatTheTreeReads) {
    Bytes b = hex("09 0B 01  06 03 61  06 00  0A 13 07 61 2E 62 03 78 04 01  0A 01 04 02  0A 02");
    rt::Amf3Reader r(b);
    rt::Amf3Reader::Value v;
    ASSERT_TRUE(r.next(v));
    EXPECT_EQ(v.kind, rt::Amf3Reader::Kind::Array);
    EXPECT_EQ(v.count, 5u);
    std::string_view key;
    // The empty key must be fetched before the first element, even though this array has no keyed
    // entries.
    ASSERT_TRUE(r.nextKey(key));
    EXPECT_TRUE(key.empty());
    ASSERT_TRUE(r.next(v));
    EXPECT_EQ(v.text, "a");
    ASSERT_TRUE(r.next(v));
    EXPECT_EQ(v.text, "a");  // string reference
    ASSERT_TRUE(r.next(v));
    EXPECT_EQ(v.kind, rt::Amf3Reader::Kind::Object);
    EXPECT_EQ(v.text, "a.b");
    EXPECT_EQ(r.sealedName(v.traits, 0), "x");
    ASSERT_TRUE(r.next(v));
    EXPECT_EQ(v.integer, 1);
    ASSERT_TRUE(r.next(v));
    EXPECT_EQ(v.text, "a.b");  // traits reference
    ASSERT_TRUE(r.next(v));
    EXPECT_EQ(v.integer, 2);
    ASSERT_TRUE(r.next(v));
    // Unlike the tree, the pull reader does not resolve an object reference. It reports the index
    // and leaves it to the caller to remember the objects seen so far.
    EXPECT_EQ(v.kind, rt::Amf3Reader::Kind::Reference);
    EXPECT_EQ(v.reference, 1u);
    EXPECT_TRUE(r.atEnd());
}

TEST(Amf3Pull, BadInputFailsCleanly) {
    // Trailing bytes and deep nesting are left out of this list because pullAll accepts the former
    // and stops at the latter without a reader error.
    const char* cases[] = {"",           "09 03 01 09 02", "06 02",          "0A 05",       "06 21 61",
                           "09 FF FF FF FF", "0A FF FF FF F3 01", "04 FF FF", "05 00 00",   "07 01",
                           "0A 07 03 61", "0D 01 00"};
    for (const char* c : cases) {
        Bytes b = hex(c);
        rt::Amf3Reader r(b);
        EXPECT_FALSE(pullAll(r)) << c;
        EXPECT_FALSE(r.error().empty()) << c;
    }
}

TEST(Amf3Write, GoldenBytes) {
    struct Case {
        std::int32_t value;
        const char* bytes;
    };
    // Integers from -2^28 to 2^28 - 1 are written compactly. One step beyond at either end,
    // 268435456 or -268435457, changes to the 8-byte double form.
    for (const Case& c : {Case{0, "04 00"}, Case{-1, "04 FF FF FF FF"}, Case{268435455, "04 BF FF FF FF"},
                          Case{268435456, "05 41 B0 00 00 00 00 00 00"}, Case{2147483647, "05 41 DF FF FF FF C0 00 00"},
                          Case{-268435457, "05 C1 B0 00 00 01 00 00 00"}}) {
        rt::Amf3Writer w;
        w.writeInteger(c.value);
        EXPECT_EQ(w.bytes(), hex(c.bytes)) << c.value;
    }
    rt::Amf3Writer w;
    w.beginArray(3);
    std::string_view names[] = {"x"};
    // The traits appear in the output inside the first object that uses them; the second object
    // refers back with 01. The class name and the member name take string indexes 0 and 1, so the
    // repeated "a" is index 2 and is written as 04.
    auto t = w.defineTraits("a.b", names);
    w.beginSealedObject(t);
    w.writeString("a");
    w.beginSealedObject(t);
    w.writeString("a");
    w.writeNull();
    EXPECT_EQ(w.bytes(), hex("09 07 01  0A 13 07 61 2E 62 03 78 06 03 61  0A 01 06 04  01"));
}

TEST(Lzma, RoundTripAndLimits) {
    Bytes zeros(10000, 0);
    Bytes packed = rt::Lzma::compressAlone(zeros);
    std::string err;
    auto back = rt::Lzma::decompressAlone(packed, err);
    ASSERT_TRUE(back) << err;
    EXPECT_EQ(*back, zeros);

    // The limit is inclusive: 10,000 bytes pass at 10,000 and fail at 9,999.
    EXPECT_TRUE(rt::Lzma::decompressAlone(packed, err, 10000));
    EXPECT_FALSE(rt::Lzma::decompressAlone(packed, err, 9999));
    EXPECT_NE(err.find("limit"), std::string::npos);
}

TEST(Lzma, StreamsDeclareTheirSizeAndUndeclaredOnesStillRead) {
    Bytes data(70000);
    // The pattern runs through 251 different values before it repeats, so misplaced output would
    // show, as it would not with a constant fill.
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 7 % 251);
    Bytes packed = rt::Lzma::compressAlone(data);
    ASSERT_GE(packed.size(), 13u);
    // The 13-byte header is one byte of properties, four of dictionary size and eight of unpacked
    // size, lowest byte first: 0x70 + 0x11 x 256 + 0x01 x 65536 = 70,000.
    EXPECT_EQ(Bytes(packed.begin() + 5, packed.begin() + 13), hex("70 11 01 00 00 00 00 00"));  // 70,000
    Bytes undeclared = packed;
    // Eight bytes of FF mean that the size is unknown, so the decoder has to find the end without
    // a declared length.
    for (int i = 5; i < 13; ++i) undeclared[static_cast<std::size_t>(i)] = 0xFF;
    for (const Bytes* bytes : {&packed, &undeclared}) {
        std::string err;
        auto back = rt::Lzma::decompressAlone(*bytes, err);
        ASSERT_TRUE(back) << err;
        EXPECT_EQ(*back, data);
    }
}

TEST(Lzma, BadStreamsFail) {
    Bytes packed = rt::Lzma::compressAlone(Bytes(5000, 7));
    Bytes declaredHuge = packed;
    // Byte 3 of the little-endian size is worth 2^24, and 0x40 times that is 2^30.
    for (int i = 0; i < 8; ++i) declaredHuge[5 + i] = i == 3 ? 0x40 : 0;  // 1 GiB declared
    Bytes trailing = packed;
    trailing.push_back(0);
    // The true size of 5000 is 0x1388, so changing the low byte 0x88 by one declares one byte too
    // many or too few. Both must fail, since a wrong length means that the header and the data
    // disagree.
    Bytes declaredLonger = packed, declaredShorter = packed;
    declaredLonger[5] = 0x89;   // 5001
    declaredShorter[5] = 0x87;  // 4999
    const std::pair<const char*, Bytes> cases[] = {
        {"declared longer than the stream", declaredLonger},
        {"declared shorter than the stream", declaredShorter},
        {"short header", Bytes(packed.begin(), packed.begin() + 5)},
        {"truncated", Bytes(packed.begin(), packed.begin() + packed.size() / 2)},
        {"not lzma", Bytes(64, 0xFF)},
        {"declared size above the limit", declaredHuge},
        {"trailing bytes", trailing},
    };
    for (auto& [name, bytes] : cases) {
        std::string err;
        EXPECT_FALSE(rt::Lzma::decompressAlone(bytes, err)) << name;
        EXPECT_FALSE(err.empty()) << name;
    }
}

}  // namespace
