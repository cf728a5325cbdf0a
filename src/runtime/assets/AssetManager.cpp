/*
 * Loads queued files into maps keyed by asset name and serves them from there. loadQueue turns the
 * queue into a job; schedule posts one step at a time to the loop, and each step loads a few
 * files, then posts the next. Atlas descriptions wait in pendingAtlases_ until the job's files are
 * in, because each needs its picture. Callbacks may dispose or destroy the manager, so posted work
 * and steps check life_ and generation_ before touching members again. In packing mode textures
 * stay encoded, ready for writeByteArray.
 */
#include "runtime/assets/AssetManager.h"

#include <pugixml.hpp>

#include <algorithm>
#include <set>

#include "runtime/assets/AssetPack.h"
#include "runtime/assets/AtomicFile.h"
#include "runtime/assets/TableSink.h"
#include "runtime/layout/LayoutDocument.h"
#include "runtime/log/Log.h"
#include "runtime/loop/Loop.h"
#include "runtime/render/ImageCodec.h"

namespace rt {

namespace fs = std::filesystem;

namespace {

// Where a decoded picture's pixels come from again once its texture alone holds them: the
// file read and decoded again, or the encoded bytes kept anyway (a pack's slice).
TextureData::Source decodedAgain(AssetBytes bytes, std::string source) {
    // The closure holds its own AssetBytes, which shares the buffer, so the pack's memory lives at
    // least as long as this source. A failed decode yields an empty vector.
    return [bytes = std::move(bytes), source = std::move(source)] {
        auto data = ImageCodec::decode(bytes.copy(), source);
        return data ? std::move(data->mutablePixels()) : std::vector<std::uint8_t>{};
    };
}

TextureData::Source readAgain(fs::path file, std::uintmax_t maxBytes) {
    // Path and limit are captured by value because the closure outlives the load that made it. A
    // file that can no longer be read or decoded yields an empty vector.
    return [file = std::move(file), maxBytes] {
        std::string error;
        auto bytes = AtomicFile::read(file, maxBytes, error);
        auto data = bytes ? ImageCodec::decode(*bytes, file.string()) : nullptr;
        return data ? std::move(data->mutablePixels()) : std::vector<std::uint8_t>{};
    };
}

enum class FileKind { Texture, Xml, Layout, Sound, TableText, TablePack, Pack, Bytes };

// Changes ASCII letters only, whatever the locale, and keeps the length, which assetName relies on
// when it cuts the original name by the suffix's length.
std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

constexpr std::string_view kLayoutSuffix = ".layout.json";

FileKind kindOf(const fs::path& file) {
    const std::string name = lower(file.filename().string());
    // Tested before the extension, which for "menu.layout.json" is just ".json" and would make it
    // raw bytes.
    if (endsWith(name, kLayoutSuffix)) return FileKind::Layout;
    if (name == AssetPack::kFileName) return FileKind::Pack;
    const std::string ext = lower(file.extension().string());
    if (ext == ".png" || ext == ".jpg" || ext == ".jpeg" || ext == ".atf") return FileKind::Texture;
    if (ext == ".xml") return FileKind::Xml;
    if (ext == ".mp3" || ext == ".ogg" || ext == ".wav") return FileKind::Sound;
    if (ext == ".csv") return FileKind::TableText;
    if (ext == ".cbin") return FileKind::TablePack;
    return FileKind::Bytes;
}

std::string assetName(const fs::path& file) {
    const std::string name = file.filename().string();
    // The stem would drop only ".json" and leave "Menu.layout"; cutting the whole suffix gives
    // "Menu", with its case kept.
    if (endsWith(lower(name), kLayoutSuffix)) return name.substr(0, name.size() - kLayoutSuffix.size());
    return file.stem().string();
}

bool hidden(const fs::path& p) {
    const std::string n = p.filename().string();
    return !n.empty() && n[0] == '.';
}

// The map is sorted, so the matching names sit together: with keys "tile", "ui_a", "ui_b" and
// "vase", the prefix "ui_" starts at "ui_a" and stops at "vase". An empty prefix returns every
// name.
template <class Map>
std::vector<std::string> namesWithPrefix(const Map& m, std::string_view prefix) {
    std::vector<std::string> out;
    for (auto it = m.lower_bound(prefix); it != m.end() && std::string_view(it->first).starts_with(prefix); ++it)
        out.push_back(it->first);
    return out;
}

// Returns null when the name is missing. The pointer goes straight into the map and lasts until
// that entry is erased; assigning a new asset to the same name changes what it points to.
template <class Map>
auto findIn(const Map& m, std::string_view name) -> decltype(&m.begin()->second) {
    auto it = m.find(name);
    return it == m.end() ? nullptr : &it->second;
}

}  // namespace

AssetManager::AssetManager(Loop& loop) : loop_(loop) {}

AssetManager::~AssetManager() = default;

// Only entries found below a folder are tested for a leading dot, so a dot-folder passed in
// directly is still walked.
void AssetManager::enqueue(const fs::path& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        std::vector<fs::path> files;
        for (fs::recursive_directory_iterator it(path, fs::directory_options::none, ec), end; !ec && it != end;
             it.increment(ec)) {
            if (hidden(it->path())) {
                // Skipping the entry alone would still descend into it on the next increment.
                if (it->is_directory(ec)) it.disable_recursion_pending();
                continue;
            }
            // Links are not followed: a tree never reaches outside itself.
            if (it->is_symlink(ec)) continue;
            if (it->is_regular_file(ec)) files.push_back(it->path());
        }
        // Directory iteration has no defined order. Sorting makes it predictable which of two
        // files with the same asset name is loaded last and wins.
        std::sort(files.begin(), files.end());
        queue_.insert(queue_.end(), files.begin(), files.end());
        return;
    }
    if (!hidden(path)) queue_.push_back(path);
}

void AssetManager::enqueue(const std::vector<fs::path>& paths) {
    for (auto& p : paths) enqueue(p);
}

// Counts the files waiting for a loadQueue call plus those not yet taken by the running and
// waiting jobs.
std::size_t AssetManager::numQueuedAssets() const {
    std::size_t n = queue_.size();
    for (auto& j : jobs_) n += j.files.size() - j.next;
    return n;
}

// An empty queue still makes a job: its step finds no files, finishes any pending atlases and
// normally reports 1, so the caller hears back on a later turn.
void AssetManager::loadQueue(Progress onProgress) {
    Job job;
    job.files.assign(queue_.begin(), queue_.end());
    queue_.clear();
    job.progress = std::move(onProgress);
    jobs_.push_back(std::move(job));
    schedule();
}

void AssetManager::schedule() {
    // At most one step is posted at a time; the jobs share it, and the front one is worked on
    // first.
    if (scheduled_ || jobs_.empty()) return;
    scheduled_ = true;
    std::weak_ptr<int> alive = life_;
    const auto gen = generation_;
    loop_.post([this, alive, gen] {
        // Expiry is tested first, since generation_ cannot be read once the manager is destroyed.
        // An outdated post leaves scheduled_ alone, because the flag may already belong to a step
        // posted after a dispose.
        if (alive.expired() || gen != generation_) return;
        scheduled_ = false;
        step();
    });
}

// Runs one turn's share of the front job. With 20 files and 8 per turn, the turns load 8, 8 and 4
// files and report 0.4, 0.8 and then 1.0.
void AssetManager::step() {
    if (jobs_.empty()) return;
    std::weak_ptr<int> alive = life_;
    const auto gen = generation_;
    // Asked after each call that can run outside code; once it is true, no member may be touched.
    auto gone = [&] { return alive.expired() || gen != generation_; };

    for (int n = 0; n < filesPerTurn_ && jobs_.front().next < jobs_.front().files.size(); ++n) {
        Job& job = jobs_.front();
        // The path is copied and the index advanced before loading, so a dispose during the load
        // cannot pull the path away, and a failing file is not tried twice.
        const fs::path file = job.files[job.next++];
        // Starts false, so a load that never gets as far as assigning it counts as failed.
        bool ok = false;
        guarded([&] { ok = loadFile(file); });
        if (gone()) return;
        if (!ok) {
            // The file is logged already; a thrown error is not.
            loadErrorSignal.dispatch();
            if (gone()) return;
            if (stopOnError_) {
                // Drops the job's remaining files and its callback together; a job waiting behind
                // it still gets its turn.
                jobs_.pop_front();
                schedule();
                return;
            }
        }
    }

    Job& job = jobs_.front();
    if (job.next < job.files.size()) {
        double ratio = double(job.next) / double(job.files.size());
        // A copy, because the callback may dispose the manager and so destroy the job that holds
        // the original.
        auto progress = job.progress;
        // The next step is posted before the callback runs, so nothing here touches the manager
        // after outside code has had control.
        schedule();
        if (progress) guarded([&] { progress(ratio); });
        return;
    }
    // Waits for the last file because a description may be loaded before its picture.
    bool atlasesOk = finishAtlases();
    if (!atlasesOk) {
        loadErrorSignal.dispatch();
        if (gone()) return;
        if (stopOnError_) {
            jobs_.pop_front();
            schedule();
            return;
        }
    }
    auto progress = std::move(jobs_.front().progress);
    // The job is removed before its callback runs, so isLoading() is already false there if no
    // other job waits, and the callback may start a new load.
    jobs_.pop_front();
    schedule();
    if (progress) guarded([&] { progress(1.0); });
}

void AssetManager::fail(const std::string& source, const std::string& why) {
    log("Wrong", "asset " + source + " cannot be loaded: " + why, kWrongPriority);
}

// Used once the bytes were read but could not be used; a file that could not be read goes through
// fail alone and stays off the damaged list.
void AssetManager::damaged(const std::string& source, const std::string& why) {
    fail(source, why);
    damaged_.push_back(source);
}

bool AssetManager::loadFile(const fs::path& file) {
    const std::string source = file.string();
    std::string error;
    auto bytes = AtomicFile::read(file, maxFileBytes_, error);
    if (!bytes) {
        fail(source, error);
        return false;
    }
    const std::string name = assetName(file);
    switch (kindOf(file)) {
        case FileKind::Texture:
            return addEncodedTexture(name, AssetBytes(std::move(*bytes)), source);
        case FileKind::Xml:
            return addXml(name, std::string(bytes->begin(), bytes->end()), source);
        case FileKind::Layout:
            return addLayout(name, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                             file.filename().string(), source);
        case FileKind::Sound:
            sounds_[name] = AssetBytes(std::move(*bytes));
            return true;
        case FileKind::TableText:
            // Without a table sink the text is dropped and the file still counts as loaded.
            if (tables_) tables_->tableText(name, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
            return true;
        case FileKind::TablePack:
            if (tables_ && !tables_->tablePack(*bytes)) {
                damaged(source, "the packed tables cannot be read");
                return false;
            }
            return true;
        case FileKind::Pack:
            return addPack(std::move(*bytes), source);
        case FileKind::Bytes:
            bytes_[name] = AssetBytes(std::move(*bytes));
            return true;
    }
    return true;
}

bool AssetManager::addLayout(const std::string& name, std::string_view text, const std::string& fileName,
                             const std::string& source) {
    // The style sheet lookup sees the layouts held at the moment the parser asks, so a sheet that
    // loads later is not found. A layout that fails to parse leaves the one already held under
    // this name in place.
    auto doc = std::make_shared<const LayoutDocument>(
        LayoutDocument::parse(text, fileName, [this](std::string_view sheet) { return layoutOrRoot(sheet); }));
    if (!doc->parsed()) {
        damaged(source, "the layout does not parse");
        return false;
    }
    layouts_[name] = std::move(doc);
    return true;
}

bool AssetManager::addEncodedTexture(const std::string& name, AssetBytes bytes, const std::string& source) {
    if (mode_ == kPackingMode) {
        // A name lives in one of the two texture maps here, so an older decoded texture must not
        // hide the new bytes.
        textures_.erase(name);
        textureBytes_[name] = std::move(bytes);
        return true;
    }
    auto data = ImageCodec::decode(bytes.copy(), source);
    if (!data) {
        damaged_.push_back(source);  // logged by the codec
        return false;
    }
    data->setSource(readAgain(source, maxFileBytes_));
    // Reached only after a successful decode, so a bad file leaves the earlier texture usable. Old
    // encoded bytes go, or getByteArray would still return them.
    textureBytes_.erase(name);
    textures_[name] = Texture(std::move(data));
    return true;
}

bool AssetManager::addXml(const std::string& name, const std::string& text, const std::string& source) {
    auto doc = std::make_unique<pugi::xml_document>();
    auto res = doc->load_buffer(text.data(), text.size());
    if (!res) {
        damaged(source, std::string("XML does not parse: ") + res.description());
        return false;
    }
    auto root = doc->document_element();
    if (std::string_view(root.name()) == "TextureAtlas") {
        // The picture is matched by asset name, so "img/ui.png" refers to the texture "ui".
        std::string image = fs::path(root.attribute("imagePath").as_string()).stem().string();
        if (image.empty()) {
            damaged(source, "texture atlas without imagePath");
            return false;
        }
        // A later description of the same name replaces one still waiting, as it does for other
        // assets.
        std::erase_if(pendingAtlases_, [&](const PendingAtlas& p) { return p.name == name; });
        pendingAtlases_.push_back({name, image, source, text});
        return true;
    }
    // The text is kept beside the parsed document because the pack stores the text.
    if (mode_ == kPackingMode) xmlTexts_[name] = text;
    xmls_[name] = std::move(doc);
    return true;
}

bool AssetManager::addPack(std::vector<std::uint8_t> bytes, const std::string& source) {
    // One shared buffer backs all the entries, so the pack stays in memory until the last slice of
    // it is released.
    auto shared = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    std::string error;
    auto entries = AssetPack::read(shared, error);
    if (!entries) {
        damaged(source, error);
        return false;
    }
    bool ok = true;
    for (auto& e : *entries) {
        switch (e.kind) {
            case AssetPack::Kind::Texture:
                // Kept encoded: decoded when first asked for, so the first load stays cheap.
                textures_.erase(e.name);
                textureBytes_[e.name] = std::move(e.bytes);
                break;
            case AssetPack::Kind::Sound:
                sounds_[e.name] = std::move(e.bytes);
                break;
            case AssetPack::Kind::Xml: {
                auto s = e.bytes.span();
                // addXml stands left of && so that it runs even when an earlier entry has failed.
                ok = addXml(e.name, std::string(s.begin(), s.end()), source + ":" + e.name) && ok;
                break;
            }
            case AssetPack::Kind::Bytes:
                bytes_[e.name] = std::move(e.bytes);
                break;
        }
    }
    return ok;
}

bool AssetManager::finishAtlases() {
    bool ok = true;
    // Taken out first, so each description is tried once and a failed one does not come back with
    // the next job. The clear is needed because a moved-from vector has no guaranteed content.
    auto pending = std::move(pendingAtlases_);
    pendingAtlases_.clear();
    for (auto& p : pending) {
        if (mode_ == kPackingMode) {
            // The picture stays bytes and is packed by its own name; the description is
            // packed as text, and the loader pairs the two again.
            if (textureBytes_.count(p.imageName)) {
                xmlTexts_[p.name] = p.xml;
                continue;
            }
            fail(p.source, "the atlas picture \"" + p.imageName + "\" is not among the loaded textures");
            ok = false;
            continue;
        }
        // A picture from a pack is still encoded at this point; this call decodes it.
        Texture picture = getTexture(p.imageName);
        if (!picture) {
            fail(p.source, "the atlas picture \"" + p.imageName + "\" is not among the loaded textures");
            ok = false;
            continue;
        }
        textures_.erase(p.imageName);
        atlases_[p.name] = TextureAtlas(picture, p.xml, p.source);
    }
    return ok;
}

// Looks among decoded textures, then encoded ones, then atlases in name order, so a plain texture
// hides an atlas region of the same name.
Texture AssetManager::getTexture(std::string_view name) {
    if (auto* t = findIn(textures_, name)) return *t;
    if (auto it = textureBytes_.find(name); it != textureBytes_.end()) {
        if (mode_ != kPackingMode) {
            auto data = ImageCodec::decode(it->second.copy(), std::string(name));
            if (data) {
                data->setSource(decodedAgain(it->second, std::string(name)));
                // Stored so that the next request skips decoding; the encoded bytes stay in
                // textureBytes_ for getByteArray.
                return textures_[std::string(name)] = Texture(std::move(data));
            }
        }
        // A name held as bytes ends the search here, even if it does not decode or packing mode
        // forbids decoding; the atlases are not asked.
        return {};
    }
    for (auto& [atlasName, atlas] : atlases_)
        if (atlas.has(std::string(name))) return atlas.getTexture(std::string(name));
    return {};
}

std::vector<std::string> AssetManager::getTextureNames(std::string_view prefix) const {
    // A packed texture that has been decoded is in both maps; the set lists it once and keeps the
    // names sorted.
    std::set<std::string> names;
    for (auto& n : namesWithPrefix(textures_, prefix)) names.insert(n);
    for (auto& n : namesWithPrefix(textureBytes_, prefix)) names.insert(n);
    for (auto& [atlasName, atlas] : atlases_)
        for (auto& n : atlas.getNames(prefix)) names.insert(n);
    return {names.begin(), names.end()};
}

// Decodes each matching packed texture not yet decoded, so a broad prefix can be costly. Names
// that give no texture are left out.
void AssetManager::getTextures(std::string_view prefix, std::vector<Texture>& out) {
    for (auto& n : getTextureNames(prefix))
        if (Texture t = getTexture(n)) out.push_back(std::move(t));
}

const TextureAtlas* AssetManager::getTextureAtlas(std::string_view name) const { return findIn(atlases_, name); }

std::vector<std::string> AssetManager::getTextureAtlasNames(std::string_view name) const {
    return namesWithPrefix(atlases_, name);
}

const AssetBytes* AssetManager::getSound(std::string_view name) const { return findIn(sounds_, name); }

const pugi::xml_document* AssetManager::getXml(std::string_view name) const {
    auto it = xmls_.find(name);
    return it == xmls_.end() ? nullptr : it->second.get();
}

// Encoded textures come first and hide a raw file of the same name.
const AssetBytes* AssetManager::getByteArray(std::string_view name) const {
    if (auto* b = findIn(textureBytes_, name)) return b;
    return findIn(bytes_, name);
}

const std::shared_ptr<const LayoutDocument>* AssetManager::getLayout(std::string_view name) const {
    return findIn(layouts_, name);
}

const LayoutDocument* AssetManager::layoutOrRoot(std::string_view name) const {
    if (const auto* doc = getLayout(name)) return doc->get();
    // When this manager is its own root, a second lookup would only repeat the first.
    const auto* doc = root_ && root_ != this ? root_->getLayout(name) : nullptr;
    return doc ? doc->get() : nullptr;
}

std::vector<std::string> AssetManager::getLayoutNames() const { return namesWithPrefix(layouts_, ""); }
std::vector<std::string> AssetManager::getSoundNames() const { return namesWithPrefix(sounds_, ""); }

void AssetManager::dispose() {
    // Makes a step already posted, or one running further up the call stack, stop at its next
    // check. Resetting scheduled_ lets a new load post its own step straight away.
    ++generation_;
    scheduled_ = false;
    queue_.clear();
    jobs_.clear();
    textures_.clear();
    textureBytes_.clear();
    atlases_.clear();
    pendingAtlases_.clear();
    sounds_.clear();
    xmls_.clear();
    bytes_.clear();
    layouts_.clear();
    xmlTexts_.clear();
}

// The maps are sorted, so the same assets give the same bytes whatever order they were loaded in.
// An entry that the writer refuses is logged and left out, and the rest is still packed.
std::vector<std::uint8_t> AssetManager::packedBytes() const {
    AssetPackWriter w;
    auto add = [&w](AssetPack::Kind kind, const char* what, const std::string& name, std::span<const std::uint8_t> data) {
        if (!w.add(kind, name, data)) log("Wrong", std::string(what) + " \"" + name + "\" cannot be packed (bad name)", kWrongPriority);
    };
    for (auto& [name, bytes] : textureBytes_) add(AssetPack::Kind::Texture, "texture", name, bytes.span());
    for (auto& [name, bytes] : sounds_) add(AssetPack::Kind::Sound, "sound", name, bytes.span());
    for (auto& [name, text] : xmlTexts_)
        add(AssetPack::Kind::Xml, "XML", name, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    return w.finish();
}

bool AssetManager::writeByteArray(const fs::path& binDir) {
    if (mode_ != kPackingMode) {
        log("Wrong", "writeByteArray outside the packing mode", kWrongPriority);
        return false;
    }
    std::string error;
    bool ok = AtomicFile::write(binDir / AssetPack::kFileName, packedBytes(), error);
    if (!ok) log("Wrong", error, kWrongPriority);
    // The tables are written even if the pack failed, so one call reports both problems.
    if (tables_) {
        auto tables = tables_->packTables();
        if (!AtomicFile::write(binDir / "csv.cbin", tables, error)) {
            log("Wrong", error, kWrongPriority);
            ok = false;
        }
    }
    return ok;
}

}  // namespace rt
