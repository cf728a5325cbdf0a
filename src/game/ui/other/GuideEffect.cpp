/*
 * Drives a pooled particle emitter around a rectangle's edge. The constructor borrows and
 * configures the emitter, showRectangle() places it and starts leg 0, and each finished leg starts
 * the next through runLeg(). All legs tween the same emitter, so showRectangle() and stop() both
 * cancel its tweens.
 */
#include "game/ui/other/GuideEffect.h"

#include <sstream>

#include <pugixml.hpp>

#include "game/components/ParticlePool.h"
#include "game/manager/GameAssetManager.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/tween/TweenManager.h"

namespace game {

namespace {
// Scales each 8-bit channel to 0..1 with full alpha: 0xFF8000 gives red 1, green about 0.502 and
// blue 0.
rt::ParticleColor rgb(std::uint32_t c) {
    return {float((c >> 16) & 0xff) / 255.f, float((c >> 8) & 0xff) / 255.f, float(c & 0xff) / 255.f, 1};
}
}  // namespace

GuideEffect::GuideEffect(GameAssetManager* assets, rt::TweenManager* tweens) : tweens_(tweens) {
    setTouchable(false);
    std::string xml;
    rt::Texture texture;
    if (assets) {
        if (const pugi::xml_document* doc = assets->getXml(kConfig)) {
            std::ostringstream out;
            doc->save(out);
            xml = out.str();
        }
        texture = assets->getTexture(kTexture);
    }
    emitter_ = ParticlePool::getParticle(kPoolName, xml, texture);
    auto& c = emitter_->config();
    // Set after the pool call, so these values override whatever the XML description gave.
    c.speed = 30;
    c.maxParticles = 200;
    c.lifespan = 1;
    c.startSize = 5;
    c.startColor = rgb(0xFF8000);
    c.endColor = rgb(0xFF0000);
    addChild(emitter_);
}

GuideEffect::~GuideEffect() = default;

void GuideEffect::showRectangle(const rt::Rectangle& rect, rt::DisplayObjectContainer* container) {
    if (!container) container = stage();
    if (container) container->addChild(self());
    rect_ = rect;
    // A leg left from an earlier rectangle would otherwise go on moving the emitter along with the
    // new one.
    if (tweens_) tweens_->cancel(*emitter_);
    emitter_->setAnimated(true);
    emitter_->setX(rect.x);
    emitter_->setY(rect.y);
    // The emitter's x and y hold the rectangle's corner; only the emitter offset, reset here,
    // travels along the edge.
    emitter_->setEmitterX(0);
    emitter_->setEmitterY(0);
    emitter_->start();
    // A rectangle without extent keeps the emitter still at its corner instead of chaining legs of
    // zero length.
    if (rect.width > 0 || rect.height > 0) runLeg(0);
}

void GuideEffect::runLeg(int leg) {
    // Speed is read as each leg begins, so a change applies from the next leg.
    if (!tweens_ || speed_ <= 0) return;
    const bool across = leg % 2 == 0;
    const double length = across ? rect_.width : rect_.height;
    const rt::Prop prop = across ? rt::ParticleSystem::kEmitterX : rt::ParticleSystem::kEmitterY;
    // For a 200 by 100 rectangle at speed 500, leg 0 takes 0.4 s to x 200, leg 1 takes 0.2 s to y
    // 100, and legs 2 and 3 return to 0.
    const double to = (leg == 0 || leg == 1) ? length : 0;
    leg_ = life_.to(*tweens_, *emitter_, length / speed_, {{prop, to}},
                    rt::TweenOptions().transition("linear").onComplete([this, leg] { runLeg((leg + 1) % 4); }));
}

void GuideEffect::stop() {
    removeFromParent();
    emitter_->setAnimated(false);
    emitter_->stop(true);
    if (tweens_) tweens_->cancel(*emitter_);
}

void GuideEffect::dispose() {
    stop();
    if (emitter_) {
        emitter_->removeFromParent();
        ParticlePool::returnParticle(emitter_);
    }
    removeChildren();
}

}  // namespace game
