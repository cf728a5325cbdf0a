#pragma once
#include <memory>

#include "game/components/KiroSprite.h"
#include "runtime/particles/ParticleSystem.h"

namespace game {

// An emitter placed in a layout: texture from the content's image "pdt", description
// from its text "cnf". It emits from the moment it is built until a screen stops it.
class QorpaPDParticleSystem : public KiroSprite, public IKiroComponent {
public:
    ~QorpaPDParticleSystem() override;
    void initialization(std::shared_ptr<KiroSprite> content, KiroLibrary& library) override;
    EditableProperties editableProperties() const override;
    void setEditableProperties(const EditableProperties&) override {}
    const std::string& name() const override { return KiroSprite::name(); }
    void setName(std::string n) override { KiroSprite::setName(std::move(n)); }

    std::shared_ptr<rt::ParticleSystem> pd;
};

}  // namespace game
