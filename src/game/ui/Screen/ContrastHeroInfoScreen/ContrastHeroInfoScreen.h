#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/ui/Screen/HerosScreen/HeroPages.h"
#include "game/ui/base/BaseScreen.h"

namespace game {

class SOfflinePlayerInfoPvpToClient;
class UserData;

// The hero comparison ("spr_ContrastHeroInfo" of the library "Hero"): read-only pages of one
// side of an arena comparison, drawn as the line-up screen's pages with its own treasure
// locks (20, 30, 40, labelled by the level alone) and no markers or slot actions. It keeps
// the opponent's record and heroes for the way back to the comparison pop-up.
class ContrastHeroInfoScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "ContrastHeroInfoScreen";
    static constexpr const char* kAssetGroup = "HerosScreen";
    static constexpr const char* kLayout = "Hero";
    static constexpr std::array<std::int32_t, 3> levelLock{20, 30, 40};
    // The colour index of a page's "nameLabel" before its class raises it.
    static constexpr std::int32_t kNameQuality = 8;
    using HeroPtr = std::shared_ptr<HeroFightInfo>;
    using Opponent = std::shared_ptr<const SOfflinePlayerInfoPvpToClient>;

    ContrastHeroInfoScreen();

    std::shared_ptr<rt::Signal<>> backSignal;

    // The opponent's side at `hero` (one of `heroes`).
    void setHeroData(Opponent opponent, std::vector<HeroPtr> heroes, const HeroPtr& hero);
    // The own line-up at the own hero in the slot of `hero`.
    void setMyData(const UserData& user, const HeroPtr& hero, Opponent opponent, std::vector<HeroPtr> heroes);

    const Opponent& opponent() const { return _hero; }
    const std::vector<HeroPtr>& opponentHeroes() const { return _list; }
    std::int32_t lv() const { return lv_; }
    HeroPtr selectedHero() const { return pages_.selected(); }
    KiroSprite* pageView(int index) const { return pages_.page(index); }
    int selectedIndex() const { return pages_.selectedIndex(); }
    FendraList* pages() const { return pages_.pages(); }

protected:
    void initialize() override;

private:
    void show(const std::string& name, std::vector<HeroPtr> heroes, const HeroPtr& at, bool bySlot);
    rt::DisplayObjectPtr drawPage(const HeroPtr& hero, rt::ConnectionBag& taps);

    Opponent _hero;
    std::vector<HeroPtr> _list;
    std::int32_t lv_ = 0;
    std::string name_;
    std::vector<HeroPtr> shown_;
    HeroPtr at_;
    bool bySlot_ = false;
    HeroPages pages_;
};

}  // namespace game
