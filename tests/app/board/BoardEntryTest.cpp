// The commands that enter a board battle, in the headless client over loopback: the bag
// test, the might check 28_37 with its modal wait for 28_38 at a scripted gateway, the
// battle's map on the board models and the result codes.
#include <optional>

#include "app/login/LoginHarness.h"
#include "BuildPaths.h"
#include "game/board/FightModel.h"
#include "game/board/ModelData.h"
#include "game/command/game/EnterBattleSignal.h"
#include "game/command/game/EnterBossBattleSignal.h"
#include "game/command/game/EnterFirstBattleSignal.h"
#include "game/command/game/EnterGreatWayBattleSignal.h"
#include "game/command/game/EnterQiyuBattleSignal.h"
#include "game/command/game/EnterSaodangBattleSignal.h"
#include "game/command/game/EnterTeshuBattleSignal.h"
#include "game/manager/GameAssetManager.h"
#include "game/model/csvData/Map.h"
#include "game/network/impl/RequestHelper.h"
#include "game/network/packets/gateway/GatewayClienAndGameBattleFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGatewayLoginFamily.h"

using namespace game;
using namespace logintest;

namespace {

using Check = GatewayClienAndGameBattle_Client2GameCheckMight;
using CheckReply = GatewayClienAndGameBattle_Game2ClientCheckMight;
using GwLogin = GatewayClienAndGatewayLogin_Client2GatewayLogin;
using EnterGame = GatewayClienAndGatewayLogin_Client2GatewayEnterGame;
using PlayerInfo = GatewayClienAndGatewayLogin_Gateway2ClientPlayerInfo;

// Differs from the account id Uint64(1, 2) set in inGame(), so a packet carrying the wrong one of
// the two is noticed.
const Uint64 kGatewayId(0x11223344, 77);
constexpr std::int32_t kMap = 10104;  // a development checkpoint: "5004$5002$5005$0$0$0"

class BoardEntry : public LoginHarness {
protected:
    BoardEntry() : LoginHarness(DEFAULT_APP_DIR) {}

    // At the gateway, with a player of level 12 and a bag with room.
    void inGame() {
        // The gateway's script is set before the connection is made. EnterGame gets no reply, so
        // no data sync fills the player in; AvatarInfo is therefore made by hand afterwards, and
        // without it the level of 12 would be missing.
        startClient();
        userData().accountID = Uint64(1, 2);
        userData().IaccountID = kGatewayId;
        gateway.expect<GwLogin>().reply(PlayerInfo::SNew(kGatewayId, std::int32_t(0), std::string("hero")));
        gateway.expect<EnterGame>();
        service().ConnectServer("127.0.0.1", gateway.port());
        ASSERT_TRUE(until([&] { return gateway.count<EnterGame>() == 1; }));
        userData().AvatarInfo = std::make_shared<SAvatarInfoToClient>();
        userData().AvatarInfo->dwPlayerLevel = 12;
    }
    void fillBag() {
        // Adds kBattleBagLimit blank entries, so a bag that was empty stands exactly at the limit,
        // which is already enough for a refusal.
        for (std::size_t i = 0; i < UserData::kBattleBagLimit; ++i)
            userData().listEquipmentInfoToClient.push_back(std::make_shared<SEquipmentInfoToClient>());
    }
    template <class S, class... A>
    void raise(A&&... args) {
        injector().getInstance<S>().dispatch(std::forward<A>(args)...);
    }
    // The next might check, answered with `result`; its room, or none when it did not come.
    std::optional<std::int32_t> answerCheck(std::int32_t result) {
        // The count so far serves as the index of the coming check, so an earlier check of the
        // same test is not read again: for the second case of a loop it is 1.
        const std::size_t before = gateway.count<Check>();
        gateway.expect<Check>().reply(CheckReply::SNew(kGatewayId, result));
        // An empty optional equals no room number, so a missing check fails the caller's
        // comparison.
        if (!until([&] { return gateway.count<Check>() == before + 1; })) return std::nullopt;
        auto sent = gateway.received<Check>(before);
        EXPECT_EQ(sent->llAccountID, Uint64(1, 2));  // the account id, not the gateway's
        EXPECT_EQ(sent->dwMight, userData().getAllFight());
        return sent->dwBattleRoomType;
    }
    // Waits until the reply was handled: the modal wait is over.
    void replied() { ASSERT_TRUE(until([&] { return ui.blockers.empty(); })); }

    FightModel& model() { return injector().getInstance<FightModel>(); }
    ModelData& board() { return injector().getInstance<ModelData>(); }
    std::string bagFull() const { return std::string("basemessage:装备") + UserData::kBagFullText; }
};

}  // namespace

TEST_F(BoardEntry, EachMightCheckGoesToItsRoomWithTheModalWaitAndSetsTheMapOnTheBoard) {
    struct Case {
        const char* name;
        std::function<void()> raise;
        std::int32_t room;
        const char* setUp;
        std::int32_t playerLevel;
    };
    SDescoveryInfoToClient made, unmade;
    // Only made carries a creation level. With it the adventure is set up for level 33; unmade
    // falls back to the player's own 12.
    made.dwWhenCreateLevel = 33;
    made.listNPCHP = {7, 8};
    SStorehousePVEToClient store;
    store.listNPCHP = {5};
    // The adventure and storehouse lambdas hold made, unmade and store by reference, so these must
    // live as long as the table.
    const std::vector<Case> cases = {
        {"checkpoint", [this] { raise<EnterBattleSignal>(kMap); }, 1, "init", 0},
        {"adventure, made at 33", [&] { raise<EnterQiyuBattleSignal>(kMap, made); }, 4, "initQiyu", 33},
        {"adventure, no level", [&] { raise<EnterQiyuBattleSignal>(kMap, unmade); }, 4, "initQiyu", 12},
        {"boss", [this] { raise<EnterBossBattleSignal>(kMap, 3, 900, 50); }, 8, "initBoss", 0},
        {"storehouse", [&] { raise<EnterTeshuBattleSignal>(kMap, store); }, 16, "initTeshu", 0},
    };
    inGame();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Wiped before each case, or the previous one's map and set-up would satisfy the checks.
        // -1 is a value the entries do not set, so the 0 found later must have been written in
        // this pass.
        model().map = nullptr;
        model().setUp = {};
        board().difficulty = -1;
        c.raise();
        EXPECT_EQ(ui.blockers.size(), 1u);  // input blocked at once
        EXPECT_EQ(answerCheck(0), c.room);
        replied();
        ASSERT_NE(model().map, nullptr);
        EXPECT_EQ(model().map->MapID(), kMap);
        EXPECT_EQ(board().difficulty, 0);
        EXPECT_EQ(model().setUp.kind, c.setUp);
        // The map's monster string split at each $, with its zeros kept: six entries.
        EXPECT_EQ(model().setUp.monsterIds, (std::vector<std::string>{"5004", "5002", "5005", "0", "0", "0"}));
        EXPECT_EQ(model().setUp.playerLevel, c.playerLevel);
    }
    // The set-up left is that of the last case, the storehouse, so the HP list is store's {5} and
    // not made's {7, 8}.
    EXPECT_EQ(model().setUp.npcHP, std::vector<std::int32_t>{5});
    EXPECT_EQ(model().setUp.playerClass, 5);
    EXPECT_TRUE(ui.toasts.empty());
    EXPECT_EQ(injector().getInstance<UIManager>().getNavigatorActive(), nullptr);  // no board screen
}

TEST_F(BoardEntry, ARefusedRoomShowsItsResultTextAndSetsNothingUp) {
    inGame();
    raise<EnterBattleSignal>(kMap);
    // The check still asks for room 1; result 3 only changes what follows the reply.
    ASSERT_EQ(answerCheck(3), 1);
    replied();
    EXPECT_EQ(ui.toasts, std::vector<std::string>{"basemessage:" + RequestHelper::resultText(3)});
    // Map and set-up are still untouched, so they are set on an accepted reply and not when the
    // check is sent.
    EXPECT_EQ(model().map, nullptr);
    EXPECT_EQ(model().setUp.kind, "");
}

TEST_F(BoardEntry, AFullBagRefusesWithItsToastAndSendsNothingButTheBossChecksAnyway) {
    inGame();
    fillBag();
    const Map* row = injector().getInstance<GameAssetManager>().csvManager().getAppointData<Map, "MapID">(CsvValue(kMap));
    ASSERT_NE(row, nullptr);
    std::vector<bool> swept;
    raise<EnterBattleSignal>(kMap);
    raise<EnterQiyuBattleSignal>(kMap, SDescoveryInfoToClient());
    raise<EnterTeshuBattleSignal>(kMap, SStorehousePVEToClient());
    // The sweep reports to a callback as well as by toast: with a full bag it is called at once
    // with false.
    raise<EnterSaodangBattleSignal>([&](bool ok) { swept.push_back(ok); }, *row, 3);
    EXPECT_EQ(swept, std::vector<bool>{false});
    // One toast for each of the four refused entries, all with the same text.
    EXPECT_EQ(ui.toasts, std::vector<std::string>(4, bagFull()));
    EXPECT_TRUE(ui.blockers.empty());
    // The boss's check is the first frame to come: nothing went before it.
    raise<EnterBossBattleSignal>(kMap, 1, 1, 1);
    EXPECT_EQ(answerCheck(0), 8);
    EXPECT_EQ(gateway.count<Check>(), 1u);
}

TEST_F(BoardEntry, ASweepWithRoomSendsOneCheckAndItsReplyDoesNothing) {
    inGame();
    const Map* row = injector().getInstance<GameAssetManager>().csvManager().getAppointData<Map, "MapID">(CsvValue(kMap));
    ASSERT_NE(row, nullptr);
    int calls = 0;
    raise<EnterSaodangBattleSignal>([&](bool) { ++calls; }, *row, 3);
    EXPECT_EQ(answerCheck(0), 1);
    replied();
    // Leaves time for a late callback or toast, since the checks below are that nothing happens.
    settle();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(gateway.count<Check>(), 1u);
    EXPECT_EQ(model().setUp.kind, "");
    EXPECT_TRUE(ui.toasts.empty());
}

TEST_F(BoardEntry, TheVoyageAndFirstBattlesSendNothingAndOnlySetTheMap) {
    inGame();
    board().difficulty = -1;
    raise<EnterGreatWayBattleSignal>(kMap, 1.5, 1.25);
    EXPECT_EQ(model().setUp.kind, "initGreatway");
    // 1.5 and 1.25 are exact in binary, so plain equality of the doubles holds.
    EXPECT_EQ(model().setUp.hpFactor, 1.5);
    EXPECT_EQ(model().setUp.attackFactor, 1.25);
    EXPECT_EQ(model().setUp.playerLevel, 12);
    EXPECT_EQ(board().difficulty, 0);
    // Takes no map id: the entry brings its own map, 99998, and replaces the voyage's set-up.
    raise<EnterFirstBattleSignal>();
    EXPECT_EQ(model().setUp.kind, "initFrist");
    ASSERT_NE(model().map, nullptr);
    EXPECT_EQ(model().map->MapID(), 99998);
    EXPECT_EQ(model().setUp.enemyIds.front(), "900201");
    // A check sent by mistake would need time to arrive, so the client runs on before the count is
    // read.
    settle();
    EXPECT_EQ(gateway.count<Check>(), 0u);
    EXPECT_TRUE(ui.blockers.empty());
}
