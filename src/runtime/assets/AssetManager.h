#pragma once
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/assets/AssetBytes.h"
#include "runtime/display/Texture.h"
#include "runtime/display/TextureAtlas.h"
#include "runtime/signal/Signal.h"

namespace pugi {
class xml_document;
}

namespace rt {

class LayoutDocument;
class Loop;
class TableSink;

// Loads the files of the asset tree, or our packed form of it, and holds them by asset
// name (the file name without folder and extension; a later file of the same name
// replaces the earlier one). Loading runs on later loop turns, a few files per turn,
// never inside the call that starts it; progress is reported as the loaded share of the
// queue, reaching exactly 1 once, after everything is in.
//
// What a file becomes, by extension: ".png", ".jpg", ".atf" a texture (".atf" files
// hold PNG bytes under the compressed-texture name); ".xml" a texture atlas when its
// root is <TextureAtlas> (its picture is the texture named after its imagePath, which
// then leaves the plain textures), else an XML document; ".layout.json" a layout file
// (its style sheet is looked up here, then in the root manager);
// ".mp3", ".ogg", ".wav" a sound (bytes); ".csv" a table text and ".cbin" the packed
// tables, both handed to the table sink; "assets.pack" our container, whose entries
// join as if loaded one by one; anything else raw bytes. Hidden files are skipped.
class AssetManager {
public:
    // Packing mode: textures are kept as bytes, not decoded, and writeByteArray works.
    static constexpr const char* kPackingMode = "mode_dabao";
    using Progress = std::function<void(double)>;

    explicit AssetManager(Loop& loop);
    virtual ~AssetManager();
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;

    // A folder brings every file in it and its sub-folders (in path order); a file
    // itself. A path that does not exist is queued too and fails when loaded.
    void enqueue(const std::filesystem::path& path);
    void enqueue(const std::vector<std::filesystem::path>& paths);
    // Files queued and not yet loaded.
    std::size_t numQueuedAssets() const;
    // Loads everything queued so far. Two loads started one after the other run in turn.
    void loadQueue(Progress onProgress);
    bool isLoading() const { return !jobs_.empty(); }

    // When set, the first file that fails ends the load: the rest of it is dropped and
    // its progress never reaches 1. Otherwise the load goes on with the other files.
    void setStopOnError(bool v) { stopOnError_ = v; }
    // Dispatched (after a "Wrong" line naming the file) for every file that cannot be loaded.
    Signal<> loadErrorSignal;
    // The files read but refused (truncated or corrupt), by path, since the manager was
    // made (a dispose keeps the list: the load's failure handlers may run after it):
    // packed tables and asset packs, and layouts, atlases, XML files and pictures that do
    // not parse. Data the game cannot run without, unlike a missing file.
    const std::vector<std::string>& damagedFiles() const { return damaged_; }

    Texture getTexture(std::string_view name);
    // Every texture whose name begins with `prefix`, ascending by name, appended to `out`.
    void getTextures(std::string_view prefix, std::vector<Texture>& out);
    std::vector<std::string> getTextureNames(std::string_view prefix = {}) const;
    const TextureAtlas* getTextureAtlas(std::string_view name) const;
    // The atlases whose names begin with `name`, ascending; empty when none.
    std::vector<std::string> getTextureAtlasNames(std::string_view name) const;
    const AssetBytes* getSound(std::string_view name) const;
    const pugi::xml_document* getXml(std::string_view name) const;
    // The encoded bytes of a texture held as bytes (packed or packing mode), or of a
    // file of no other kind; null when there are none.
    const AssetBytes* getByteArray(std::string_view name) const;
    const std::shared_ptr<const LayoutDocument>* getLayout(std::string_view name) const;
    // Parses `text` as the layout file `fileName` and holds it by `name`; false (logged and
    // counted among the damaged files) when it does not parse.
    bool addLayout(const std::string& name, std::string_view text, const std::string& fileName,
                   const std::string& source);
    std::vector<std::string> getLayoutNames() const;
    std::vector<std::string> getSoundNames() const;

    // Frees everything held and stops a load in progress (its progress never comes).
    virtual void dispose();

    void setTableSink(TableSink* sink) { tables_ = sink; }
    TableSink* tableSink() const { return tables_; }

    const std::string& mode() const { return mode_; }
    void setMode(std::string m) { mode_ = std::move(m); }
    // The main manager, for groups.
    AssetManager* root() const { return root_; }
    void setRoot(AssetManager* r) { root_ = r; }

    // Packing mode, after the packing load: writes `binDir`/assets.pack (every texture
    // as bytes by name, every sound by name, every XML file and atlas description as text) and `binDir`/csv.cbin (the tables). False,
    // logged on "Wrong", when not in packing mode or a file cannot be written.
    bool writeByteArray(const std::filesystem::path& binDir);
    // The pack's bytes alone (the packing tool writes them itself).
    std::vector<std::uint8_t> packedBytes() const;

    // Largest single file read.
    void setMaxFileBytes(std::uintmax_t n) { maxFileBytes_ = n; }
    // Files loaded per loop turn.
    void setFilesPerTurn(int n) { filesPerTurn_ = n > 0 ? n : 1; }

private:
    struct Job {
        std::vector<std::filesystem::path> files;
        std::size_t next = 0;
        Progress progress;
    };
    struct PendingAtlas {
        std::string name, imageName, source, xml;
    };
    void schedule();
    void step();
    // False when the file failed (already logged).
    bool loadFile(const std::filesystem::path& file);
    bool addEncodedTexture(const std::string& name, AssetBytes bytes, const std::string& source);
    bool addXml(const std::string& name, const std::string& text, const std::string& source);
    bool addPack(std::vector<std::uint8_t> bytes, const std::string& source);
    bool finishAtlases();
    // The layout file of that name here, else in the root manager: a style sheet.
    const LayoutDocument* layoutOrRoot(std::string_view name) const;
    void fail(const std::string& source, const std::string& why);
    // The same for a file that was read but does not parse.
    void damaged(const std::string& source, const std::string& why);

    Loop& loop_;
    std::deque<std::filesystem::path> queue_;
    std::deque<Job> jobs_;
    bool scheduled_ = false;
    bool stopOnError_ = false;
    bool failedThisStep_ = false;
    std::vector<std::string> damaged_;
    std::uint64_t generation_ = 0;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);

    std::map<std::string, Texture, std::less<>> textures_;
    std::map<std::string, AssetBytes, std::less<>> textureBytes_;  // encoded, decoded on demand
    std::map<std::string, TextureAtlas, std::less<>> atlases_;
    std::vector<PendingAtlas> pendingAtlases_;
    std::map<std::string, AssetBytes, std::less<>> sounds_;
    std::map<std::string, std::unique_ptr<pugi::xml_document>, std::less<>> xmls_;
    // Packing mode: the text of every XML file and atlas description, packed as read.
    std::map<std::string, std::string, std::less<>> xmlTexts_;
    std::map<std::string, AssetBytes, std::less<>> bytes_;
    std::map<std::string, std::shared_ptr<const LayoutDocument>, std::less<>> layouts_;

    TableSink* tables_ = nullptr;
    std::string mode_;
    AssetManager* root_ = nullptr;
    std::uintmax_t maxFileBytes_ = 256u << 20;
    int filesPerTurn_ = 8;
};

}  // namespace rt
