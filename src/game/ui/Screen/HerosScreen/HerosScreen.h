#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/Screen/HerosScreen/HeroPage.h"
#include "game/ui/Screen/HerosScreen/HeroPages.h"
#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Signal.h"

namespace game {

class FendraButton;
class FendraList;

// The line-up screen ("spr_HerosScreen" of the library "Hero"): one page per line-up hero in
// "List_hero" and a strip of their icons in "List_littleIcon", sharing one collection. The
// buttons raise btnSignal ("Btn_hj", "Btn_jj", "Btn_sj" with the selected hero), bzSignal
// ("Btn_bz") and, for a gear slot, huanzhuangSignal(kind, position); each press remembers
// the strip index, which every refill selects again. Kept for the run.
class HerosScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "HerosScreen";
    static constexpr const char* kAssetGroup = "HerosScreen";
    static constexpr const char* kLayout = "Hero";
    static constexpr std::array<std::int32_t, 3> levelLock{19, 29, 39};
    using HeroPtr = std::shared_ptr<HeroFightInfo>;

    HerosScreen();

    std::shared_ptr<rt::Signal<const std::string&, HeroPtr>> btnSignal;
    std::shared_ptr<rt::Signal<>> bzSignal;
    std::shared_ptr<rt::Signal<const std::string&, std::int32_t>> huanzhuangSignal;
    // The strip selection changed to this hero.
    std::shared_ptr<rt::Signal<HeroPtr>> pageSignal;

    FendraList* littleList = nullptr;
    int perPage = 0;

    // The heroes into the shared collection, the strip back at perPage, every page drawn.
    void setCollection(std::vector<HeroPtr> list);
    // Selects the strip entry of the hero in slot `pos`; nothing without one.
    void scrollToPos(std::int32_t pos, double duration = 0);
    // Entry 0, the strip scrolled to it (the menu's way in).
    void selectFirst();
    // "Btn_bz" in its up (true) or disabled (false) look; it works in both.
    void setFormationLook(bool up);
    void setAdvanceGlow(bool on);

    HeroPtr selectedHero() const { return pages_.selected(); }
    int selectedIndex() const { return pages_.selectedIndex(); }
    // The drawn page of entry `index` (null while out of view).
    KiroSprite* pageView(int index) const { return pages_.page(index); }
    FendraList* pages() const { return pages_.pages(); }
    FendraButton* button(const std::string& name) const;

protected:
    void initialize() override;

private:
    rt::DisplayObjectPtr drawPage(const HeroPtr& hero, rt::ConnectionBag& taps);
    void pressed(const std::string& name);

    HeroPages pages_;
};

}  // namespace game
