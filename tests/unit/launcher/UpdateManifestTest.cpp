/*
 * Checks the signed list of update packs, from writing it to trusting a downloaded pack. A
 * manifest is turned into XML, signed with a seed, and verified against the public key, which
 * gives back a parsed manifest or an error text. A verified manifest then decides by version, size
 * and digest whether the bytes of a pack are the listed ones. The last test covers the streaming
 * form of the same SHA-256 digest.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "LauncherFixture.h"
#include "launcher/UpdateManifest.h"

namespace launcher {
namespace {

// A fixed seed makes the keys and signatures the same on every run. The bytes go 1, 8, 15 and so
// on.
const rt::Ed25519Seed kSeed = [] {
    rt::Ed25519Seed s{};
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return s;
}();

UpdateManifest sample() {
    UpdateManifest m;
    m.version = 8;
    m.fullAssetVersion = 7;
    // The size and digest belong to the text "abc", which the tests later pass in as the content
    // of pack 7.
    m.packs.push_back({7, 3, rt::Digest::sha256(test::bytesOf("abc"))});
    m.packs.push_back({8, 2, rt::Digest::sha256(test::bytesOf("de"))});
    return m;
}

TEST(UpdateManifest, SignedManifestReadsBackWithItsPacks) {
    std::string xml = sample().toXml();
    auto sig = PackBuilder::sign(xml, kSeed);
    ASSERT_TRUE(sig);
    std::string error;
    auto m = UpdateManifest::verify(test::bytesOf(xml), test::bytesOf(*sig), *rt::Digest::publicKeyOf(kSeed), error);
    ASSERT_TRUE(m) << error;
    EXPECT_EQ(m->version, 8);
    EXPECT_EQ(m->fullAssetVersion, 7);
    EXPECT_TRUE(m->matches(7, test::bytesOf("abc"), error));
    EXPECT_TRUE(m->matches(8, test::bytesOf("de"), error));
}

TEST(UpdateManifest, TamperedOrForeignManifestsAreRefused) {
    std::string xml = sample().toXml();
    std::string sig = *PackBuilder::sign(xml, kSeed);
    auto key = *rt::Digest::publicKeyOf(kSeed);
    rt::Ed25519Seed other = kSeed;
    // One changed bit is enough for a different key pair.
    other[0] ^= 1;
    std::string raised = xml;
    // Both texts are 11 characters long. If the XML were ever written differently, find would
    // return npos and replace would throw, so the case can't silently test an unchanged manifest.
    raised.replace(raised.find("version=\"8\""), 11, "version=\"9\"");
    // The text of 128 z's has the length of a hex signature, 64 bytes at two digits each, so only
    // its characters are wrong; the shortened one has good characters and the wrong length.
    struct Case {
        const char* what;
        std::string manifest, signature;
        rt::Ed25519PublicKey key;
    } cases[] = {
        {"changed text", raised, sig, key},
        {"signed by another key", xml, *PackBuilder::sign(xml, other), key},
        {"checked with another key", xml, sig, *rt::Digest::publicKeyOf(other)},
        {"signature not hex", xml, std::string(128, 'z'), key},
        {"signature cut short", xml, sig.substr(0, 100), key},
        {"no signature", xml, "", key},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(UpdateManifest::verify(test::bytesOf(c.manifest), test::bytesOf(c.signature), c.key, error))
            << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(UpdateManifest, SignedButMalformedManifestsAreRefused) {
    auto key = *rt::Digest::publicKeyOf(kSeed);
    const std::string texts[] = {
        "not xml <",
        "<manifest/>",
        "<manifest version=\"x8\"/>",
        "<manifest version=\"8\"><pack version=\"8\" size=\"2\" sha256=\"00\"/></manifest>",
        "<manifest version=\"8\"><pack version=\"8\" size=\"-2\" sha256=\"" + std::string(64, '0') + "\"/></manifest>",
    };
    for (const auto& text : texts) {
        std::string error;
        // Each text is signed with the matching key, so the refusal has to come from reading the
        // manifest and not from the signature.
        EXPECT_FALSE(UpdateManifest::verify(test::bytesOf(text), test::bytesOf(*PackBuilder::sign(text, kSeed)), key, error))
            << text;
    }
}

TEST(UpdateManifest, PackMustBeListedWithItsSizeAndDigest) {
    UpdateManifest m = sample();
    struct Case {
        int version;
        std::string bytes;
    } cases[] = {{7, "abd"}, {7, "abcd"}, {7, ""}, {6, "abc"}};
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(m.matches(c.version, test::bytesOf(c.bytes), error)) << c.version << " " << c.bytes;
    }
}

// The module record is taken while an entry streams through and checked by reading the
// file back: both must give the digest of the whole, however the bytes are cut.
TEST(UpdateManifest, StreamedDigestIsTheDigestOfTheWhole) {
    // The published SHA-256 test value for "abc", so the stream is checked against something other
    // than this library.
    const std::string abc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
    rt::Sha256Stream s;
    s.update(test::bytesOf("a"));
    // An empty piece must leave the digest unchanged.
    s.update(test::bytesOf(""));
    s.update(test::bytesOf("bc"));
    EXPECT_EQ(rt::Digest::toHex(s.finish()), abc);
    s.update(test::bytesOf("abc"));
    EXPECT_EQ(rt::Digest::toHex(s.finish()), abc) << "finish starts the stream anew";

    test::TempFolder dir;
    std::string big(200000, 'x');  // over several reads
    test::writeText(dir.path() / "f", big);
    int fd = ::open((dir.path() / "f").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    auto got = rt::Sha256Stream::ofFile(fd);
    ::close(fd);
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, rt::Digest::sha256(test::bytesOf(big)));
    // A descriptor that can't be read gives no digest, rather than the digest of empty input.
    EXPECT_FALSE(rt::Sha256Stream::ofFile(-1));
}

}  // namespace
}  // namespace launcher
