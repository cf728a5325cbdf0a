#pragma once
#include <cstdint>
#include <memory>

#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Signal.h"

namespace rt {
class TextField;
}

namespace game {

class EquipmentFightInfo;
class QorpaPDParticleSystem;

// Strengthening one piece ("spr_equipLevelUpScreen" of library "EquipLevelUp", group
// "HerosScreen"): its card, level, the coins of the next level and its main stats against
// one refining class more; a strengthening's levels show as bursts and a "+n" that grows.
class EquipLevelUpScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "EquipLevelUpScreen";
    static constexpr const char* kLayout = "EquipLevelUp";
    static constexpr const char* kGroup = "HerosScreen";
    static constexpr std::uint32_t kShortTint = 0xFF0080;
    static constexpr std::uint32_t kNoTint = 0xFFFFFF;
    static constexpr std::uint32_t kGainColour = 0xFCDD03;
    static constexpr double kBurstSeconds = 0.3;

    EquipLevelUpScreen();
    ~EquipLevelUpScreen() override;

    std::shared_ptr<rt::Signal<>> autoSiganl;
    std::shared_ptr<rt::Signal<>> levelupSiganl;

    // The store's own piece: the level and class its pushes write show at once.
    std::shared_ptr<EquipmentFightInfo> equip;

    void setLevelUpEquip(std::shared_ptr<EquipmentFightInfo> piece);
    // Draws the piece again and plays the effects of `levels` levels gained (0: none).
    void update(std::int32_t levels);

    rt::TextField* gainLabel() const { return gain_.get(); }
    // Bursts started since the screen was built.
    int bursts() const { return bursts_; }

protected:
    void initialize() override;

private:
    void stats();

    std::shared_ptr<rt::TextField> gain_;
    QorpaPDParticleSystem* pd_ = nullptr;
    int bursts_ = 0;
};

}  // namespace game
