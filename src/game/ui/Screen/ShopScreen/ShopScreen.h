#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/Screen/ShopScreen/StrangeShop.h"
#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Connection.h"
#include "runtime/signal/Signal.h"

namespace rt {
class ListCollection;
class TextField;
}  // namespace rt

namespace game {

class CsvManager;
class FendraButton;
class FendraList;
class FendraScreenNavigator;
class FendraTab;
class Mall;
class Recharge;
class TimeLabel;
class Vip;

// The shop ("spr_ShopScreen" of the library "Shop"): the draw rows, the mall and the packs
// (Mall rows of class 2 and 3), the recharge list, the VIP line and the two strange-shop
// tabs, one tab control over one sub-navigator. Kept for the run, lists and countdowns with it.
class ShopScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "ShopScreen";
    static constexpr const char* kLayout = "Shop";
    static constexpr const char* kBought = "已购买";
    static constexpr const char* kOnce = "可购次数：1";
    static constexpr const char* kTopVip = "尊贵的主人，你已经是最高级的VIP会员了。";

    ShopScreen();
    ~ShopScreen() override;

    std::shared_ptr<rt::Signal<const Recharge*>> chongzhiSignal;
    std::shared_ptr<rt::Signal<const Mall*>> buySignal;
    std::shared_ptr<rt::Signal<const Mall*>> openSignal;
    std::shared_ptr<rt::Signal<std::int32_t>> openDescoverySignal;
    std::shared_ptr<rt::Signal<StrangeShop::Entry, std::int32_t>> buyQYSignal;
    std::shared_ptr<rt::Signal<std::int32_t>> shuaxinSignal;
    std::shared_ptr<rt::Signal<>> vipSignal;

    // "Btn_dj" 0, "Btn_sc" 1, "Btn_lb" 2, "Btn_chongzhi" 3; other names do nothing.
    void showScreen(const std::string& name);
    void selectTab(int position);
    // Redraws the mall or pack rows and the recharge rows, restarts the free-draw countdown.
    void update();
    void openShop(std::vector<StrangeShop::Entry> list);
    void updateShop(std::vector<StrangeShop::Entry> list);

    // The VIP line's text: the yuan still to pay ((next − total) / 10) for level + 1.
    static std::string vipText(const Vip* next, std::int32_t totalConsumption, std::int32_t level);

    FendraTab* tab_shangcheng = nullptr;
    std::int32_t index = 0;
    bool couldFree = false;
    std::shared_ptr<TimeLabel> timeLabelCtrl;

    // For the mediator and tests.
    std::string selectedTab() const;
    std::string activePage() const;
    FendraList* drawList() const { return djList_; }
    FendraList* shopList() const { return shopList_; }
    FendraList* rechargeList() const { return czList_; }
    FendraList* strangeList() const { return smList_; }
    const std::vector<const Mall*>& drawRows() const { return draws_; }
    const std::vector<StrangeShop::Entry>& strangeEntries() const { return entries_; }

protected:
    void initialize() override;

private:
    void startFreeTime();
    void setUpDraws(const CsvManager* csv);
    // The shop, recharge and strange-shop rows, whose buttons take the taps.
    void setUpRows(const CsvManager* csv);
    void onTab();
    void freeCountdown();
    void showMall(char kind);
    void setStrange(std::vector<StrangeShop::Entry> list);
    rt::DisplayObjectPtr drawDraw(const Mall& row, const std::string& symbol);
    rt::DisplayObjectPtr drawMall(const Mall& row, const std::string& symbol, rt::ConnectionBag& taps);
    rt::DisplayObjectPtr drawRecharge(const Recharge& row, std::size_t position, const std::string& symbol,
                                      rt::ConnectionBag& taps);
    rt::DisplayObjectPtr drawStrange(std::size_t position, const std::string& symbol, rt::ConnectionBag& taps);

    FendraScreenNavigator* screen_ = nullptr;
    FendraList *djList_ = nullptr, *shopList_ = nullptr, *czList_ = nullptr, *smList_ = nullptr;
    rt::TextField *tDescribe_ = nullptr, *tTimer_ = nullptr, *tFree_ = nullptr, *tokens_ = nullptr, *vipLine_ = nullptr;
    FendraButton* vip_ = nullptr;
    std::shared_ptr<TimeLabel> freeTime_;
    rt::Connection freeDone_;
    std::vector<const Mall*> draws_;
    std::vector<const Recharge*> recharges_;
    std::vector<StrangeShop::Entry> entries_;
    std::shared_ptr<rt::ListCollection> mallData_, rechargeData_, strangeData_;
};

}  // namespace game
