/*
 * Feeds byte streams to FrameReader in different pieces and checks which packets come out. A frame
 * is a two-byte little-endian size, two code bytes and the body; the size counts the codes but not
 * itself. Bytes go in through append() and packets come out one per next() call, so the tests
 * append first and then drain.
 */
#include <gtest/gtest.h>

#include "support/Hex.h"
#include "game/network/impl/FrameReader.h"
#include "game/network/impl/FrameWriter.h"

using namespace game;

namespace {
// Stops at the first result other than Frame, so running out of bytes and a bad header look the
// same here; the bad header test calls next() itself.
std::vector<DataPacket> drain(FrameReader& r) {
    std::vector<DataPacket> out;
    DataPacket p;
    while (r.next(p) == FrameReader::Result::Frame) out.push_back(p);
    return out;
}
void feed(FrameReader& r, const std::vector<std::uint8_t>& b) { r.append(b.data(), b.size()); }
}  // namespace

TEST(FrameReader, ThreeWholeFramesAndHalfAFourth) {
    // 23_8 with a 12-byte body (DataSize 14 = 0E 00), 12_1 empty, 11_2 empty, then half of 11_1.
    const auto frames = cat({hex("0E 00 17 08"), hex("01 02 03 04 05 06 07 08 09 0A 0B 0C"), hex("02 00 0C 01"),
                             hex("02 00 0B 02"), hex("0A 00 0B 01 00 00 00")});
    FrameReader r;
    feed(r, frames);
    auto got = drain(r);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].PrimaryCode, 23);
    EXPECT_EQ(got[0].SecondaryCode, 8);
    EXPECT_EQ(got[0].DataSize, 14);
    EXPECT_EQ(got[0].Data.size(), 12u);
    EXPECT_EQ(got[1].PrimaryCode, 12);
    EXPECT_TRUE(got[1].Data.empty());
    EXPECT_EQ(got[2].SecondaryCode, 2);
    // The five missing bytes. Size 0A 00 is 10, less 2 for the codes gives a body of 8, of which 3
    // came earlier.
    feed(r, hex("00 05 00 00 00"));
    got = drain(r);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].Data, hex("00 00 00 00 05 00 00 00"));
    EXPECT_EQ(r.buffered(), 0u);
}

TEST(FrameReader, ByteByByteAndSplitHeader) {
    const auto f = hex("06 00 0B 04 AA BB CC DD");
    // Cuts 1 to 3 fall inside the header, 4 right behind it, 5 and 7 inside the body.
    for (std::size_t cut : {1u, 2u, 3u, 4u, 5u, 7u}) {
        FrameReader r;
        r.append(f.data(), cut);
        EXPECT_TRUE(drain(r).empty()) << cut;
        r.append(f.data() + cut, f.size() - cut);
        auto got = drain(r);
        ASSERT_EQ(got.size(), 1u) << cut;
        EXPECT_EQ(got[0].Data, hex("AA BB CC DD"));
    }
}

TEST(FrameReader, EmptyBodyIsDeliveredAtOnce) {
    FrameReader r;
    feed(r, hex("02 00 0C 01"));
    DataPacket p;
    ASSERT_EQ(r.next(p), FrameReader::Result::Frame);
    EXPECT_EQ(p.DataSize, 2);
    EXPECT_TRUE(p.Data.empty());
}

TEST(FrameReader, HeaderBelowTwoBreaksTheStream) {
    // Sizes 0 and 1 cannot even cover the two code bytes.
    for (auto header : {hex("00 00 01 01"), hex("01 00 01 01")}) {
        FrameReader r;
        feed(r, cat({hex("02 00 0C 01"), header, hex("02 00 0C 01")}));
        DataPacket p;
        EXPECT_EQ(r.next(p), FrameReader::Result::Frame);
        EXPECT_EQ(r.next(p), FrameReader::Result::BadHeader);
        EXPECT_EQ(r.next(p), FrameReader::Result::BadHeader);  // never resynchronises by guessing
        r.reset();
        feed(r, hex("02 00 0C 01"));
        EXPECT_EQ(r.next(p), FrameReader::Result::Frame);
    }
}

TEST(FrameReader, LargestBody) {
    // 65533 plus 2 is 65535, the most a two-byte size can hold; one more byte must be refused with
    // nothing written.
    std::vector<std::uint8_t> body(65533, 0x5A);
    std::vector<std::uint8_t> out;
    ASSERT_TRUE(FrameWriter::write(out, 1, 1, body.data(), body.size()));
    EXPECT_EQ(out[0], 0xFF);
    EXPECT_EQ(out[1], 0xFF);
    FrameReader r;
    feed(r, out);
    auto got = drain(r);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].Data.size(), 65533u);
    body.push_back(0);
    std::vector<std::uint8_t> none;
    EXPECT_FALSE(FrameWriter::write(none, 1, 1, body.data(), body.size()));
    EXPECT_TRUE(none.empty());
}
