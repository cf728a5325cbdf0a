#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "game/ui/base/BaseUI.h"
#include "runtime/signal/Signal.h"

namespace rt {
class ListCollection;
}

namespace game {

class FendraList;
class HeroFightInfo;
class KiroSprite;
class UserData;
class SOfflinePlayerInfoPvpToClient;

// The line-up comparison ("spr_contrastHero"): the player's heroes in "MyInfo" beside an
// arena opponent's in "Info". "chakan" on a row raises ckSignal(side, hero) (side 0 own,
// 1 opponent) and closes. Every way out first drops all ckSignal listeners, so each opening
// carries only the listener its opener adds.
class ContrastHeroScreen : public BaseUI {
public:
    static constexpr const char* NAME = "ContrastHeroScreen";
    using HeroPtr = std::shared_ptr<HeroFightInfo>;

    ContrastHeroScreen();

    std::shared_ptr<rt::Signal<std::int32_t, HeroPtr>> ckSignal;

    void setHeroInfo(const UserData& user, const SOfflinePlayerInfoPvpToClient& opponent,
                     const std::vector<HeroPtr>& heroes);
    // What "chakan" on row `index` of a side does.
    void choose(std::int32_t side, std::size_t index);
    void close() override;

    KiroSprite* side(std::int32_t s) const;
    const std::vector<HeroPtr>& heroes(std::int32_t s) const { return heroes_[s ? 1 : 0]; }

protected:
    void initialize() override;

private:
    void build();
    std::shared_ptr<rt::DisplayObject> drawRow(std::int32_t side, std::size_t index, const std::string& symbol,
                                                rt::ConnectionBag& taps);

    std::vector<HeroPtr> heroes_[2];
    std::shared_ptr<rt::ListCollection> data_[2];
};

}  // namespace game
