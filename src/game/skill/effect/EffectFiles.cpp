/*
 * Loads effect files and shares their atlases among clips by a use count. acquire creates the
 * entry for a new key and schedules upload, which gets the bytes from the source, the path cache
 * or the disk and hands them to finish. finish splits, checks and decodes them, moves the entry
 * from Uploading to Ready or Refused, and wakes the waiting callbacks. release and disposeDIC can
 * drop an entry in between, so finish looks its key up again instead of keeping a pointer.
 */
#include "game/skill/effect/EffectFiles.h"

#include <pugixml.hpp>

#include "game/skill/effect/EffectFile.h"
#include "runtime/assets/AtomicFile.h"
#include "runtime/log/Log.h"
#include "runtime/loop/Loop.h"
#include "runtime/render/ImageCodec.h"

namespace game {

namespace {
// 64 × 1,048,576 = 67,108,864 bytes, the limit given to the read of a loose file.
constexpr std::uintmax_t kMaxEffectFile = 64u << 20;

// The atlas description must parse and name at least one region: a file whose XML does
// not is damaged, not an effect without frames.
bool atlasXml(std::string_view xml, std::string& why) {
    pugi::xml_document doc;
    auto r = doc.load_buffer(xml.data(), xml.size());
    if (!r) {
        why = std::string("atlas XML does not parse: ") + r.description();
        return false;
    }
    auto root = doc.child("TextureAtlas");
    if (!root || !root.child("SubTexture")) {
        why = "atlas XML names no SubTexture";
        return false;
    }
    return true;
}
}  // namespace

EffectFiles::EffectFiles(rt::Loop& loop) : loop_(loop) {}
EffectFiles::~EffectFiles() = default;

rt::Connection EffectFiles::acquire(const EffectSource& source, Ready ready) {
    auto it = entries_.find(source.key);
    if (it == entries_.end()) {
        it = entries_.emplace(source.key, std::make_unique<Entry>()).first;
        upload(source.key, source);
    }
    Entry& e = *it->second;
    // A refused file counts no use, so its clips have nothing to give back.
    if (e.state == Entry::State::Refused) {
        ready(nullptr);
        return {};
    }
    ++e.uses;
    if (e.state == Entry::State::Ready) {
        ready(&e.frames);
        return {};
    }
    return e.done.addOnce(std::move(ready));
}

void EffectFiles::release(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end() || it->second->state == Entry::State::Refused) return;
    // Giving back the last use during an upload removes the entry too, and its waiting callbacks
    // with it.
    if (it->second->uses <= 1) entries_.erase(it);
    else --it->second->uses;
}

void EffectFiles::disposeDIC() {
    // Refused files stay known, so a damaged file is reported once per run.
    for (auto it = entries_.begin(); it != entries_.end();)
        it = it->second->state == Entry::State::Refused ? std::next(it) : entries_.erase(it);
}

int EffectFiles::uses(const std::string& key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? 0 : it->second->uses;
}

void EffectFiles::upload(const std::string& key, EffectSource source) {
    ++uploads_;
    // The timer runs after this call has returned, so the key and the source are captured by
    // value.
    life_.setTimeout(loop_, 0, [this, key, source = std::move(source)] {
        if (!source.bytes.empty()) return finish(key, source.bytes);
        auto cached = fileBytes_.find(source.path);
        if (cached != fileBytes_.end()) return finish(key, cached->second);
        std::string error;
        auto read = rt::AtomicFile::read(source.path, kMaxEffectFile, error);
        if (!read) {
            rt::log("Wrong", "effect " + key + ": " + error);
            return finish(key, {});
        }
        auto& bytes = fileBytes_[source.path] = rt::AssetBytes(std::move(*read));
        finish(key, bytes);
    });
}

void EffectFiles::finish(const std::string& key, const rt::AssetBytes& bytes) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return;  // every clip of it went before the upload ended
    Entry& e = *it->second;
    std::string why;
    // A failed read arrives as empty bytes and is already logged, so `why` stays empty and the
    // refusal below adds no second line.
    auto file = bytes.empty() ? std::nullopt : EffectFile::split(bytes.span(), why);
    bool ok = file && atlasXml(file->xml, why);
    std::shared_ptr<rt::TextureData> picture;
    if (ok) {
        picture = rt::ImageCodec::decode({file->texture.begin(), file->texture.end()}, key);
        ok = picture != nullptr;  // the codec has said why
        why.clear();
    }
    if (!ok) {
        if (!why.empty()) rt::log("Wrong", "effect " + key + " refused: " + why);
        e.state = Entry::State::Refused;
        e.uses = 0;
        e.done.dispatch(nullptr);
        return;
    }
    e.atlas = std::make_shared<rt::TextureAtlas>(rt::Texture(picture), file->xml, key);
    e.frames = e.atlas->getTextures();
    e.state = Entry::State::Ready;
    // The frames live in the entry, so a callback that needs them for longer must copy them.
    e.done.dispatch(&e.frames);
}

}  // namespace game
