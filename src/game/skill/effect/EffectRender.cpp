/*
 * Shows a fighter's queued effect requests as pooled clips. start empties the queue into play,
 * which takes a clip from the store's pool for the model, or has build make one of the kind
 * clipKind finds, then sets looping, auto release and placement by the request type and adds it as
 * a child. init must come first, since start does nothing without a fighter. Word, big and plain
 * effects end by themselves, flights with their tween, and buff clips when the fighter's clearBuff
 * signal reports their buff. clear releases what is showing; dispose also empties the store's
 * pools and atlases.
 */
#include "game/skill/effect/EffectRender.h"

#include <cmath>
#include <sstream>

#include <pugixml.hpp>

#include "game/model/csvData/Buff.h"
#include "game/skill/effect/EffectKiroMovieClip.h"
#include "game/skill/effect/EffectLoadMovieClip.h"
#include "game/skill/effect/EffectMovieClip.h"
#include "game/skill/FightHP.h"
#include "game/skill/effect/ParticleEffect.h"
#include "runtime/assets/AssetManager.h"
#include "runtime/log/Log.h"
#include "runtime/particles/ParticleConfig.h"
#include "runtime/tween/TweenManager.h"

namespace game {

namespace {

rt::BlendMode blendOf(const std::string& s) {
    if (s == "add") return rt::BlendMode::Add;
    if (s == "multiply") return rt::BlendMode::Multiply;
    if (s == "normal") return rt::BlendMode::Normal;
    if (s == "none") return rt::BlendMode::None;
    return rt::BlendMode::Auto;
}

// Design-surface points of the big effects.
constexpr rt::Point kBigMine{100, 300}, kBigEnemy{540, 300};

}  // namespace

EffectRender::EffectRender(EffectStore& store, int side) : store_(store), side_(side) {
    setTouchable(false);
    setName("EffectRender");
}

// The signal's handler captures this object, so the fighter must not reach it after destruction.
EffectRender::~EffectRender() { buffConn_.disconnect(); }

void EffectRender::init(FightHP& fighter) {
    fighter_ = &fighter;
    buffConn_ = fighter.clearBuff.add([this](const Buff& b) { onClearBuff(b); });
}

// The order decides: "mc_" anywhere in the name wins, then an XML asset, then textures. A movie
// needs at least two of them; a single texture, or no asset manager, leads to the effect file.
EffectRender::ClipKind EffectRender::clipKind(const std::string& model) const {
    if (model.find("mc_") != std::string::npos) return ClipKind::Layout;
    if (store_.assets && store_.assets->getXml(model)) return ClipKind::Particles;
    if (store_.assets && store_.assets->getTextureNames(model).size() > 1) return ClipKind::Movie;
    return ClipKind::File;
}

std::shared_ptr<IEffectCarton> EffectRender::build(const EffectData& r, EffectPool& pool) {
    const auto blend = blendOf(r.blendMode);
    switch (clipKind(r.model)) {
    case ClipKind::Layout:
        if (store_.library) return std::make_shared<EffectKiroMovieClip>(r.model, &pool, *store_.library, blend);
        break;
    case ClipKind::Particles: {
        std::ostringstream xml;
        // clipKind has already found the asset manager and this XML, so neither is checked again.
        store_.assets->getXml(r.model)->save(xml);
        auto config = rt::ParticleConfig::parse(xml.str(), r.model);
        std::vector<rt::Texture> textures;
        store_.assets->getTextures(r.model, textures);
        if (config) return std::make_shared<ParticleEffect>(r.model, &pool, *config, textures.empty() ? rt::Texture() : textures[0]);
        break;
    }
    case ClipKind::Movie: {
        std::vector<rt::Texture> textures;
        store_.assets->getTextures(r.model, textures);
        return std::make_shared<EffectMovieClip>(r.model, &pool, textures, r.fps, blend);
    }
    case ClipKind::File:
        if (store_.getSkill)
            return std::make_shared<EffectLoadMovieClip>(r.model, &pool, store_.files, store_.getSkill(r.model), r.fps,
                                                         blend);
        break;
    }
    return nullptr;
}

void EffectRender::start() {
    if (!fighter_) return;
    auto& queue = fighter_->effArr;
    while (!queue.empty()) {
        // Requests are taken from the back, so a queue of a, b, c plays c first.
        auto r = std::move(queue.back());
        queue.pop_back();
        if (r && r->enableType()) play(*r);
        // r goes back to its pool here
    }
}

void EffectRender::play(EffectData& r) {
    auto& pool = store_.pools[r.model];
    if (pool.empty()) {
        auto made = build(r, pool);
        if (!made) {
            rt::log("Wrong", "effect " + r.model + ": no clip can be made");
            return;
        }
        pool.push_back(std::move(made));
    }
    auto clip = pool.back();
    pool.pop_back();
    if (r.model.find("mc_") != std::string::npos)
        if (auto* k = dynamic_cast<EffectKiroMovieClip*>(clip.get())) k->setName(r.skillname);
    auto& o = clip->object();
    if (r.type == EffectData::WORD) {
        clip->setLoop(false), clip->setAuto(true);
        clip->setScaleX(float(side_));
    } else if (r.type == EffectData::BIG) {
        clip->setLoop(false), clip->setAuto(true);
        const rt::Point at = globalToLocal(side_ == 1 ? kBigMine : kBigEnemy);
        o.setPosition(at.x, at.y);
    } else if (r.type == EffectData::FLY) {
        // A looping clip without auto release does not end by itself; the tween's completion
        // releases it.
        clip->setLoop(true), clip->setAuto(false);
        rt::Point to{0, 0};
        if (auto* t = r.target; t && t->effectRender) to = globalToLocal(t->effectRender->localToGlobal({0, 0}));
        const double dist = std::hypot(to.x, to.y);
        // For an offset of (300, -400) the distance is 500 and the angle asin(-0.8), about -0.93
        // radians. A zero distance skips the division.
        clip->setRotation(dist > 0 ? float(std::asin(to.y / dist)) : 0.f);
        if (store_.tweens) {
            // A reused clip may still carry the tween of an earlier flight, which would go on
            // moving it and release it too early.
            store_.tweens->cancel(o);
            // The weak pointer keeps the tween from owning the clip; one destroyed before its
            // arrival is skipped.
            std::weak_ptr<IEffectCarton> weak = clip;
            store_.tweens->to(o, r.timer, {{rt::Prop::X, to.x}, {rt::Prop::Y, to.y}},
                              rt::TweenOptions().transition("easeinquad").onComplete([weak] {
                                  if (auto c = weak.lock()) c->setUsed(false);
                              }));
        }
    } else if (r.type == EffectData::BUFF) {
        clip->setLoop(true), clip->setAuto(false);
    } else {
        clip->setLoop(false), clip->setAuto(true);
    }
    clip->setUsed(true);
    addChild(o.self());
}

void EffectRender::onClearBuff(const Buff& buff) {
    auto eff = buff.Efficiency();
    if (eff.empty()) return;
    // The view reads the characters of `eff`, which must outlive it. An effect text "abc$add$12"
    // ends the clips named "abc".
    const auto model = EffectData::modelOf(eff);
    scratch_.clear();
    for (int i = 0; i < numChildren(); ++i)
        if (auto c = std::dynamic_pointer_cast<IEffectCarton>(getChildAt(i)->self()); c && c->name() == model)
            scratch_.push_back(std::move(c));
    // Released only after the walk, since a release may take a child out of the list and shift the
    // indices.
    for (auto& c : scratch_) c->setUsed(false);
    scratch_.clear();
}

void EffectRender::clear() {
    buffConn_.disconnect();
    fighter_ = nullptr;
    scratch_.clear();
    for (int i = 0; i < numChildren(); ++i)
        if (auto c = std::dynamic_pointer_cast<IEffectCarton>(getChildAt(i)->self())) scratch_.push_back(std::move(c));
    for (auto& c : scratch_) c->setUsed(false);
    scratch_.clear();
}

void EffectRender::dispose() {
    clear();
    for (auto& [name, pool] : store_.pools) {
        // Clips from effect files give back their use of an atlas before disposeDIC drops the
        // entries that are left.
        for (auto& c : pool)
            if (c->fromEffectFile()) c->dispose();
        // Emptied but not erased: each clip was built with the address of its pool.
        pool.clear();
    }
    store_.files.disposeDIC();
    removeFromParent();
}

}  // namespace game
