/*
 * Plays one-shot burst animations for a board cell through a movie clip that is reused until a
 * different effect is asked for. initData has to come first because it creates the clip; setBorn
 * then places it and playSkill starts a run. During a run the enter-frame connection advances the
 * clip, each new frame flickers and turns it, and completion hides it again.
 */
#include "game/board/ParticleViewObject.h"

#include <numbers>

#include "game/board/ModelData.h"
#include "game/skill/FightRandom.h"
#include "runtime/assets/AssetManager.h"

namespace game {

const std::vector<rt::Texture>& ParticleViewObject::frames(const std::string& name) {
    // The cache is the board's, so each client keeps the frames of its own asset manager.
    static const std::vector<rt::Texture> none;
    if (!board_) return none;
    auto& c = board_->burstFrames;
    auto it = c.find(name);
    if (it != c.end() && !it->second.empty()) return it->second;
    std::vector<rt::Texture> found;
    if (assets_) assets_->getTextures(name, found);
    // An empty list is not kept: the frames may come with a later asset load.
    if (found.empty()) return none;
    // The returned reference outlives later insertions, since std::map does not move its nodes.
    return c[name] = std::move(found);
}

double ParticleViewObject::directionOf(int bit) {
    switch (bit) {
        case 1: return -std::numbers::pi / 2;
        case 2: return std::numbers::pi;
        case 4: return std::numbers::pi / 2;
        default: return 0;
    }
}

// Position, alpha and child index carry over, so the new clip takes the old one's place in the
// drawing order. Pivot and rotation do not, which is why callers set the pivot after loading.
void ParticleViewObject::load(const std::vector<rt::Texture>& list) {
    auto fresh = std::make_shared<rt::MovieClip>(float(kFps));
    for (const auto& t : list) fresh->addFrame(t);
    fresh->setLoop(false);
    fresh->setTouchable(false);
    fresh->setBlendMode(rt::BlendMode::Add);
    if (clip_) {
        fresh->setPosition(clip_->x(), clip_->y());
        fresh->setAlpha(clip_->alpha());
        if (auto* parent = clip_->parent()) {
            const int at = parent->getChildIndex(clip_.get());
            clip_->removeFromParent();
            parent->addChildAt(fresh, at);
        }
    }
    clip_ = fresh;
    // The placement setters write through view, so it has to follow every clip swap.
    view = clip_;
    end_ = clip_->onComplete().add([this] { onEnd(); });
}

void ParticleViewObject::initData(ModelData* board, rt::AssetManager* assets) {
    board_ = board;
    assets_ = assets;
    if (clip_) return;
    load(frames("S_NONE"));
    loaded_ = "NONE";
    clip_->setAlpha(0);
    clip_->stop();
    clip_->setPivotX(clip_->width() / 2);
    clip_->setPivotY(clip_->height() / 2);
}

void ParticleViewObject::setBorn(int c, int r) {
    col = c;
    row = r;
    if (!board_ || !board_->gameConfig) return;
    setX(board_->gameConfig->centreX(c));
    setY(board_->gameConfig->centreY(r));
}

void ParticleViewObject::playSkill(const std::string& effect, int mask) {
    count = mask;
    // The clip is rebuilt only when the effect changes; a cell mostly repeats its effect.
    if (effect != loaded_ || !clip_) load(frames("S_" + effect));
    loaded_ = effect;
    frame_ = clip_->onFrame().add([this](int) { onFrame(); });
    // With the pivot on its right edge the unrotated clip reaches left of the cell, which is why
    // mask bit 8 maps to rotation 0 and bit 2 to pi.
    if (effect == "NONE") {
        clip_->setPivotX(clip_->width());
        clip_->setPivotY(clip_->height() / 2);
    } else {
        clip_->setPivotX(clip_->width() / 2);
        clip_->setPivotY(clip_->height() / 2);
    }
    clip_->setRotation(0);
    clock_ = clip_->onEnterFrame().add([this](std::int64_t ms) {
        if (clip_) clip_->advanceTime(ms);
    });
    clip_->gotoAndPlay(0);
}

// Picks one of the set mask bits at random per frame: mask 5 gives bits 1 and 4, so the clip flips
// between -pi/2 and pi/2. Mask 0 leaves the rotation at 0.
void ParticleViewObject::onFrame() {
    if (!clip_ || !board_) return;
    FightRandom& random = board_->random();
    clip_->setAlpha(float(0.5 + random.next() * 0.5));
    int bits[4], n = 0;
    for (int b : {1, 2, 4, 8})
        if (count & b) bits[n++] = b;
    if (n > 0) clip_->setRotation(float(directionOf(bits[random.index(n)])));
}

void ParticleViewObject::onEnd() {
    if (clip_) clip_->setAlpha(0);
    // The end_ connection stays, because a repeat of the same effect skips load and still needs
    // its completion handled.
    frame_.disconnect();
    clock_.disconnect();
}

void ParticleViewObject::removeFromParent() {
    clock_.disconnect();
    frame_.disconnect();
    end_.disconnect();
    if (clip_) clip_->removeFromParent();
}

}  // namespace game
