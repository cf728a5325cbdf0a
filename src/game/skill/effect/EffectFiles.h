#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/assets/AssetBytes.h"
#include "runtime/context/Lifetime.h"
#include "runtime/display/Texture.h"
#include "runtime/display/TextureAtlas.h"
#include "runtime/signal/Signal.h"

namespace rt {
class Loop;
}

namespace game {

// Where an effect file's bytes come from: the packed store's bytes, or a loose file path.
struct EffectSource {
    std::string key;  // names the file in caches and log lines
    rt::AssetBytes bytes;
    std::string path;  // when there are no bytes
};

// The effect files of a client: file bytes cached by path for the whole run, and one atlas
// per effect file shared by its clips with a use count. The first clip of a file starts
// the upload (a later loop turn); clips of that file asked for meanwhile wait for it, so a
// file is read, split and decoded once. A damaged file is refused with one "Wrong" line
// and stays refused: its clips show nothing and the fight goes on.
class EffectFiles {
public:
    using Frames = std::vector<rt::Texture>;
    // Called once: with the frames, or with null when the file is refused.
    using Ready = std::function<void(const Frames*)>;

    explicit EffectFiles(rt::Loop& loop);
    ~EffectFiles();
    EffectFiles(const EffectFiles&) = delete;
    EffectFiles& operator=(const EffectFiles&) = delete;

    // Takes one use of the file's atlas; `ready` runs at once when the frames are there,
    // else when the upload ends. The returned connection cancels a wait (not the use).
    [[nodiscard]] rt::Connection acquire(const EffectSource& source, Ready ready);
    // Gives back one use; the last one disposes the atlas.
    void release(const std::string& key);
    // Drops every atlas (the layers are all gone); file bytes stay cached.
    void disposeDIC();

    int uses(const std::string& key) const;
    std::size_t atlases() const { return entries_.size(); }
    std::size_t uploads() const { return uploads_; }

private:
    struct Entry {
        enum class State { Uploading, Ready, Refused } state = State::Uploading;
        std::shared_ptr<rt::TextureAtlas> atlas;
        Frames frames;
        int uses = 0;
        rt::Signal<const Frames*> done;
    };
    void upload(const std::string& key, EffectSource source);
    void finish(const std::string& key, const rt::AssetBytes& bytes);

    rt::Loop& loop_;
    std::map<std::string, std::unique_ptr<Entry>> entries_;
    std::map<std::string, rt::AssetBytes> fileBytes_;
    std::size_t uploads_ = 0;
    rt::Lifetime life_{"EffectFiles"};
};

}  // namespace game
