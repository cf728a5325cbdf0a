/*
 * Turns an asset tree into a zip, and a folder of such zips into a signed manifest with an update
 * notice. collect reads the tree into a sorted list of names and bytes, which writeZip stores
 * through a temporary file. publish then scans the folder with manifestOf, signs the resulting XML
 * text and writes out that same text. The packs must therefore be in place before publish runs,
 * and it has to run again when they change.
 */
#include "launcher/PackBuilder.h"

#include <zip.h>

#include <algorithm>
#include <charconv>
#include <system_error>

#include "runtime/assets/AtomicFile.h"

namespace fs = std::filesystem;

namespace launcher {

std::vector<PackBuilder::File> PackBuilder::collect(const fs::path& tree, std::string_view treeName) {
    std::vector<File> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(tree, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        // Links are left out, matching PackArchive::open, which refuses an archive that contains
        // one.
        if (it->is_symlink(ec)) continue;
        std::string name = std::string(treeName) + "/" + fs::relative(it->path(), tree, ec).generic_string();
        if (it->is_directory(ec)) {
            files.push_back({name + "/", {}, true});
        } else if (it->is_regular_file(ec)) {
            std::string err;
            auto bytes = rt::AtomicFile::read(it->path(), UpdateManifest::kMaxPackBytes, err);
            if (bytes) files.push_back({name, std::move(*bytes), false});
        }
    }
    // Same tree, same archive bytes.
    std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.name < b.name; });
    return files;
}

bool PackBuilder::writeZip(const fs::path& out, const std::vector<File>& files, std::string& error) {
    // The temporary file lies beside the target, so the rename stays on one file system and
    // replaces the target in one step. A leftover from an earlier run is removed first, since
    // ZIP_EXCL refuses an existing file.
    fs::path temp = out;
    temp += ".part";
    std::error_code ec;
    fs::remove(temp, ec);
    int zerr = 0;
    zip_t* z = zip_open(temp.c_str(), ZIP_CREATE | ZIP_EXCL, &zerr);
    if (!z) {
        error = "cannot create " + temp.string();
        return false;
    }
    for (const auto& f : files) {
        zip_int64_t index = -1;
        if (f.folder) {
            std::string name = f.name;
            // zip_dir_add supplies the trailing slash itself, so "bin-assets/img/" is passed as
            // "bin-assets/img".
            if (!name.empty() && name.back() == '/') name.pop_back();
            index = zip_dir_add(z, name.c_str(), ZIP_FL_ENC_RAW);
        } else {
            // The source refers to f.bytes without copying them, and libzip reads them in
            // zip_close, so files must stay unchanged until then. Once added, the source belongs
            // to the archive; it is freed here just when adding failed.
            zip_source_t* src = zip_source_buffer(z, f.bytes.data(), f.bytes.size(), 0);
            index = src ? zip_file_add(z, f.name.c_str(), src, ZIP_FL_ENC_RAW | ZIP_FL_OVERWRITE) : -1;
            if (index < 0 && src) zip_source_free(src);
        }
        if (index < 0) {
            error = "cannot add " + f.name + ": " + zip_strerror(z);
            zip_discard(z);
            return false;
        }
        // A fixed time keeps the archive bytes independent of when the pack was built.
        zip_file_set_mtime(z, static_cast<zip_uint64_t>(index), 0, 0);
        // The game module is hundreds of megabytes in a sanitizer build: the fastest deflate
        // level packs it in seconds and loses little.
        if (!f.folder) zip_set_file_compression(z, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1);
    }
    // Compression and writing happen here, so read and disk errors surface at this point. A failed
    // close leaves the handle open, hence the discard.
    if (zip_close(z) != 0) {
        error = "cannot write " + temp.string() + ": " + zip_strerror(z);
        zip_discard(z);
        return false;
    }
    fs::rename(temp, out, ec);
    if (ec) error = "cannot rename " + temp.string();
    return !ec;
}

// The signature covers the exact bytes of the text, so the text must be stored unchanged. The
// newline added after the hex digits is trimmed again by UpdateManifest::verify.
std::optional<std::string> PackBuilder::sign(const std::string& manifestXml, const rt::Ed25519Seed& seed) {
    auto sig = rt::Digest::signEd25519(
        seed, std::span(reinterpret_cast<const std::uint8_t*>(manifestXml.data()), manifestXml.size()));
    if (!sig) return std::nullopt;
    return rt::Digest::toHex(*sig) + "\n";
}

UpdateManifest PackBuilder::manifestOf(const fs::path& folder, int fullAssetVersion) {
    UpdateManifest m;
    m.fullAssetVersion = fullAssetVersion;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || !name.starts_with("asset_") || !name.ends_with(".zip")) continue;
        // Six characters are "asset_" and four are ".zip": "asset_12.zip" has 12 characters and
        // leaves "12". The shortest name that gets here, "asset_.zip", leaves an empty view, which
        // from_chars rejects.
        std::string_view digits(name.data() + 6, name.size() - 10);
        int v = 0;
        auto [p, err] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
        // The number must fill the whole view, so "asset_12b.zip" is skipped, as are zero and
        // negative versions.
        if (err != std::errc() || p != digits.data() + digits.size() || v <= 0) continue;
        std::string e;
        auto bytes = rt::AtomicFile::read(entry.path(), UpdateManifest::kMaxPackBytes, e);
        if (!bytes) continue;
        m.packs.push_back({v, bytes->size(), rt::Digest::sha256(*bytes)});
        m.version = std::max(m.version, v);
    }
    // Directory order is unspecified; sorting makes the manifest text independent of it.
    std::sort(m.packs.begin(), m.packs.end(), [](auto& a, auto& b) { return a.version < b.version; });
    return m;
}

}  // namespace launcher

namespace launcher {

bool PackBuilder::publish(const fs::path& folder, const rt::Ed25519Seed& seed, int fullAssetVersion,
                          std::string& error) {
    UpdateManifest manifest = manifestOf(folder, fullAssetVersion);
    std::string xml = manifest.toXml();
    auto sig = sign(xml, seed);
    if (!sig) {
        error = "cannot sign the manifest";
        return false;
    }
    std::string update = "<update version=\"" + std::to_string(manifest.version) + "\"";
    if (fullAssetVersion) update += " fullAssetVersion=\"" + std::to_string(fullAssetVersion) + "\"";
    update += "/>\n";
    auto put = [&](const char* name, const std::string& text) {
        return rt::AtomicFile::write(folder / name,
                                     std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), error);
    };
    // The update notice goes last, and the chain stops at the first failure, so a new version is
    // not announced before its manifest and signature are written.
    return put("manifest.xml", xml) && put("manifest.sig", *sig) && put("update.xml", update);
}

}  // namespace launcher
