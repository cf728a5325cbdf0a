#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Signal.h"

namespace rt {
class TextField;
}

namespace game {

class FendraButton;
class KiroSprite;
class QorpaPDParticleSystem;
class TreasureFightInfo;

// Refining a treasure by feeding it up to four others no formation hero wears; the server
// turns them into experience and classes. Layout "HeroForge" of the group "HerosScreen",
// symbol "spr_TreasureAdvancedScreen".
class TreasureAdvancedScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "TreasureAdvancedScreen";
    static constexpr const char* kGroup = "HerosScreen";
    static constexpr const char* kLayout = "HeroForge";
    static constexpr const char* kAddText = "点击添加";
    static constexpr std::size_t kMaterials = 4;
    static constexpr std::int32_t kTopClass = 9;
    static constexpr std::int32_t kLastWornSlot = 17;

    using Materials = std::shared_ptr<std::vector<std::int32_t>>;

    TreasureAdvancedScreen();
    ~TreasureAdvancedScreen() override;

    std::shared_ptr<TreasureFightInfo> treasure;
    // The materials' slots; entry k belongs to the material button k.
    Materials addtreasures;
    std::vector<std::shared_ptr<TreasureFightInfo>> notActiveTreasures;
    std::shared_ptr<rt::Signal<>> advancedSiganl;
    std::shared_ptr<rt::Signal<>> addTreasureSignal;

    void setAdvancedTreasure(std::shared_ptr<TreasureFightInfo> t);
    void updateTreasures();
    // After a refine: the materials are gone, the stats are those of the new class.
    void clearTreasures();
    // The owned treasures that may be eaten: slot order, less the refined one and the worn.
    std::vector<std::shared_ptr<TreasureFightInfo>> candidates() const;
    // The first four class-0 candidates.
    void finderTreasures();

    // The text of "nature" as written (rich text).
    std::string natureText() const;

protected:
    void initialize() override;

private:
    std::vector<FendraButton*> materials_;
    rt::TextField *nature_ = nullptr, *name_ = nullptr;
    KiroSprite* card_ = nullptr;
    QorpaPDParticleSystem* pd_ = nullptr;
};

}  // namespace game
