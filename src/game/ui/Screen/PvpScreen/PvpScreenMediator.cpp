/*
 * Feeds the arena screen and turns its row presses into server requests. The list is asked for on
 * each show, and onList adds a row built from the player's own data to the opponents in the reply.
 * A press keeps its record in pressed_ so that the line-up reply can be paired with it: a
 * challenge sends both to EnterPvpBattleSignal, a look builds hero objects for a pop-up. A
 * challenge with the day's fights used up goes to BuySysSignal instead.
 */
#include "game/ui/Screen/PvpScreen/PvpScreenMediator.h"

#include <algorithm>

#include "game/command/game/EnterPvpBattleCommand.h"
#include "game/command/game/EnterPvpBattleSignal.h"
#include "game/command/system/BuySysSignal.h"
#include "game/command/system/UpdateDataSignal.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/UIManager.h"
#include "game/manager/VipManager.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/PopScreen/ContrastHeroScreen.h"
#include "game/ui/PopScreen/PlayerInfoText.h"
#include "game/ui/Screen/ContrastHeroInfoScreen/ContrastHeroInfoScreenMediator.h"
#include "runtime/context/Injector.h"

namespace game {

namespace {
using ListAsk = GatewayClienAndGamePVP_Clien2GamePVPList;
using ListReply = GatewayClienAndGamePVP_Game2ClienPVPList;
using AtkInfoAsk = GatewayClienAndGamePVP_Clien2GamePVPAtkInfo;
using AtkInfo = GatewayClienAndGamePVP_Game2ClienPVPAtkInfo;
constexpr std::int32_t kListType = 1;
}  // namespace

void PvpScreenMediator::subscribe() {
    on(view().tzSignal, &PvpScreenMediator::onTz);
    if (auto* signal = injector_.tryGetInstance<UpdateDataSignal>()) on(*signal, [this] { view().update(); });
}

void PvpScreenMediator::onInit() {
    BaseScreenMediatorOf::onInit();
    // Fills the labels from the player state already held, without waiting for the list reply.
    view().update();
    request<ListReply>(Session::Gateway, ListAsk::SNew(userData->accountID, kListType), Wait::Modal,
                       &PvpScreenMediator::onList);
}

void PvpScreenMediator::onList(const ListReply& reply) {
    // The rank must be on the view before setCollection below, because the rows drawn from then on
    // choose their buttons by it.
    view().MyPVPSocer = reply.dwMyPVPSocer;
    view().MyPVPCount = reply.dwMyPVPCount;
    auto rows = reply.listOffPlayerInfo;
    SOfflinePlayerInfoPvpToClient own;
    // Without an avatar the own row still appears with its rank, might and account, but level,
    // name and hero keep their defaults.
    if (const auto* a = userData->AvatarInfo.get()) {
        own.dwLevel = a->dwPlayerLevel;
        own.szPlayerName = a->szPlayerName;
        own.dwFirstHeroID = a->dwFirstHeroID;
    }
    own.dwPVPScore = reply.dwMyPVPSocer;
    own.dwMight = userData->getAllFight();
    own.llAccountID = userData->accountID;
    rows.push_back(own);
    // Sorts the best rank first: opponents at 3, 8 and 12 with the player at 10 give 3, 8, 10, 12.
    // Being stable, it keeps the reply's order for equal ranks, with the own row last among them
    // because it was appended last.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.dwPVPScore < b.dwPVPScore; });
    view().setCollection(std::move(rows));
}

void PvpScreenMediator::onTz(const SOfflinePlayerInfoPvpToClient& row, const std::string& button) {
    // A copy, because the reply arrives after the caller's reference may have gone. Both reply
    // handlers read this member, so a further press before the reply changes the record they use.
    pressed_ = row;
    const auto* a = userData->AvatarInfo.get();
    if (!a) return;
    if (button == PvpScreen::kChallenge) {
        // dwPVPCount counts fights used, not fights left, so a challenge goes out only while it is
        // below the daily number.
        if (a->dwPVPCount < ArenaChallenges::kPerDay) {
            request<AtkInfo>(Session::Gateway, AtkInfoAsk::SNew(userData->accountID, row.llAccountID), Wait::Modal,
                             [this](const AtkInfo& reply) {
                                 injector_.getInstance<EnterPvpBattleSignal>().dispatch(AutoFight::Opponent(pressed_),
                                                                                        reply);
                             });
            return;
        }
        const auto* vips = injector_.tryGetInstance<VipManager>();
        const Vip* vip = vips ? vips->getVip() : nullptr;
        // Purchases still open: an allowance of 3 with 2 bought leaves 1 and dispatches "pvp";
        // with 3 bought it is 0 and dispatches "noCount". Without a VIP row the allowance is 0.
        const std::int32_t left = (vip ? vip->BuyTournament() : 0) - a->dwBuyPVPCount;
        injector_.getInstance<BuySysSignal>().dispatch(left <= 0 ? "noCount" : "pvp");
    } else if (button == PvpScreen::kLook) {
        request<AtkInfo>(Session::Gateway, AtkInfoAsk::SNew(userData->accountID, row.llAccountID), Wait::Modal,
                         [this](const AtkInfo& reply) { onLook(pressed_, reply); });
    }
}

void PvpScreenMediator::onLook(const SOfflinePlayerInfoPvpToClient& row, const AtkInfo& reply) {
    auto pop = uiManager.ShowPopScreen<ContrastHeroScreen>(PopUpInstance::Cached, PopUpMode::Modal);
    if (!pop) return;
    const CsvManager* csv = assetManager ? &assetManager->csvManager() : nullptr;
    // The ids are gathered in a pass of their own because every HeroFightInfo built below is given
    // the whole line-up, which must be complete before the first one is made.
    HeroFightInfo::HeroIds ids;
    for (const auto& h : reply.listHeroInfoToClient)
        if (h.dwHeroID != 0) ids.push_back(h.dwHeroID);
    std::vector<ContrastHeroScreen::HeroPtr> heroes;
    for (const auto& h : reply.listHeroInfoToClient) {
        if (h.dwHeroID == 0) continue;
        // The hero record is copied, so the object doesn't depend on the reply for it. Equipment
        // and treasure are matched to the hero by its position dwPos, not by its id.
        heroes.push_back(std::make_shared<HeroFightInfo>(
            std::make_shared<SHeroInfoToClient>(h),
            EnterPvpBattleCommand::findHeroEquipmentInfo(h.dwPos, &reply.listEquipmentInfoToClient, csv),
            EnterPvpBattleCommand::findTreasureInfo(h.dwPos, &reply.listTreasureInfoToClient, csv), ids, csv, nullptr));
    }
    pop->setHeroInfo(*userData, row, heroes);
    // The view button opens the comparison on the side chosen, after this screen has gone.
    ContrastHeroInfoScreenMediator::listen(*pop, uiManager, *userData,
                                           std::make_shared<const SOfflinePlayerInfoPvpToClient>(row), heroes);
}

}  // namespace game
