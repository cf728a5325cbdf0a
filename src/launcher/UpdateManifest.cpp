/*
 * Reads, writes and applies the signed list of packs. verify checks the signature over the raw
 * bytes before any XML is parsed, then fills a manifest or refuses it whole; matches later holds a
 * pack's bytes against the entry that find returns. toXml produces the form that verify reads, so
 * a change to the attributes has to be made in both.
 */
#include "launcher/UpdateManifest.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstring>
#include <limits>

namespace launcher {
namespace {

// Accepts text that is a number from its first to its last character. Empty text, "12a", a leading
// space and a value too large for T all fail.
template <typename T>
bool parseNumber(const char* text, T& out) {
    const char* end = text + std::strlen(text);
    auto [p, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && p == end && p != text;
}

// Returns a view into the given bytes, which must outlive it. Only the end is trimmed; a leading
// space stays and is left to the hex decoding.
std::string_view trimmed(std::span<const std::uint8_t> bytes) {
    std::string_view s(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.remove_suffix(1);
    return s;
}

}  // namespace

// The pointer refers into packs and is invalid once that vector grows or is destroyed.
const PackEntry* UpdateManifest::find(int packVersion) const {
    for (const auto& p : packs)
        if (p.version == packVersion) return &p;
    return nullptr;
}

std::optional<UpdateManifest> UpdateManifest::verify(std::span<const std::uint8_t> manifest,
                                                     std::span<const std::uint8_t> signatureHex,
                                                     const rt::Ed25519PublicKey& key, std::string& error) {
    // Both inputs are capped before any decoding or signature work is spent on them.
    if (manifest.size() > kMaxBytes || signatureHex.size() > kMaxBytes) {
        error = "manifest too large";
        return std::nullopt;
    }
    auto sig = rt::Digest::fromHexFixed<64>(trimmed(signatureHex));
    if (!sig) {
        error = "manifest signature malformed";
        return std::nullopt;
    }
    if (!rt::Digest::verifyEd25519(key, manifest, *sig)) {
        error = "manifest signature does not verify";
        return std::nullopt;
    }
    pugi::xml_document doc;
    if (!doc.load_buffer(manifest.data(), manifest.size())) {
        error = "manifest is not XML";
        return std::nullopt;
    }
    auto root = doc.child("manifest");
    UpdateManifest out;
    if (!root || !parseNumber(root.attribute("version").as_string(), out.version)) {
        error = "manifest has no version";
        return std::nullopt;
    }
    // An absent attribute leaves the field at its default, while one that is present but
    // unreadable refuses the manifest.
    if (auto full = root.attribute("fullAssetVersion"); full && !parseNumber(full.as_string(), out.fullAssetVersion)) {
        error = "manifest fullAssetVersion malformed";
        return std::nullopt;
    }
    for (auto pack : root.children("pack")) {
        PackEntry e;
        auto digest = rt::Digest::fromHexFixed<32>(pack.attribute("sha256").as_string());
        // A missing attribute reads as empty text and so fails like a malformed one. A repeated
        // version is refused because find returns the first match and would never reach the second
        // entry.
        if (!parseNumber(pack.attribute("version").as_string(), e.version) ||
            !parseNumber(pack.attribute("size").as_string(), e.size) || !digest || e.size > kMaxPackBytes ||
            out.find(e.version)) {
            error = "manifest pack entry malformed";
            return std::nullopt;
        }
        e.sha256 = *digest;
        out.packs.push_back(e);
    }
    return out;
}

std::string UpdateManifest::toXml() const {
    std::string s = "<manifest version=\"" + std::to_string(version) + "\"";
    // Zero is expressed by leaving the attribute out, which verify accepts.
    if (fullAssetVersion) s += " fullAssetVersion=\"" + std::to_string(fullAssetVersion) + "\"";
    s += ">\n";
    for (const auto& p : packs)
        s += "  <pack version=\"" + std::to_string(p.version) + "\" size=\"" + std::to_string(p.size) +
             "\" sha256=\"" + rt::Digest::toHex(p.sha256) + "\"/>\n";
    s += "</manifest>\n";
    return s;
}

bool UpdateManifest::matches(int packVersion, std::span<const std::uint8_t> bytes, std::string& error) const {
    const PackEntry* e = find(packVersion);
    if (!e) {
        error = "pack " + std::to_string(packVersion) + " is not in the manifest";
        return false;
    }
    // The size comparison is cheap and spares hashing a download that is cut short or too long.
    if (bytes.size() != e->size) {
        error = "pack " + std::to_string(packVersion) + " has the wrong size";
        return false;
    }
    if (rt::Digest::sha256(bytes) != e->sha256) {
        error = "pack " + std::to_string(packVersion) + " has the wrong digest";
        return false;
    }
    return true;
}

}  // namespace launcher
