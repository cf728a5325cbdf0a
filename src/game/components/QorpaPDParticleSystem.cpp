/*
 * Replaces a layout symbol's content with a running emitter built from that content's image and
 * text. If either part is unusable, pd stays null, which code using it has to expect.
 */
#include "game/components/QorpaPDParticleSystem.h"

#include <nlohmann/json.hpp>

#include "runtime/log/Log.h"

namespace game {

QorpaPDParticleSystem::~QorpaPDParticleSystem() {
    // pd is shared and may outlive this component, so it is stopped and taken off the clock
    // explicitly.
    if (pd) {
        pd->stop(true);
        pd->setAnimated(false);
    }
}

void QorpaPDParticleSystem::initialization(std::shared_ptr<KiroSprite> content, KiroLibrary&) {
    spriteName = content->spriteName;
    // Looked up with optionalChild so that a missing part gives the single log entry below and no
    // separate miss report.
    rt::Image* image = content->optionalChild<rt::Image>("pdt");
    rt::TextField* text = content->optionalChild<rt::TextField>("cnf");
    std::optional<rt::ParticleConfig> config;
    if (text) config = rt::ParticleConfig::parse(text->text(), content->spriteName);
    if (!image || !config) {
        // A layout-file error: the component stays empty rather than failing the screen.
        rt::log("layout", "particle component " + content->spriteName + " needs an image \"pdt\" and a description \"cnf\"", 8);
        content->removeFromParent();
        return;
    }
    pd = std::make_shared<rt::ParticleSystem>(*config, image->texture());
    pd->setAnimated(true);
    pd->start();
    addChild(pd);
    content->removeFromParent();
}

EditableProperties QorpaPDParticleSystem::editableProperties() const { return {}; }

}  // namespace game
