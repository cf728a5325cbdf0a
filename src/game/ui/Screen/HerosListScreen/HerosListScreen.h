#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Connection.h"
#include "runtime/signal/Signal.h"

namespace rt {
class ListCollection;
}

namespace game {

class FendraButton;
class FendraList;
class HeroFightInfo;
class KiroSprite;
class SBebrisInfoToClient;

// The hero bag ("spr_HeroListScreen" of library "List", group "ChooseScreen"): the hero
// tab lists every owned hero with advance, level-up and decompose buttons; the fragment tab
// lists the hero fragment stacks with a compose button each and the universal hero
// fragments of five, four and three stars. Rows are drawn from the store's own records
// when the list shows them.
class HerosListScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "HerosListScreen";
    static constexpr const char* kLayout = "List";
    static constexpr const char* kGroup = "ChooseScreen";
    static constexpr const char* kNote = "注:合成英雄备需消耗{0}个{1}星万能碎片";
    // The universal hero fragments shown by "label_wn0".."label_wn2": five, four, three stars.
    static constexpr std::int32_t kUniversal[3] = {60995, 60994, 60993};
    static constexpr std::int32_t kBagLimit = 100;

    using HeroPtr = std::shared_ptr<HeroFightInfo>;
    using ChipPtr = std::shared_ptr<SBebrisInfoToClient>;

    HerosListScreen();
    ~HerosListScreen() override;

    // "Btn_jj", "Btn_sj" (with the row's hero) and "Btn_fj" (no hero).
    std::shared_ptr<rt::Signal<HeroPtr, std::string>> heroSignal;
    // "Btn_hc" of a fragment row: the hero id and the shortfall.
    std::shared_ptr<rt::Signal<std::int32_t, std::int32_t>> chipHCSignal;

    void setHeroCollection(std::vector<HeroPtr> list);
    void setHeroChipCollection(std::vector<ChipPtr> list);
    // Hero tab; the universal counts; the fragment rows that still hold fragments.
    void updata();
    void selectTab(int index);

    // Whether a stack can be composed now (its count and the universal fragments of its
    // item's quality reach the hero's need), and its shortfall (need minus count).
    bool composable(const SBebrisInfoToClient& chip) const;
    std::int32_t shortfall(const SBebrisInfoToClient& chip) const;
    // Composable stacks first, then by hero quality, high to low; equal ones keep their order.
    void sortChips(std::vector<ChipPtr>& chips) const;

    // The positions chosen for decomposition (the multi-select picker fills it in place) and
    // the heroes offered for it; the view keeps them, as the picker reports after the
    // mediator has left.
    std::shared_ptr<std::vector<std::int32_t>> addFjheros = std::make_shared<std::vector<std::int32_t>>();
    std::vector<HeroPtr> notActiveHeros;

    // Both lists from the store (the stacks sorted), ending on the hero tab: what every
    // show does, and the decompose reply.
    void fill();

    const std::vector<HeroPtr>& heroes() const { return heroes_; }
    const std::vector<ChipPtr>& chips() const { return chips_; }
    FendraList* heroList() const;
    FendraList* chipList() const;

protected:
    void initialize() override;

private:
    rt::DisplayObjectPtr drawHero(std::size_t index, const std::string& symbol);
    rt::DisplayObjectPtr drawChip(std::size_t index, const std::string& symbol);
    void showCount();

    std::vector<HeroPtr> heroes_;
    std::vector<ChipPtr> chips_;
    std::shared_ptr<rt::ListCollection> heroData_, chipData_;
    rt::ConnectionBag heroLinks_, chipLinks_;
    int tab_ = 0;
};

}  // namespace game
