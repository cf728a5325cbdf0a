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

class EquipmentFightInfo;
class FendraList;
class KiroSprite;
class SBebrisInfoToClient;

// The equipment bag ("spr_EquipListScreen" of library "Items", group "ChooseScreen"): the
// equipment page lists every owned piece with refine and strengthen buttons and the smelting
// button; the fragment page lists the equipment fragment stacks with a compose button each.
// Fragment rows are the store's own records, so their counts are current when drawn.
class EquipListScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "EquipListScreen";
    static constexpr const char* kLayout = "Items";
    static constexpr const char* kGroup = "ChooseScreen";
    static constexpr std::int32_t kBagLimit = 100;
    static constexpr std::int32_t kFragmentQuality = 8;  // the colour fragment names are drawn in

    using EquipPtr = std::shared_ptr<EquipmentFightInfo>;
    using ChipPtr = std::shared_ptr<SBebrisInfoToClient>;

    EquipListScreen();
    ~EquipListScreen() override;

    // A row's "Btn_jl" or "Btn_qh" with its piece; "Btn_fj" of the page with none.
    std::shared_ptr<rt::Signal<EquipPtr, std::string>> equipSignal;
    // "Btn_hc" of a fragment row: the equipment id and the shortfall (need minus count).
    std::shared_ptr<rt::Signal<std::int32_t, std::int32_t>> chipHCSignal;

    void setEquipCollection(std::vector<EquipPtr> list);
    void setEquipChipCollection(std::vector<ChipPtr> list);
    // The equipment page; the fragment rows whose stacks still hold fragments, drawn again.
    void update();
    void selectTab(int index);

    // A stack's count with the universal fragments of its item's quality reaches the need.
    bool composable(const SBebrisInfoToClient& chip) const;
    // Composable stacks first, then fragment-item quality, then fragment id, both high to
    // low; equal ones keep their order.
    void sortEquipBrbris(std::vector<ChipPtr>& chips) const;
    // Another owned piece of the same id outside the line-up's gear (the refining material).
    bool hasDuplicate(const EquipmentFightInfo& equip) const;

    const std::vector<EquipPtr>& equips() const { return equips_; }
    const std::vector<ChipPtr>& chips() const { return chips_; }
    int tab() const { return tab_; }
    FendraList* equipList() const;
    FendraList* chipList() const;
    KiroSprite* equipRow(int index) const;
    KiroSprite* chipRow(int index) const;

protected:
    void initialize() override;

private:
    rt::DisplayObjectPtr drawEquip(std::size_t index, const std::string& symbol);
    rt::DisplayObjectPtr drawChip(std::size_t index, const std::string& symbol);
    void showCount();

    std::vector<EquipPtr> equips_;
    std::vector<ChipPtr> chips_;
    std::shared_ptr<rt::ListCollection> equipData_, chipData_;
    rt::ConnectionBag equipLinks_, chipLinks_;
    int tab_ = 0;
};

}  // namespace game
