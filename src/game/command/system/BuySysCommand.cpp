/*
 * Sells extra attempts for diamonds and shows the dialogs that lead to recharging. A table holds
 * one row per priced kind, and execute either picks a row or opens a recharge dialog. A row then
 * travels by reference from offer through confirm and send to bought, each step running from the
 * callback of the one before. The purchase counter and VIP level are read afresh from UserData at
 * each step, so prices follow the data held at that moment.
 */
#include "game/command/system/BuySysCommand.h"

#include "game/command/network/NetworkRequestContext.h"
#include "game/ground/Mobile.h"
#include "game/manager/UIManager.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClienAndGameBattleFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameBuyCountFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameDescoveryFamily.h"
#include "game/ground/Mobile.h"
#include "game/ui/Dialog/BaseDialog.h"
#include "game/ui/base/IBaseDialog.h"
#include "game/utils/StringUtils.h"
#include "runtime/context/Injector.h"
#include "runtime/controls/Button.h"
#include "runtime/platform/GameAnalytics.h"

namespace game {

// The rows of kPriced are built by position, so the order of these fields must match the order of
// the values there.
struct BuySysCommand::Priced {
    const char* kind;
    const char* head;
    const char* text;
    std::int32_t unit;  // diamonds per purchase already made, plus one
    // A pointer to member lets count() read a different counter of the avatar data for each row
    // without a switch on the kind.
    std::int32_t SAvatarInfoToClient::* bought;
    const char* itemName;  // analytics
};

namespace {

using BuyPower = GatewayClienAndGameBuyCount_Clien2GameBuyPower;
using BuyPowerReply = GatewayClienAndGameBuyCount_Game2ClienBuyPower;
using BuyPvp = GatewayClienAndGameBuyCount_Clien2GameBuyPVPCount;
using BuyPvpReply = GatewayClienAndGameBuyCount_Game2ClienBuyPVPCount;
using BuyTries = GatewayClienAndGameDescovery_Clien2GameDescoveryAddCount;
using BuyTriesReply = GatewayClienAndGameDescovery_Game2ClienDescoveryAddCount;
using BuyGrab = GatewayClienAndGameBattle_Clien2GameGrabAddCount;
using BuyGrabReply = GatewayClienAndGameBattle_Game2ClienGrabAddCount;
using BuyBoss = GatewayClienAndGameBattle_Client2GameBuyBossCount;
using BuyBossReply = GatewayClienAndGameBattle_Game2ClientBuyBossCount;

constexpr const char* kRechargeHead = "前往充值";
constexpr const char* kNoVipHead = "VIP等级不足";

// Reads one integer of the info list. A list that is too short, or an item holding a function,
// gives 0 instead of throwing.
std::int32_t number(const BuySysSignal::Info& info, std::size_t i) {
    if (i < info.size())
        if (const auto* n = std::get_if<std::int32_t>(&info[i])) return *n;
    return 0;
}

}  // namespace

// Reply can't be deduced from the arguments, so each caller names it and must pair it with its
// request message. The row is captured by reference, which is valid only because rows are static.
template <class Reply>
void BuySysCommand::send(const Priced& p, GNetPacketPtr msg) {
    request<Reply>(Session::Gateway, std::move(msg), Wait::Modal,
                   [this, &p](const Reply& reply) { bought(p, reply.dwResult); });
}

namespace {

using Cmd = BuySysCommand;
// Every priced kind's dialog, price and request; the table outlives every command.
const Cmd::Priced kPriced[] = {
    {BuySysSignal::TILI, "补充体力", "主人，是否花费{0}钻石补充10点体力？", 50, &SAvatarInfoToClient::dwBuyPowerCount,
     "补充体力"},
    {BuySysSignal::TANSUO, "购买奇遇次数", "主人，是否花费{0}钻石购买20次奇遇次数？", 40,
     &SAvatarInfoToClient::dwBuyDescoveryCount, "补充奇遇次数"},
    {BuySysSignal::PVP, "购买挑战次数", "主人，是否花费{0}钻石购买4次挑战次数？", 20, &SAvatarInfoToClient::dwBuyPVPCount,
     "补充挑战次数"},
    {BuySysSignal::DUOBAO, "购买夺宝次数", "主人，是否花费{0}钻石购买4次夺宝次数？", 20,
     &SAvatarInfoToClient::dwBuyGrabCount, "补充夺宝次数"},
    {BuySysSignal::NOBOSS, "购买BOSS次数", "主人，是否花费{0}钻石购买1次BOSS次数？\n(您是VIP{1},今日还剩余{2}次)", 50,
     &SAvatarInfoToClient::dwBuyBossFightCount, "补充BOSS次数"},
};

}  // namespace

BuySysCommand::BuySysCommand(rt::Injector& in)
    : NetworkCommand(networkRequestContext(in), "BuySysCommand"),
      in_(in),
      userData_(in.getInstance<UserData>()),
      ui_(in.tryGetInstance<UIManager>()) {}

// Gives 0 before the avatar data has arrived, so the price is then that of a first purchase.
std::int32_t BuySysCommand::count(const Priced& p) const {
    return userData_.AvatarInfo ? (*userData_.AvatarInfo).*p.bought : 0;
}

std::int32_t BuySysCommand::vipLevel() const { return userData_.AccountInfo ? userData_.AccountInfo->dwVIPLevel : 0; }

void BuySysCommand::execute(const std::string& kind, const BuySysSignal::Info& info) {
    // The UI manager is optional in the injector. This test covers the later steps too, which use
    // ui_ unchecked.
    if (!ui_) return;
    // At VIP 3 the boss offer appears with 0, 1 or 2 purchases made and is refused at 3; at VIP 0
    // it is always refused. An offer that does appear therefore has at least one purchase left.
    for (const auto& p : kPriced)
        if (kind == p.kind) {
            // The VIP level is the number of boss-fight purchases a day.
            if (kind == BuySysSignal::NOBOSS && vipLevel() <= count(p)) return bossUsedUp();
            return offer(p);
        }
    if (kind == BuySysSignal::NOGOLD) return rechargeDialog(kRechargeHead, "主人，钻石不足是否前往充值?");
    if (kind == BuySysSignal::NOVIP)
        return rechargeDialog(kNoVipHead, StringUtils::Format("主人，当前功能VIP{0}开启,是否前往充值?", number(info, 0)));
    if (kind == BuySysSignal::NOCZ)
        return rechargeDialog(kRechargeHead, "主人，充值任意金额就能参与返还活动，是否进行充值？");
    if (kind == BuySysSignal::NOCOUNT)
        return rechargeDialog("补充次数不足", "主人，补充次数已用完，提升VIP等级可增加补充次数!");
    if (kind == BuySysSignal::NODOUBLE) {
        std::function<void()> claim;
        if (info.size() > 1)
            if (const auto* f = std::get_if<std::function<void()>>(&info[1])) claim = *f;
        // An empty claim is replaced by a function that does nothing, so this dialog keeps its
        // "领取" button and a handler for it.
        return rechargeDialog(
            kNoVipHead,
            StringUtils::Format("主人，VIP{0}可以领取双倍奖励，当前为VIP{1}，是否立即领取？", number(info, 0), vipLevel()),
            "充值", claim ? claim : [] {});
    }
    rt::log("Wrong", "BuySysSignal of unknown kind \"" + kind + "\"");
}

void BuySysCommand::offer(const Priced& p) {
    IBaseDialog* d = ui_->ShowDialog(UIManager::YNDIALOG);
    if (!d) return;
    // With 2 purchases made at a unit of 50, the price shown is (2 + 1) * 50 = 150. The VIP level
    // and the remaining count are passed for every kind, but only the boss text has places for
    // them.
    const std::int32_t n = count(p);
    d->headText(p.head);
    d->containText(StringUtils::Format(p.text, (n + 1) * p.unit, vipLevel(), vipLevel() - n));
    // Held only once a dialog exists, since its two answers lead to the release. Holding before
    // the null test would leave nothing to let the command go.
    keepAlive();
    d->yesFunction(life().bind([this, &p] { confirm(p); }, "the purchase's yes"));
    d->noFunction(life().bind([this] { release(); }, "the purchase's no"));
}

void BuySysCommand::confirm(const Priced& p) {
    // The price again: a push since the offer may have changed the count.
    const std::int32_t price = (count(p) + 1) * p.unit;
    // Owning exactly the price is enough. If the offer said 50 and the counter has since risen
    // from 0 to 1, the price is now 100, and 80 diamonds lead to the recharge dialog.
    if (userData_.findItemCount(UserData::kDiamondItem) < price) {
        rechargeDialog(kRechargeHead, "主人，钻石不足是否前往充值?");
        return release();
    }
    const auto& id = userData_.accountID;
    // Copied into a std::string so that the comparisons below test the text and not the pointers.
    const std::string kind = p.kind;
    // The last branch takes whatever is left, which today is the boss kind. A new row in kPriced
    // needs its own branch here, or it would send the boss request.
    if (kind == BuySysSignal::TILI) send<BuyPowerReply>(p, BuyPower::SNew(id));
    else if (kind == BuySysSignal::TANSUO) send<BuyTriesReply>(p, BuyTries::SNew(id));
    else if (kind == BuySysSignal::PVP) send<BuyPvpReply>(p, BuyPvp::SNew(id));
    else if (kind == BuySysSignal::DUOBAO) send<BuyGrabReply>(p, BuyGrab::SNew(id));
    else send<BuyBossReply>(p, BuyBoss::SNew(id, std::int32_t(1)));
}

// A refused purchase shows no message here, but both outcomes release the command held since the
// offer.
void BuySysCommand::bought(const Priced& p, std::int32_t result) {
    if (IsRightResCode(result)) {
        if (Mobile::isAndroid() || Mobile::isIOS())
            if (auto* analytics = in_.tryGetInstance<rt::GameAnalytics>())
                analytics->onPurchase(p.itemName, 1, (count(p) + 1) * p.unit);
        ui_->ShowMessage(kBoughtText, UIManager::BASEMESSAGE);
    }
    release();
}

void BuySysCommand::rechargeDialog(const std::string& head, const std::string& text, const char* yesLabel,
                                   std::function<void()> claim) {
    IBaseDialog* d = ui_->ShowDialog(UIManager::YNDIALOG, {yesLabel, claim ? "领取" : ""});
    if (!d) return;
    d->headText(head);
    d->containText(text);
    // The handler captures the UI manager and not the command, because nothing here keeps the
    // command alive while the dialog is open.
    UIManager* ui = ui_;
    d->yesFunction([ui] { ui->openRecharge(); });
    if (claim) d->noFunction(std::move(claim));
}

void BuySysCommand::bossUsedUp() {
    const std::int32_t vip = vipLevel();
    rechargeDialog("BOSS次数用完",
                   StringUtils::Format("您当前VIP{0}，可购买BOSS挑战次数{0}次(已用完)\n提升VIP等级可增加BOSS挑战购买次数)", vip),
                   "确定");
}

}  // namespace game
