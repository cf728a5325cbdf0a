#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/command/network/NetworkCommand.h"
#include "game/command/network/PlayerDataSyncWait.h"
#include "runtime/context/Command.h"
#include "runtime/signal/Signal.h"

namespace rt {
class GameAnalytics;
class TweenManager;
}  // namespace rt

namespace game {

class AddChatInfoSignal;
class BossInfoChangeSignal;
class BossOverSignal;
class GNetService;
class PlayerLoginAllRightSignal;
class ShowCountSignal;
class StartGuideSignal;
class StopExploreAutoSignal;
class UIManager;
class UpdateDataSignal;
class UserData;
class loadOverSignal;
struct GatewayClienAndGameBattle_GameNotifyClienBossOver;
struct GatewayClienAndGameBattle_Game2ClienCreatePerfectReward;
struct GatewayClienAndGameBattle_Game2ClienPVECount;
struct GatewayClienAndGameBattle_Game2ClienPerfectRewardInfo;
struct GatewayClienAndGameBattle_Game2ClienSomeoneHitBoss;
struct GatewayClienAndGameBattle_Game2ClientOfflineReward;
struct GatewayClienAndGameChat_Game2ClienChat;
struct GatewayClienAndGameCose_Game2ClientCoseWorld;
struct GatewayClienAndGameData_Game2ClienDataFinished;
struct GatewayClienAndGameData_Game2ClienSendAccountInfo;
struct GatewayClienAndGameData_Game2ClienSendAvatarInfo;
struct GatewayClienAndGameData_Game2ClienUpdateAccountInfo;
struct GatewayClienAndGameData_Game2ClienUpdateAvatarInfo;
struct GatewayClienAndGameDescovery_Game2ClienDescoveryCreate;
struct GatewayClienAndGameDescovery_Game2ClienDescoveryDelete;
struct GatewayClienAndGameDescovery_Game2ClienDescoveryInfo;
struct GatewayClienAndGameDescovery_Game2ClienDescoveryUpdate;
struct GatewayClienAndGameExchange_Game2ClienCreateExchange;
struct GatewayClienAndGameExchange_Game2ClienExchangeInfo;
struct GatewayClienAndGameExchange_Game2ClienUpdateExchange;
struct GatewayClienAndGameItem_Game2ClienCreateItem;
struct GatewayClienAndGameItem_Game2ClienDeleteItem;
struct GatewayClienAndGameItem_Game2ClienSendItemInfo;
struct GatewayClienAndGameItem_Game2ClienUpdateItem;
struct GatewayClienAndGameItem_Game2Clien_Popup_Window;
struct GatewayClienAndGameKlotski_Game2ClienKlotskiUpdateKlotskiInfo;
struct GatewayClienAndGameKlotski_GameNotifyClienKlotskiHaveCardReward;
struct GatewayClienAndGameMail_Game2ClientMailInfo;
struct GatewayClienAndGameMail_GameNotifyClientDeleteMail;
struct GatewayClienAndGameMallBuyCount_Game2ClienCreateMallBuyCountInfo;
struct GatewayClienAndGameMallBuyCount_Game2ClienMallBuyCountInfo;
struct GatewayClienAndGameMallBuyCount_Game2ClienUpdateMallBuyCountInfo;
struct GatewayClienAndGameMapstar_Game2ClienAckMapstarInfo;
struct GatewayClienAndGameMapstar_Game2ClienUpdateMapstarInfo;
struct GatewayClienAndGamePay_Game2Client_to_the_account;
struct GatewayClienAndGameStorehouse_Game2ClienUpdateStorehouse;
struct GatewayClientAndGameBebrisInfo_Game2ClientBebrisInfo;
struct GatewayClientAndGameBebrisInfo_GameNotifyClientCreateBebris;
struct GatewayClientAndGameBebrisInfo_GameNotifyClientDeleteBebris;
struct GatewayClientAndGameBebrisInfo_GameNotifyClientUpdateBebris;
struct GatewayClientAndGameEquipment_Game2ClientEquipmentInfo;
struct GatewayClientAndGameEquipment_GameNotifyClientCreateEquipment;
struct GatewayClientAndGameEquipment_GameNotifyClientDeleteEquipment;
struct GatewayClientAndGameEquipment_GameNotifyClientUpdateEquipment;
struct GatewayClientAndGameHero_Game2ClientHeroInfo;
struct GatewayClientAndGameHero_GameNotifyClientCreateHero;
struct GatewayClientAndGameHero_GameNotifyClientDeleteHero;
struct GatewayClientAndGameHero_GameNotifyClientUpdateHero;
struct GatewayClientAndGameTreasure_Game2ClientTreasureInfo;
struct GatewayClientAndGameTreasure_GameNotifyClientCreateTreasure;
struct GatewayClientAndGameTreasure_GameNotifyClientDeleteTreasure;
struct GatewayClientAndGameTreasure_GameNotifyClientUpdateTreasure;

// The player-data sync. Without argument (after the gateway login) it installs one
// persistent listener for each of the 52 player-data pushes, in a fixed order, and covers
// the screen with "拉取服务器数据中，请稍后" until the data-finished push 21_5, which raises
// PlayerLoginAllRightSignal. The listeners then keep UserData current for the session:
// they change the store, raise the shared update and badge signals, open the level-up and
// best-rank pop-ups and feed the news ticker. With true (the reset to login) it removes
// every listener that earlier dispatches installed, through the one registration list
// they share, so the next login has each push handled exactly once.
//
// Hero, equipment and treasure updates of a formation hero show the stat differences they
// cause as floating lines. A move in two steps (out to a parking slot above 1000, later in
// from there) keeps the first step's snapshot pending until the second; a move between two
// slots below 12 shows nothing.
//
// The wait itself, and what a gateway loss during it does, is PlayerDataSyncWait's.
class InitPlayerDataCommand : public rt::Command, public NetworkCommand {
public:
    static constexpr const char* kWaitText = PlayerDataSyncWait::kWaitText;
    static constexpr const char* kLevelUpDelay = "levelup";
    static constexpr const char* kRecordUpDelay = "RecordUp";
    static constexpr double kPopUpDelaySec = 0.3;
    static constexpr std::size_t kPushCount = 52;

    explicit InitPlayerDataCommand(rt::Injector& injector);
    ~InitPlayerDataCommand() override;
    void execute(bool isDel);

    // The message keys of the sync's registrations, in the order they were made.
    static std::vector<std::string> installedKeys(rt::Injector& injector);

private:
    // The registrations of the sync, one list for the whole run: every dispatch makes a new
    // command, and the reset must reach what an earlier one installed.
    struct Registrations {
        std::vector<std::pair<std::string, MessageListener>> list;
        rt::Signal<> removed;  // the installing commands end with their listeners
    };
    // What one login's sync keeps between pushes; delayed steps hold it weakly.
    struct State;

    template <class M>
    void install(void (InitPlayerDataCommand::*handler)(const M&));
    void installAll();
    void end();
    // A keyed push that named nothing the store holds: one line, no change.
    void missed(const std::string& push, const std::string& what, std::int32_t key);
    void badge(const std::string& kind, bool full = false, bool removed = false);
    void bebrisBadges(std::int32_t bebrisID);
    // The stat-change messages around hero, equipment and treasure updates.
    void clearStatFlags();
    void clearSnapshots();
    void takeSnapshot(std::int32_t slot, bool after);
    void showStatChange();
    template <class Apply>
    void gearUpdate(std::int32_t pos, std::int32_t field, std::int32_t value, std::int32_t follow, Apply apply);
    void formationReread();
    void levelUpStep();
    void showLevelUp();
    void showRecordUp(std::int32_t previous, std::int32_t now);

    // The handlers, by push.
    void GetHeroInfo(const GatewayClientAndGameHero_Game2ClientHeroInfo& m);
    void UpdateHeroInfo(const GatewayClientAndGameHero_GameNotifyClientUpdateHero& m);
    void CreateHeroInfo(const GatewayClientAndGameHero_GameNotifyClientCreateHero& m);
    void DelHeroInfo(const GatewayClientAndGameHero_GameNotifyClientDeleteHero& m);
    void GetTreasureInfo(const GatewayClientAndGameTreasure_Game2ClientTreasureInfo& m);
    void UpdateTreasureInfo(const GatewayClientAndGameTreasure_GameNotifyClientUpdateTreasure& m);
    void CreateTreasureInfo(const GatewayClientAndGameTreasure_GameNotifyClientCreateTreasure& m);
    void DeleteTreasureInfo(const GatewayClientAndGameTreasure_GameNotifyClientDeleteTreasure& m);
    void GetEquipmentInfo(const GatewayClientAndGameEquipment_Game2ClientEquipmentInfo& m);
    void UpdateEquipmentInfo(const GatewayClientAndGameEquipment_GameNotifyClientUpdateEquipment& m);
    void CreateEquipmentInfo(const GatewayClientAndGameEquipment_GameNotifyClientCreateEquipment& m);
    void DeleteEquipmentInfo(const GatewayClientAndGameEquipment_GameNotifyClientDeleteEquipment& m);
    void GetBebrisInfo(const GatewayClientAndGameBebrisInfo_Game2ClientBebrisInfo& m);
    void UpdateBebrisInfo(const GatewayClientAndGameBebrisInfo_GameNotifyClientUpdateBebris& m);
    void CreateBebrisInfo(const GatewayClientAndGameBebrisInfo_GameNotifyClientCreateBebris& m);
    void DeleteBebrisInfo(const GatewayClientAndGameBebrisInfo_GameNotifyClientDeleteBebris& m);
    void GetItemInfo(const GatewayClienAndGameItem_Game2ClienSendItemInfo& m);
    void DelItemInfo(const GatewayClienAndGameItem_Game2ClienDeleteItem& m);
    void CreateItemInfo(const GatewayClienAndGameItem_Game2ClienCreateItem& m);
    void UpdateItemInfo(const GatewayClienAndGameItem_Game2ClienUpdateItem& m);
    void GetAvatarInfo(const GatewayClienAndGameData_Game2ClienSendAvatarInfo& m);
    void UpdateAvatarInfo(const GatewayClienAndGameData_Game2ClienUpdateAvatarInfo& m);
    void GetAccountInfo(const GatewayClienAndGameData_Game2ClienSendAccountInfo& m);
    void UpdateAccountInfo(const GatewayClienAndGameData_Game2ClienUpdateAccountInfo& m);
    void GetDescovery(const GatewayClienAndGameDescovery_Game2ClienDescoveryInfo& m);
    void CreateDescovery(const GatewayClienAndGameDescovery_Game2ClienDescoveryCreate& m);
    void UpdateDescovery(const GatewayClienAndGameDescovery_Game2ClienDescoveryUpdate& m);
    void DeleteDescovery(const GatewayClienAndGameDescovery_Game2ClienDescoveryDelete& m);
    void GetPVEAward(const GatewayClienAndGameBattle_Game2ClienPerfectRewardInfo& m);
    void CreatePVEAward(const GatewayClienAndGameBattle_Game2ClienCreatePerfectReward& m);
    void GetMapstarInfo(const GatewayClienAndGameMapstar_Game2ClienAckMapstarInfo& m);
    void UpdateMapstarInfo(const GatewayClienAndGameMapstar_Game2ClienUpdateMapstarInfo& m);
    void GetPVECount(const GatewayClienAndGameBattle_Game2ClienPVECount& m);
    void UpdateKlotskiInfo(const GatewayClienAndGameKlotski_Game2ClienKlotskiUpdateKlotskiInfo& m);
    void CouldKlotskCard(const GatewayClienAndGameKlotski_GameNotifyClienKlotskiHaveCardReward& m);
    void GetChatInfo(const GatewayClienAndGameChat_Game2ClienChat& m);
    void GetExchangeInfo(const GatewayClienAndGameExchange_Game2ClienExchangeInfo& m);
    void CreateExchangeInfo(const GatewayClienAndGameExchange_Game2ClienCreateExchange& m);
    void UpdateExchangeInfo(const GatewayClienAndGameExchange_Game2ClienUpdateExchange& m);
    void GetMailInfo(const GatewayClienAndGameMail_Game2ClientMailInfo& m);
    void DelMailInfo(const GatewayClienAndGameMail_GameNotifyClientDeleteMail& m);
    void GetMallBuyInfo(const GatewayClienAndGameMallBuyCount_Game2ClienMallBuyCountInfo& m);
    void CreateMallBuyCount(const GatewayClienAndGameMallBuyCount_Game2ClienCreateMallBuyCountInfo& m);
    void UpdateMallBuyCount(const GatewayClienAndGameMallBuyCount_Game2ClienUpdateMallBuyCountInfo& m);
    void onBossHit(const GatewayClienAndGameBattle_Game2ClienSomeoneHitBoss& m);
    void onBossOver(const GatewayClienAndGameBattle_GameNotifyClienBossOver& m);
    void GetFinished(const GatewayClienAndGameData_Game2ClienDataFinished& m);
    void GetOfflineReward(const GatewayClienAndGameBattle_Game2ClientOfflineReward& m);
    void onOpenWin(const GatewayClienAndGameItem_Game2Clien_Popup_Window& m);
    void UpdateStorehouse(const GatewayClienAndGameStorehouse_Game2ClienUpdateStorehouse& m);
    void orderOver(const GatewayClienAndGamePay_Game2Client_to_the_account& m);
    void onCoseWorld(const GatewayClienAndGameCose_Game2ClientCoseWorld& m);

    rt::Injector& in_;
    Registrations& registrations_;
    GNetService& net_;
    UserData& userData_;
    rt::TweenManager& tweens_;
    std::shared_ptr<State> state_;
    PlayerDataSyncWait wait_;
    bool finished_ = false;  // this login's data-finished message came
};

}  // namespace game
