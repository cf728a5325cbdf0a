#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/skill/effect/EffectStore.h"
#include "runtime/display/Sprite.h"
#include "runtime/signal/Connection.h"

namespace game {

class Buff;
class EffectData;
class FightHP;

// The effect layer of one fighter slot. Every display frame (`start`) it plays the
// requests queued on its fighter with pooled clips, by kind:
//   "word"   once, released when done, mirrored back on the enemy side so the text reads;
//   "normal" once, released when done;
//   "big"    once, at (100, 300) of the design surface for the own side, (540, 300) for the other;
//   "fly"    looping, moved to the target's layer within the request's time, then released;
//   "buff"   looping until its buff is cleared, the fighter dies or the fight ends.
// The clip kind follows the model name: "mc_" a layout clip, a particle description of the
// name an emitter, several textures of the name a movie, otherwise the effect file.
class EffectRender : public rt::Sprite {
public:
    // side 1: own side; -1: the enemy side (the screen mirrors that layer).
    EffectRender(EffectStore& store, int side);
    ~EffectRender() override;

    void init(FightHP& fighter);
    void start();
    void clear();
    // Releases every clip and frees the shared pools and atlases (all layers go together).
    void dispose();

    int side() const { return side_; }
    FightHP* fighter() const { return fighter_; }

    // The clip kind a model name makes (for the record: which of the four).
    enum class ClipKind { Layout, Particles, Movie, File };
    ClipKind clipKind(const std::string& model) const;

private:
    std::shared_ptr<IEffectCarton> build(const EffectData& request, EffectPool& pool);
    void play(EffectData& request);
    void onClearBuff(const Buff& buff);

    EffectStore& store_;
    int side_;
    FightHP* fighter_ = nullptr;
    rt::Connection buffConn_;
    std::vector<std::shared_ptr<IEffectCarton>> scratch_;
};

}  // namespace game
