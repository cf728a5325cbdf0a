// The player-data sync in the headless client over loopback: a scripted gateway sends a
// recorded login sync and later pushes; the store, the waits, the pop-ups and the badges
// are read back from the client.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "BuildPaths.h"
#include "app/login/LoginHarness.h"
#include "devserver/LoginSync.h"
#include "game/command/network/InitPlayerDataCommand.h"
#include "game/command/network/InitPlayerDataSignal.h"
#include "game/command/system/AddChatInfoSignal.h"
#include "game/command/system/ShowCountSignal.h"
#include "game/command/system/StartGuideSignal.h"
#include "game/command/system/loadOverSignal.h"
#include "game/components/KiroLibrary.h"
#include "game/components/KiroSprite.h"
#include "game/ground/FileManager.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/UIManager.h"
#include "game/manager/VipManager.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/network/api/FieldValue.h"
#include "game/network/packets/gateway/GatewayClienAndGameBattleFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameChatFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameCoseFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameDataFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameDescoveryFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameExchangeFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameItemFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameKlotskiFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameMailFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameMallBuyCountFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameMapstarFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameStorehouseFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGatewayLoginFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameBebrisInfoFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameEquipmentFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameHeroFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameTreasureFamily.h"
#include "game/ui/Message/ListMessage.h"
#include "game/ui/PopScreen/LevelUpScreen.h"
#include "game/ui/PopScreen/RecordUpScreen.h"
#include "game/utils/TimeLabel.h"
#include "runtime/display/TextField.h"
#include "runtime/storage/AppDirectories.h"

using namespace game;
using namespace logintest;
using devserver::LoginSync;

namespace {

using GwLogin = GatewayClienAndGatewayLogin_Client2GatewayLogin;
using EnterGame = GatewayClienAndGatewayLogin_Client2GatewayEnterGame;
using PlayerInfo = GatewayClienAndGatewayLogin_Gateway2ClientPlayerInfo;
using Marker = GatewayClienAndGameKlotski_GameNotifyClienKlotskiHaveCardReward;
using AvatarUpdate = GatewayClienAndGameData_Game2ClienUpdateAvatarInfo;
using Finished = GatewayClienAndGameData_Game2ClienDataFinished;

constexpr const char* kWait = InitPlayerDataCommand::kWaitText;
// The id stored as IaccountID before a login and carried by the messages the gateway sends.
// otherPlayer() uses it too, so it does not tell the two players apart.
const Uint64 kGatewayId(0x11223344, 77);

// The 52 pushes of the sync in their order of registration, with the families' key prefixes.
const std::vector<std::string>& syncKeys() {
    // Built once and handed out by reference. The order counts, as the first test compares the
    // whole list with the installed keys. The prefixes mix "ClientAnd" and "ClienAnd" and must
    // match letter for letter, because listeners are counted by the full string, for example
    // "Gateway_ClientAndGameHero_23_2".
    static const std::vector<std::string> keys = [] {
        const std::vector<std::pair<const char*, const char*>> pushes = {
            {"Gateway_ClientAndGameHero_", "23_2"},       {"Gateway_ClientAndGameHero_", "23_12"},
            {"Gateway_ClientAndGameHero_", "23_11"},      {"Gateway_ClientAndGameHero_", "23_13"},
            {"Gateway_ClientAndGameTreasure_", "25_2"},   {"Gateway_ClientAndGameTreasure_", "25_10"},
            {"Gateway_ClientAndGameTreasure_", "25_9"},   {"Gateway_ClientAndGameTreasure_", "25_11"},
            {"Gateway_ClientAndGameEquipment_", "24_2"},  {"Gateway_ClientAndGameEquipment_", "24_13"},
            {"Gateway_ClientAndGameEquipment_", "24_12"}, {"Gateway_ClientAndGameEquipment_", "24_14"},
            {"Gateway_ClientAndGameBebrisInfo_", "26_2"}, {"Gateway_ClientAndGameBebrisInfo_", "26_4"},
            {"Gateway_ClientAndGameBebrisInfo_", "26_3"}, {"Gateway_ClientAndGameBebrisInfo_", "26_5"},
            {"Gateway_ClienAndGameItem_", "22_2"},        {"Gateway_ClienAndGameItem_", "22_3"},
            {"Gateway_ClienAndGameItem_", "22_4"},        {"Gateway_ClienAndGameItem_", "22_5"},
            {"Gateway_ClienAndGameData_", "21_1"},        {"Gateway_ClienAndGameData_", "21_2"},
            {"Gateway_ClienAndGameData_", "21_3"},        {"Gateway_ClienAndGameData_", "21_4"},
            {"Gateway_ClienAndGameDescovery_", "34_2"},   {"Gateway_ClienAndGameDescovery_", "34_7"},
            {"Gateway_ClienAndGameDescovery_", "34_8"},   {"Gateway_ClienAndGameDescovery_", "34_9"},
            {"Gateway_ClienAndGameBattle_", "28_4"},      {"Gateway_ClienAndGameBattle_", "28_5"},
            {"Gateway_ClienAndGameMapstar_", "29_2"},     {"Gateway_ClienAndGameMapstar_", "29_3"},
            {"Gateway_ClienAndGameBattle_", "28_36"},     {"Gateway_ClienAndGameKlotski_", "39_9"},
            {"Gateway_ClienAndGameKlotski_", "39_10"},    {"Gateway_ClienAndGameChat_", "32_2"},
            {"Gateway_ClienAndGameExchange_", "40_2"},    {"Gateway_ClienAndGameExchange_", "40_3"},
            {"Gateway_ClienAndGameExchange_", "40_4"},    {"Gateway_ClienAndGameMail_", "31_1"},
            {"Gateway_ClienAndGameMail_", "31_2"},        {"Gateway_ClienAndGameMallBuyCount_", "42_2"},
            {"Gateway_ClienAndGameMallBuyCount_", "42_3"}, {"Gateway_ClienAndGameMallBuyCount_", "42_4"},
            {"Gateway_ClienAndGameBattle_", "28_25"},     {"Gateway_ClienAndGameBattle_", "28_19"},
            {"Gateway_ClienAndGameData_", "21_5"},        {"Gateway_ClienAndGameBattle_", "28_39"},
            {"Gateway_ClienAndGameItem_", "22_10"},       {"Gateway_ClienAndGameStorehouse_", "44_5"},
            {"Gateway_ClienAndGamePay_", "43_7"},         {"Gateway_ClienAndGameCose_", "46_3"},
        };
        std::vector<std::string> out;
        for (const auto& [prefix, id] : pushes) out.push_back(std::string(prefix) + id);
        return out;
    }();
    return keys;
}

// The log texts of a list of records, held by value or shared.
template <class V>
std::vector<std::string> texts(const std::vector<V>& list) {
    std::vector<std::string> out;
    for (const auto& r : list) {
        // The requires test picks `->` for shared pointers and `.` for plain records, so the
        // store's shared lists and the sync's lists of values give the same texts and can be
        // compared.
        if constexpr (requires { r->toString(); })
            out.push_back(r->toString());
        else
            out.push_back(r.toString());
    }
    return out;
}

// Every kind the sync carries, as the store holds it and as the sync sent it.
std::vector<std::vector<std::string>> storeKinds(const UserData& u) {
    std::vector<std::string> progress;
    for (auto s : u.listPerfectRewardInfo) progress.push_back(std::to_string(s));
    // The rows are compared by position with those of syncKinds(), so both functions need the same
    // kinds in the same order. A missing avatar, account or offline reward becomes a text of its
    // own, which shows as a difference instead of a null access.
    return {{u.AvatarInfo ? u.AvatarInfo->toString() : "no avatar"},
            {u.AccountInfo ? u.AccountInfo->toString() : "no account"},
            {u.accountIDString},
            texts(u.listHeroInfoToClient),
            texts(u.listEquipmentInfoToClient),
            texts(u.listTreasureInfoToClient),
            texts(u.listItemInfoToClient),
            texts(u.listBebrisInfoToClient),
            texts(u.listDescoveryInfoToClient),
            progress,
            texts(u.listMapStarInGameInfo),
            texts(u.listMapCountInfo),
            texts(u.listExchangeInfoToClient),
            texts(u.listMallBuyCountInfoToClient),
            texts(u.listMailInfoToClient),
            {u.offlinereward ? std::to_string(u.offlinereward->dwFightCount) : "no offline reward"},
            u.offlinereward ? texts(u.offlinereward->listDropItem) : std::vector<std::string>{}};
}
// The sending side of storeKinds(), row for row: `fragments` stands against
// listBebrisInfoToClient, `offlineFights` against the fight count of the offline reward. A kind
// added to one function has to be added at the same place in the other.
std::vector<std::vector<std::string>> syncKinds(const LoginSync& s) {
    std::vector<std::string> progress;
    for (auto id : s.perfectRewards) progress.push_back(std::to_string(id));
    return {{s.avatar.toString()},   {s.accountInfo.toString()}, {s.accountText},         texts(s.heroes),
            texts(s.equipment),      texts(s.treasures),         texts(s.items),          texts(s.fragments),
            texts(s.descoveries),    progress,                   texts(s.mapStars),       texts(s.mapCounts),
            texts(s.exchanges),      texts(s.mallCounts),        texts(s.mails),          {std::to_string(s.offlineFights)},
            texts(s.offlineDrops)};
}

// A second, different player: nothing of the first one's lists in it.
LoginSync otherPlayer() {
    // Starts from the same sample and shortens, empties or alters several of its lists, so that a
    // leftover of the first player shows in a comparison. The sample must hold at least three
    // items and one mall count, as these are read by index.
    LoginSync s = LoginSync::sample(kGatewayId, "乙");
    s.accountText = "88";
    s.avatar.dwPlayerLevel = 30;
    s.heroes.resize(1);
    s.heroes[0].dwHeroID = 9012;
    s.equipment.clear();
    s.treasures.resize(1);
    s.items = {s.items[2]};
    s.fragments.clear();
    s.mapStars.resize(1);
    s.mapCounts.clear();
    s.mails.clear();
    s.mallCounts[0].dwBuyCount = 4;
    return s;
}

// Fixture for the sync tests. login() starts the client and runs one whole login with its sync.
// After it pushAll() sends further messages and waits until they were handled, so a test can read
// the store right after the call. loginWith() also takes a second gateway, for a login after a
// lost connection.
class PlayerSync : public LoginHarness {
protected:
    // The pop-ups build from the development tree's layouts.
    // `devTree`: the first load reads the development tree (its tables among it).
    explicit PlayerSync(bool devTree = true) : LoginHarness(devTree ? std::filesystem::path(DEFAULT_APP_DIR) : std::filesystem::path()) {}

    // Logs in at `gw`, which answers the enter-game message with the sync.
    void loginWith(testpeer::ScriptedPeer& gw, const LoginSync& sync) {
        userData().IaccountID = kGatewayId;
        gw.expect<GwLogin>().reply(PlayerInfo::SNew(kGatewayId, std::int32_t(0), std::string("hero")));
        // Both answers are queued before the connection, because the client's own messages call
        // for them: the login message brings the player info, then enter-game brings the sync.
        // Result 0 with a name is the answer that goes on into the game.
        gw.expect<EnterGame>().loginSync(sync);
        // Counted from here and not from 0, so the check also holds for a second login, when an
        // earlier wait has already moved out.
        const int ended = ui.modalsMovedOut;
        service().ConnectServer("127.0.0.1", gw.port());
        // The sync's wait shows at the enter-game message and goes at its 21_5.
        ASSERT_TRUE(until([&] { return ui.modalsMovedOut == ended + 1 && !ui.hasModal(kWait); }));
        ASSERT_TRUE(userData().islogin);
    }
    void login(const LoginSync& sync) {
        startClient();
        loginWith(gateway, sync);
    }
    // Pushes the messages, then a marker whose arrival says the ones before it were handled.
    void pushAll(const std::vector<GNetPacketPtr>& msgs, testpeer::ScriptedPeer* gw = nullptr) {
        // Static, so that each call sends a new value: first 5001, then 5002. With a value used
        // twice the wait could end on an old marker. Messages arrive in the order sent, so once
        // couldKlotskCard holds this one, the pushes before it are done. The call overwrites that
        // field, which matters to tests about it.
        static std::int32_t marker = 5000;
        ++marker;
        // Null means the fixture's own gateway. After a relogin the client is connected to the
        // second one, which then has to be passed in.
        auto& peer = gw ? *gw : gateway;
        for (const auto& m : msgs) peer.push(m);
        peer.push(Marker::SNew(kGatewayId, marker));
        ASSERT_TRUE(until([&] { return userData().couldKlotskCard == marker; }));
    }
    // Sums the listeners over the sync's keys, so 0 says that not a single one is left.
    std::size_t listenersOfSync() {
        std::size_t n = 0;
        for (const auto& k : syncKeys()) n += service().listeners().count(k);
        return n;
    }
    template <class T>
    std::vector<T*> popUps() {
        // These pointers do not own the pop-ups and may be followed only while the manager still
        // lists them.
        std::vector<T*> out;
        for (auto& p : injector().getInstance<UIManager>().popUps().allPop())
            if (auto* t = dynamic_cast<T*>(p.get())) out.push_back(t);
        return out;
    }
    CsvManager& tables() { return injector().getInstance<GameAssetManager>().csvManager(); }
};

template <class R>
std::shared_ptr<R> rec(std::initializer_list<std::int32_t> values) {
    // Fields are numbered from 1 in the order of the values: {9001, 12} sets hero id 9001 and slot
    // 12 in an SHeroInfoToClient. Fields past the end of the list keep what a new record has.
    auto r = std::make_shared<R>();
    int i = 1;
    for (auto v : values) r->SetValue(i++, v);
    return r;
}

// The store's shared records of a recorded list.
template <class R>
UserData::Records<R> shared(const std::vector<R>& list) {
    // Each record is copied, so a case that changes the store leaves the recorded list as it was
    // and the next case can load it again.
    UserData::Records<R> out;
    for (const auto& r : list) out.push_back(std::make_shared<R>(r));
    return out;
}

}  // namespace

TEST_F(PlayerSync, ARecordedSyncFillsTheStoreWithExactlyWhatWasSentAndItsEndEndsTheWaitOnce) {
    LoginSync sync = LoginSync::sample(kGatewayId, "甲");
    sync.accountInfo.dwVIPLevel = 0;
    startClient();
    EXPECT_EQ(listenersOfSync(), 0u);
    userData().IaccountID = kGatewayId;
    gateway.expect<GwLogin>().reply(PlayerInfo::SNew(kGatewayId, std::int32_t(0), std::string("hero")));
    // No reply here, unlike in loginWith(): the sync is held back so that the listeners and the
    // wait can be looked at before its messages are pushed by hand.
    gateway.expect<EnterGame>();
    service().ConnectServer("127.0.0.1", gateway.port());
    ASSERT_TRUE(until([&] { return gateway.count<EnterGame>() == 1; }));
    settle();
    // Syncing: the 52 listeners in their order, one each, and the wait is up.
    EXPECT_EQ(InitPlayerDataCommand::installedKeys(injector()), syncKeys());
    // The comparison above covers names and order. This count makes sure that no key got a second
    // listener, which would handle its messages twice.
    for (const auto& k : syncKeys()) EXPECT_EQ(service().listeners().count(k), 1u) << k;
    EXPECT_TRUE(ui.hasModal(kWait));
    EXPECT_EQ(ui.modalsMovedOut, 0);

    for (const auto& m : sync.messages()) gateway.push(m);
    ASSERT_TRUE(until([&] { return userData().islogin; }));
    EXPECT_FALSE(ui.hasModal(kWait));
    EXPECT_EQ(ui.modalsMovedOut, 1);
    // The menu, then the notice: the recorded player has chosen a first hero.
    ASSERT_GE(ui.screens.size(), 2u);
    EXPECT_EQ(ui.screens[ui.screens.size() - 2], "MenuScreen");
    EXPECT_EQ(ui.screens.back(), "GongGaoScreen");
    EXPECT_EQ(storeKinds(userData()), syncKinds(sync));
    EXPECT_TRUE(userData().isGetExchangeInfo);
    // getNowTime() is in milliseconds and the sync's time in seconds, hence the division.
    EXPECT_EQ(std::int64_t(TimeLabel::getNowTime() / 1000), sync.nowTime);
    // VipManager reads the account record of 21_3 and raises its level 0 to 1.
    injector().getInstance<VipManager>().getVip();
    EXPECT_EQ(userData().AccountInfo->dwVIPLevel, 1);

    // A second data-finished message finds no wait to end.
    pushAll({Finished::SNew(kGatewayId)});
    // pushAll() returns after its marker was handled, so by now the second message has had its
    // chance to end another wait.
    EXPECT_EQ(ui.modalsMovedOut, 1);
    // The index is evaluated only when the check fails, that is when there is a first problem to
    // print.
    EXPECT_TRUE(gateway.problems().empty()) << gateway.problems()[0];
}

TEST_F(PlayerSync, PushSemantics) {
    using Heroes = GatewayClientAndGameHero_Game2ClientHeroInfo;
    using Store = UserData::Records<SStorehousePVEToClient>;
    // `before` runs on a store just reset and may be null; then the pushes go out in their order,
    // and `check` reads the result.
    struct Case {
        const char* what;
        std::function<void(UserData&)> before;  // what screens would have put in the store
        std::vector<GNetPacketPtr> pushes;
        std::function<void(const UserData&)> check;
    };
    const std::vector<SHeroInfoToClient> two = {*rec<SHeroInfoToClient>({9001, 12}), *rec<SHeroInfoToClient>({9002, 13})};
    auto storehouse = [](int section, int open) {
        auto s = std::make_shared<SStorehousePVEToClient>();
        s->dwSectionID = section;
        s->dwIsOpen = open;
        return s;
    };
    const std::vector<Case> cases = {
        {"the same 23_2 twice leaves every hero twice", nullptr,
         {Heroes::SNew(kGatewayId, two), Heroes::SNew(kGatewayId, two)},
         [](const UserData& u) {
             // The push adds to the list and does not replace it. The store therefore has to be
             // emptied before a new sync, or heroes would be listed twice.
             std::vector<std::int32_t> ids;
             for (const auto& h : u.listHeroInfoToClient) ids.push_back(h->dwHeroID);
             EXPECT_EQ(ids, (std::vector<std::int32_t>{9001, 9002, 9001, 9002}));
         }},
        {"23_13 on a slot two records hold removes only the first", nullptr,
         {Heroes::SNew(kGatewayId, std::vector<SHeroInfoToClient>{*rec<SHeroInfoToClient>({9001, 12}),
                                                                  *rec<SHeroInfoToClient>({9002, 12})}),
          GatewayClientAndGameHero_GameNotifyClientDeleteHero::SNew(kGatewayId, 12)},
         [](const UserData& u) {
             // Both records hold slot 12 and the first in the list goes: 9001 is removed and 9002
             // stays.
             ASSERT_EQ(u.listHeroInfoToClient.size(), 1u);
             EXPECT_EQ(u.listHeroInfoToClient[0]->dwHeroID, 9002);
         }},
        {"44_5 with section 1205 overwrites 1201 and 1299 and leaves 1301",
         [&](UserData& u) { u.listStorehousePVEToClient = Store{storehouse(1201, 1), storehouse(1299, 1), storehouse(1301, 1)}; },
         {GatewayClienAndGameStorehouse_Game2ClienUpdateStorehouse::SNew(kGatewayId, *storehouse(1205, 9))},
         [](const UserData& u) {
             // Sections belong together by their hundreds: 1201 / 100 and 1299 / 100 give 12, as
             // 1205 / 100 does, while 1301 / 100 gives 13. A match is overwritten whole, so both
             // entries take over the number 1205 as well.
             ASSERT_EQ(u.listStorehousePVEToClient.size(), 3u);
             for (int i : {0, 1}) {
                 EXPECT_EQ(u.listStorehousePVEToClient[i]->dwSectionID, 1205);
                 EXPECT_EQ(u.listStorehousePVEToClient[i]->dwIsOpen, 9);
             }
             EXPECT_EQ(u.listStorehousePVEToClient[2]->dwSectionID, 1301);
             EXPECT_EQ(u.listStorehousePVEToClient[2]->dwIsOpen, 1);
         }},
        {"42_4 updates every entry with that mall id", nullptr,
         {GatewayClienAndGameMallBuyCount_Game2ClienMallBuyCountInfo::SNew(
              kGatewayId, std::vector<SMallBuyCountInfoToClient>{*rec<SMallBuyCountInfoToClient>({1001, 1}),
                                                                 *rec<SMallBuyCountInfoToClient>({1002, 1}),
                                                                 *rec<SMallBuyCountInfoToClient>({1001, 2})}),
          GatewayClienAndGameMallBuyCount_Game2ClienUpdateMallBuyCountInfo::SNew(kGatewayId, 1001, 5)},
         [](const UserData& u) {
             // Unlike the hero delete, this push changes every match: 1001 stands first and third,
             // so the counts 1, 1, 2 become 5, 1, 5.
             std::vector<std::int32_t> counts;
             for (const auto& m : u.listMallBuyCountInfoToClient) counts.push_back(m->dwBuyCount);
             EXPECT_EQ(counts, (std::vector<std::int32_t>{5, 1, 5}));
         }},
        {"28_36 with an empty list clears the fight counts", nullptr,
         {GatewayClienAndGameBattle_Game2ClienPVECount::SNew(
              kGatewayId, std::vector<SPVEHitCountInfo>{*rec<SPVEHitCountInfo>({10011, 2})}),
          GatewayClienAndGameBattle_Game2ClienPVECount::SNew(
              kGatewayId, std::vector<SPVEHitCountInfo>{*rec<SPVEHitCountInfo>({10012, 1})}),
          GatewayClienAndGameBattle_Game2ClienPVECount::SNew(kGatewayId, std::vector<SPVEHitCountInfo>{})},
         [](const UserData& u) { EXPECT_TRUE(u.listMapCountInfo.empty()); }},
        {"40_2 sets isGetExchangeInfo even with an empty list", nullptr,
         {GatewayClienAndGameExchange_Game2ClienExchangeInfo::SNew(kGatewayId, std::vector<SExchangeInfoToClient>{})},
         [](const UserData& u) {
             EXPECT_TRUE(u.isGetExchangeInfo);
             EXPECT_TRUE(u.listExchangeInfoToClient.empty());
         }},
        {"29_3 for a map not listed appends it; the next one changes that entry", nullptr,
         {GatewayClienAndGameMapstar_Game2ClienUpdateMapstarInfo::SNew(kGatewayId, *rec<SMapStarInGameInfo>({10020, 1})),
          GatewayClienAndGameMapstar_Game2ClienUpdateMapstarInfo::SNew(kGatewayId, *rec<SMapStarInGameInfo>({10020, 3}))},
         [](const UserData& u) {
             // The first push appends 10020 with star 1; the second finds that entry and sets 3. A
             // size of 1 shows that it was not appended again.
             ASSERT_EQ(u.listMapStarInGameInfo.size(), 1u);
             EXPECT_EQ(u.listMapStarInGameInfo[0]->byStar, 3);
         }},
        {"26_4 changes the first stack of the fragment id", nullptr,
         {GatewayClientAndGameBebrisInfo_Game2ClientBebrisInfo::SNew(
              kGatewayId, std::vector<SBebrisInfoToClient>{*rec<SBebrisInfoToClient>({41001, 2}),
                                                           *rec<SBebrisInfoToClient>({41001, 7})}),
          GatewayClientAndGameBebrisInfo_GameNotifyClientUpdateBebris::SNew(kGatewayId, 41001, 2, 30)},
         [](const UserData& u) {
             // Field 2 is the count. Only the first of the two stacks with id 41001 goes from 2 to
             // 30; the second keeps its 7.
             EXPECT_EQ(u.listBebrisInfoToClient[0]->dwNum, 30);
             EXPECT_EQ(u.listBebrisInfoToClient[1]->dwNum, 7);
         }},
    };
    login(LoginSync::sample(kGatewayId, "甲"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One login serves the whole table: reset() empties the data and leaves the listeners in
        // place, so the pushes are still handled.
        userData().reset();
        if (c.before) c.before(userData());
        pushAll(c.pushes);
        c.check(userData());
    }
    EXPECT_TRUE(gateway.problems().empty()) << gateway.problems()[0];
}

TEST_F(PlayerSync, AFieldUpdateReachesAViewTakenBeforeIt) {
    login(LoginSync::sample(kGatewayId, "甲"));
    // The line-up entries share the store's hero records. An update therefore has to write into
    // the record that is there; putting a new one in its place would leave this view on the old
    // level.
    const auto lineUp = userData().getActiveHero();
    ASSERT_FALSE(lineUp.empty());
    const std::int32_t slot = lineUp[0]->sHeroInfoToClient->dwPos;
    pushAll({GatewayClientAndGameHero_GameNotifyClientUpdateHero::SNew(kGatewayId, slot, SHeroInfoToClient::ID_dwLevel, 55)});
    EXPECT_EQ(lineUp[0]->sHeroInfoToClient->dwLevel, 55);
}

TEST_F(PlayerSync, TwoLevelPushesWithinTheDelayOpenOneLevelUpPopUpAndAGuideStepOpensNone) {
    LoginSync sync = LoginSync::sample(kGatewayId, "甲");
    sync.avatar.dwPlayerLevel = 10;
    sync.avatar.dwDescoverySurplus = 12;
    sync.avatar.dwNewerGuideID = 1;  // past the opening story: its step is one on the menu
    login(sync);
    Config::isUpdate() = true;  // the home screen was reached once
    // The level goes from 10 to 11 here and from 11 to 12 only 100 ms later, within the delay. The
    // second push takes the place of the first, so one pop-up opens and it compares 11 with 12,
    // not 10 with 12.
    pushAll({AvatarUpdate::SNew(kGatewayId, SAvatarInfoToClient::ID_dwPlayerLevel, 11)});
    loop.advance(100);
    pushAll({AvatarUpdate::SNew(kGatewayId, SAvatarInfoToClient::ID_dwDescoverySurplus, 14),
             AvatarUpdate::SNew(kGatewayId, SAvatarInfoToClient::ID_dwPlayerLevel, 12)});
    EXPECT_TRUE(popUps<LevelUpScreen>().empty());
    loop.advance(300);
    auto shown = popUps<LevelUpScreen>();
    ASSERT_EQ(shown.size(), 1u);
    // From the level reached by the first push to the last one.
    EXPECT_EQ(shown[0]->levelText()->text(), "11->12");
    // The surplus rose to 14 before the level push that the pop-up reports, so its old and new
    // value are both 14 and the 12 of the login is not seen.
    EXPECT_EQ(shown[0]->countText()->text(), "14->14");
    std::vector<std::int32_t> guideSteps;
    // Listening starts only now, so the list holds just what is asked for from the closing of the
    // pop-up on.
    auto guide = injector().getInstance<StartGuideSignal>().add([&](std::int32_t id) { guideSteps.push_back(id); });
    loop.advance(3100);  // it closes by itself; the guide is asked for the avatar's step
    EXPECT_TRUE(popUps<LevelUpScreen>().empty());
    EXPECT_EQ(guideSteps, std::vector<std::int32_t>{sync.avatar.dwNewerGuideID});

    // While the guide runs, a level push opens nothing, but the store still takes it: the level
    // reads 13 afterwards.
    Config::isGuide() = true;
    pushAll({AvatarUpdate::SNew(kGatewayId, SAvatarInfoToClient::ID_dwPlayerLevel, 13)});
    loop.advance(1000);
    EXPECT_TRUE(popUps<LevelUpScreen>().empty());
    EXPECT_EQ(userData().AvatarInfo->dwPlayerLevel, 13);

    // While a screen loads the pop-up waits for the end of the load, then its delay.
    Config::isGuide() = false;
    // The 1000 ms below are well past the delay, which 300 ms covered above, so it is the load
    // that holds the pop-up back. The flag is cleared before the signal goes out, and the delay
    // runs from the signal.
    Config::isLoad() = true;
    pushAll({AvatarUpdate::SNew(kGatewayId, SAvatarInfoToClient::ID_dwPlayerLevel, 14)});
    loop.advance(1000);
    EXPECT_TRUE(popUps<LevelUpScreen>().empty());
    Config::isLoad() = false;
    injector().getInstance<loadOverSignal>().dispatch();
    loop.advance(300);
    EXPECT_EQ(popUps<LevelUpScreen>().size(), 1u);
}

TEST_F(PlayerSync, ABestRankPushAtMost10000OpensTheBestRankPopUpAfterItsDelay) {
    struct Case {
        int stored, pushed;
        bool shown;
    };
    login(LoginSync::sample(kGatewayId, "甲"));
    for (const Case c : {Case{10001, 9000, false}, Case{10000, 120, true}}) {
        SCOPED_TRACE(c.stored);
        // The stored rank is what is held against 10000, not the pushed one: from 10001 to 9000
        // nothing opens, from 10000 to 120 the pop-up does. The store takes the new rank in both
        // cases.
        userData().AvatarInfo->dwPVP_MIN_Record = c.stored;
        pushAll({AvatarUpdate::SNew(kGatewayId, SAvatarInfoToClient::ID_dwPVP_MIN_Record, c.pushed)});
        EXPECT_EQ(userData().AvatarInfo->dwPVP_MIN_Record, c.pushed);
        EXPECT_TRUE(popUps<RecordUpScreen>().empty());
        loop.advance(300);
        auto shown = popUps<RecordUpScreen>();
        ASSERT_EQ(shown.size(), c.shown ? 1u : 0u);
        if (!c.shown) continue;
        EXPECT_EQ(shown[0]->text("Record")->text(), "10000");
        EXPECT_EQ(shown[0]->text("RecordUp")->text(), "120");
        // 10000 - 120 = 9880, and the closing bracket belongs to the text. The award for so many
        // places is cut to its limit of 50.
        EXPECT_EQ(shown[0]->text("RecordUpNum")->text(), "9880）");
        EXPECT_EQ(shown[0]->text("Award")->text(), "50");
    }
}

// 150 to 120 is 30 places at a half, 15. 50 to 45 is 5 places at five, 25. 104 to 99 crosses the
// border: 4 places down to 100 give 2 and one more gives 5, together 7. 50 to 30 would give 100
// and is cut to 50. A worse rank, 120 to 121, gives 0.
TEST(RecordUpAward, HalfADiamondAPlaceDownTo100AndFiveAPlaceAboveAtMost50) {
    struct Case {
        int previous, now, award;
    };
    for (const Case c : {Case{150, 120, 15}, Case{50, 45, 25}, Case{104, 99, 7}, Case{50, 30, 50}, Case{120, 121, 0}}) {
        SCOPED_TRACE(std::to_string(c.previous) + "->" + std::to_string(c.now));
        EXPECT_EQ(RecordUpScreen::award(c.previous, c.now), c.award);
    }
}

TEST_F(PlayerSync, AfterTheLostConnectionResetANewLoginHasEachPushHandledOnceAndNothingOfThePreviousPlayer) {
    const LoginSync first = LoginSync::sample(kGatewayId, "甲");
    login(first);
    gateway.closeConnection();
    ASSERT_TRUE(until([&] { return !ui.prompts.empty(); }));
    EXPECT_EQ(ui.prompts.back().text, "你与服务器断开连接。");
    // Once the prompt is confirmed, the sync's listeners have to be gone. Left in place, they
    // would be joined by those of the next login and each push would be handled twice.
    ui.pressPrompt();
    EXPECT_EQ(listenersOfSync(), 0u);
    EXPECT_TRUE(InitPlayerDataCommand::installedKeys(injector()).empty());

    // A second gateway, because the first has closed its connection. It is passed to pushAll()
    // below for the same reason.
    testpeer::ScriptedPeer gw2(peerNet, "gw2");
    const LoginSync second = otherPlayer();
    ui.modal.clear();
    loginWith(gw2, second);
    for (const auto& k : syncKeys()) EXPECT_EQ(service().listeners().count(k), 1u) << k;
    EXPECT_EQ(storeKinds(userData()), syncKinds(second));
    // One hero created: one record more, one row in the draw list.
    const auto heroes = userData().listHeroInfoToClient.size();
    pushAll({GatewayClientAndGameHero_GameNotifyClientCreateHero::SNew(kGatewayId, *rec<SHeroInfoToClient>({9003, 14}))},
            &gw2);
    // A listener installed twice would add the hero twice and give heroes + 2.
    EXPECT_EQ(userData().listHeroInfoToClient.size(), heroes + 1);
    EXPECT_TRUE(gw2.problems().empty()) << gw2.problems()[0];
}

// A pending card draw belongs to its account: another account's login drops it, the same
// account's relogin keeps it.
class CardRelog : public PlayerSync {
protected:
    // Returns the pending card after a login, a lost connection and a login as `second`. The value
    // 3 is pushed by hand and not through pushAll(), whose marker would overwrite the same field.
    std::int32_t cardAfterRelogAs(const LoginSync& second) {
        login(LoginSync::sample(kGatewayId, "甲"));
        gateway.push(Marker::SNew(kGatewayId, std::int32_t(3)));
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
        // return one.
        EXPECT_TRUE(until([&] { return userData().couldKlotskCard == 3; }));
        gateway.closeConnection();
        EXPECT_TRUE(until([&] { return !ui.prompts.empty(); }));
        ui.pressPrompt();
        testpeer::ScriptedPeer gw2(peerNet, "gw2");
        ui.modal.clear();
        loginWith(gw2, second);
        return userData().couldKlotskCard;
    }
};

TEST_F(CardRelog, ARelogOfTheSameAccountKeepsThePendingCardDraw) {
    EXPECT_EQ(cardAfterRelogAs(LoginSync::sample(kGatewayId, "甲")), 3);
}

TEST_F(CardRelog, AnotherAccountsLoginDropsThePendingCardDraw) {
    // Both players use the same gateway id, so that id alone cannot decide whether the draw is
    // kept.
    EXPECT_EQ(cardAfterRelogAs(otherPlayer()), UserData::kNoCard);
}

TEST_F(PlayerSync, APushForWhatTheStoreDoesNotHoldChangesNothingAndLogsOneLine) {
    login(LoginSync::sample(kGatewayId, "甲"));
    using Desc = SDescoveryInfoToClient;
    Desc missingEvent;
    missingEvent.dwPos = 77;
    SStorehousePVEToClient missingDungeon;
    missingDungeon.dwSectionID = 9901;
    // Each message names a slot or id that the sample does not hold, such as slot 40 for a hero or
    // 90 for a piece. The key is also the start of the log line expected for it.
    const std::vector<std::pair<const char*, GNetPacketPtr>> cases = {
        {"23_12", GatewayClientAndGameHero_GameNotifyClientUpdateHero::SNew(kGatewayId, 40, 3, 99)},
        {"23_13", GatewayClientAndGameHero_GameNotifyClientDeleteHero::SNew(kGatewayId, 40)},
        {"24_13", GatewayClientAndGameEquipment_GameNotifyClientUpdateEquipment::SNew(kGatewayId, 90, 3, 9, 0)},
        {"24_14", GatewayClientAndGameEquipment_GameNotifyClientDeleteEquipment::SNew(kGatewayId, 90)},
        {"25_10", GatewayClientAndGameTreasure_GameNotifyClientUpdateTreasure::SNew(kGatewayId, 90, 3, 9, 0)},
        {"25_11", GatewayClientAndGameTreasure_GameNotifyClientDeleteTreasure::SNew(kGatewayId, 90)},
        {"26_4", GatewayClientAndGameBebrisInfo_GameNotifyClientUpdateBebris::SNew(kGatewayId, 49999, 2, 9)},
        {"26_5", GatewayClientAndGameBebrisInfo_GameNotifyClientDeleteBebris::SNew(kGatewayId, 49999)},
        {"22_3", GatewayClienAndGameItem_Game2ClienDeleteItem::SNew(kGatewayId, 90)},
        {"22_5", GatewayClienAndGameItem_Game2ClienUpdateItem::SNew(kGatewayId, 90, 3, 9)},
        {"34_8", GatewayClienAndGameDescovery_Game2ClienDescoveryUpdate::SNew(kGatewayId, missingEvent)},
        {"34_9", GatewayClienAndGameDescovery_Game2ClienDescoveryDelete::SNew(kGatewayId, 77)},
        {"40_4", GatewayClienAndGameExchange_Game2ClienUpdateExchange::SNew(kGatewayId, 99, 2, 1)},
        {"31_2", GatewayClienAndGameMail_GameNotifyClientDeleteMail::SNew(kGatewayId, 99)},
        {"42_4", GatewayClienAndGameMallBuyCount_Game2ClienUpdateMallBuyCountInfo::SNew(kGatewayId, 9999, 3)},
        {"44_5", GatewayClienAndGameStorehouse_Game2ClienUpdateStorehouse::SNew(kGatewayId, missingDungeon)},
    };
    for (const auto& [key, msg] : cases) {
        SCOPED_TRACE(key);
        // The snapshot is taken and the log emptied right before the push, so both checks speak of
        // this one message.
        const auto before = storeKinds(userData());
        logs.lines.clear();
        pushAll({msg});
        EXPECT_EQ(storeKinds(userData()), before);
        std::size_t lines = 0;
        // rfind with position 0 matches at the beginning of the text or not at all, so this counts
        // the lines that start with, for example, "23_12: no ".
        for (const auto& l : logs.lines)
            if (l.channel == "network" && l.text.rfind(std::string(key) + ": no ", 0) == 0) ++lines;
        EXPECT_EQ(lines, 1u);
    }
    EXPECT_TRUE(gateway.problems().empty()) << gateway.problems()[0];
}

TEST_F(PlayerSync, SystemNoticesGoToTheTickerByTheirMessageRow) {
    login(LoginSync::sample(kGatewayId, "甲"));
    // The column names stand in the third line, after two lines filled here with "c" and "t". A
    // notice reads "id$part$part": the id finds the row, and the parts belong to its {0} and {1}.
    tables().analysisCsv("Gamemsg", "c\r\nt\r\nID,Test,Priority\r\n1001,{0}获得{1},1\r\n1003,首领{0}出现,0\r\n");
    auto chat = [](int type, const std::string& text) {
        SChatInfo c;
        c.ucType = type;
        c.szContent = text;
        return GatewayClienAndGameChat_Game2ClienChat::SNew(kGatewayId, std::string("系统"), c);
    };
    pushAll({chat(2, "1001$甲$剑"), chat(2, "开服活动"), chat(2, "1003$龙"), chat(1, "普通聊天"), chat(2, "1001$乙$甲")});
    // Priority 1 goes to the end; priority 0 and plain text go to the front. Step by step: the
    // first 1001, the plain text before it, 1003 before both, then the second 1001 at the end. The
    // chat of type 1 is left out. The queue keeps the text as sent, with its parts not yet filled
    // in.
    EXPECT_EQ(userData().gdtChatInfo(), (std::deque<std::string>{"1003$龙", "开服活动", "1001$甲$剑", "1001$乙$甲"}));
    // A notice whose row is missing is skipped with one table line.
    logs.lines.clear();
    // One id has no row and the other is not a number. Both add a table line and neither enters
    // the queue, which stays at 4.
    pushAll({chat(2, "9999$x"), chat(2, "abc$y")});
    EXPECT_EQ(userData().gdtChatInfo().size(), 4u);
    EXPECT_EQ(logs.count("Csv"), 2u);
}

TEST_F(PlayerSync, BadgesFollowThePushes) {
    using Call = std::tuple<std::string, bool, bool>;
    const LoginSync player = LoginSync::sample(kGatewayId, "甲");
    login(player);
    std::vector<Call> calls;
    int chatLines = 0;
    // Declared after `calls` and `chatLines`, which the listeners write to by reference, so the
    // bag is destroyed before them.
    rt::ConnectionBag bag;
    bag += injector().getInstance<ShowCountSignal>().add(
        [&](std::string kind, bool full, bool removed) { calls.emplace_back(kind, full, removed); });
    bag += injector().getInstance<AddChatInfoSignal>().add([&] { ++chatLines; });
    ASSERT_FALSE(player.items.empty());
    // The item update cases are worked out from this stack: count - 1 is a loss and gives no
    // badge, count + 5 is a gain and gives one.
    const std::int32_t slot = player.items[0].dwPos, count = player.items[0].dwNum;
    // Each bag is full at 100: heroes from slot 12, pieces and treasures from 36, any stack.
    auto fullHeroes = [](UserData& u) {
        // Slots 100 to 199 lie in the bag and are clear of those the pushes use, 12 and 20. The
        // records come on top of the recorded player's.
        for (int i = 0; i < 100; ++i) u.addHero(rec<SHeroInfoToClient>({9001, 100 + i}));
    };
    auto fullPieces = [](UserData& u) {
        for (int i = 0; i < 100; ++i) u.addEquipmentInfo(rec<SEquipmentInfoToClient>({1001, 100 + i}));
    };
    auto fullTreasures = [](UserData& u) {
        for (int i = 0; i < 100; ++i) u.addTreasureInfo(rec<STreasureInfoToClient>({2001, 100 + i}));
    };
    auto fullItems = [](UserData& u) {
        for (int i = 0; i < 100; ++i) u.addItemInfo(rec<SItemInfoToClient>({60001, 100 + i, 1}));
    };
    using HeroCreated = GatewayClientAndGameHero_GameNotifyClientCreateHero;
    using PieceCreated = GatewayClientAndGameEquipment_GameNotifyClientCreateEquipment;
    using TreasureCreated = GatewayClientAndGameTreasure_GameNotifyClientCreateTreasure;
    using FragmentCreated = GatewayClientAndGameBebrisInfo_GameNotifyClientCreateBebris;
    using ItemCreated = GatewayClienAndGameItem_Game2ClienCreateItem;
    using WorldChat = GatewayClienAndGameCose_Game2ClientCoseWorld;
    // One push and the badge calls it must cause, in order. The parts of a call are the kind,
    // whether the bag is full and whether something was removed. The defaults stand for a closed
    // chat screen with the hint on and nothing to prepare.
    struct Case {
        const char* what;
        GNetPacketPtr push;
        std::vector<Call> badges;
        std::function<void(UserData&)> before = nullptr;
        bool chatScreenOpen = false;
        int chatHint = 1;  // dwIsCosePointOut
    };
    // A fragment created or updated raises the badge of its kind first and then "Bebris": 40013
    // goes with "hero", 4102 with "equip", 42001 with "treature", while 5001 has no kind and gives
    // "Bebris" alone. The first badge reports the bag of that kind as full, not a bag of
    // fragments. "treature" is the key as the signal carries it and has to be spelled this way.
    const std::vector<Case> cases = {
        {"hero created", HeroCreated::SNew(kGatewayId, *rec<SHeroInfoToClient>({9004, 20})), {{"hero", false, false}}},
        {"hero created into a full bag", HeroCreated::SNew(kGatewayId, *rec<SHeroInfoToClient>({9004, 20})),
         {{"hero", true, false}}, fullHeroes},
        {"hero deleted", GatewayClientAndGameHero_GameNotifyClientDeleteHero::SNew(kGatewayId, 12), {{"hero", false, true}}},
        {"equipment created", PieceCreated::SNew(kGatewayId, *rec<SEquipmentInfoToClient>({1001, 50})),
         {{"equip", false, false}}},
        {"equipment created into a full bag", PieceCreated::SNew(kGatewayId, *rec<SEquipmentInfoToClient>({1001, 50})),
         {{"equip", true, false}}, fullPieces},
        {"equipment deleted", GatewayClientAndGameEquipment_GameNotifyClientDeleteEquipment::SNew(kGatewayId, 36),
         {{"equip", false, true}}},
        {"treasure created", TreasureCreated::SNew(kGatewayId, *rec<STreasureInfoToClient>({2001, 50})),
         {{"treature", false, false}}},
        {"treasure created into a full bag", TreasureCreated::SNew(kGatewayId, *rec<STreasureInfoToClient>({2001, 50})),
         {{"treature", true, false}}, fullTreasures},
        {"treasure deleted", GatewayClientAndGameTreasure_GameNotifyClientDeleteTreasure::SNew(kGatewayId, 36),
         {{"treature", false, true}}},
        {"hero fragment created with the hero bag full", FragmentCreated::SNew(kGatewayId, *rec<SBebrisInfoToClient>({40013, 1})),
         {{"hero", true, false}, {"Bebris", false, false}}, fullHeroes},
        {"equipment fragment created", FragmentCreated::SNew(kGatewayId, *rec<SBebrisInfoToClient>({4102, 1})),
         {{"equip", false, false}, {"Bebris", false, false}}},
        {"treasure fragment created", FragmentCreated::SNew(kGatewayId, *rec<SBebrisInfoToClient>({42001, 1})),
         {{"treature", false, false}, {"Bebris", false, false}}},
        {"hero fragment updated", GatewayClientAndGameBebrisInfo_GameNotifyClientUpdateBebris::SNew(kGatewayId, 40012, 2, 13),
         {{"hero", false, false}, {"Bebris", false, false}}},
        {"fragment of no kind created", FragmentCreated::SNew(kGatewayId, *rec<SBebrisInfoToClient>({5001, 1})),
         {{"Bebris", false, false}}},
        {"fragment deleted", GatewayClientAndGameBebrisInfo_GameNotifyClientDeleteBebris::SNew(kGatewayId, 41001), {}},
        {"item created", ItemCreated::SNew(kGatewayId, *rec<SItemInfoToClient>({60001, 50, 1})), {{"item", false, false}}},
        {"item created into a full bag", ItemCreated::SNew(kGatewayId, *rec<SItemInfoToClient>({60001, 50, 1})),
         {{"item", true, false}}, fullItems},
        {"item deleted", GatewayClienAndGameItem_Game2ClienDeleteItem::SNew(kGatewayId, slot), {{"item", false, true}}},
        {"item count lowered", GatewayClienAndGameItem_Game2ClienUpdateItem::SNew(kGatewayId, slot, 3, count - 1), {}},
        {"item count raised", GatewayClienAndGameItem_Game2ClienUpdateItem::SNew(kGatewayId, slot, 3, count + 5),
         {{"item", false, false}}},
        {"item update on a slot without a stack", GatewayClienAndGameItem_Game2ClienUpdateItem::SNew(kGatewayId, 90, 3, 5), {}},
        {"mail", GatewayClienAndGameMail_Game2ClientMailInfo::SNew(kGatewayId, SMailInfoToClient()), {{"mail", false, false}}},
        {"mail deleted", GatewayClienAndGameMail_GameNotifyClientDeleteMail::SNew(kGatewayId, 1), {{"mail", false, true}}},
        {"avatar field", AvatarUpdate::SNew(kGatewayId, SAvatarInfoToClient::ID_dwPower, 3), {{"avatar", false, false}}},
        {"hero level change in the bag",
         GatewayClientAndGameHero_GameNotifyClientUpdateHero::SNew(kGatewayId, 12, SHeroInfoToClient::ID_dwLevel, 9), {}},
        {"equipment level change",
         GatewayClientAndGameEquipment_GameNotifyClientUpdateEquipment::SNew(kGatewayId, 36, 3, 2, 0), {}},
        {"treasure class change",
         GatewayClientAndGameTreasure_GameNotifyClientUpdateTreasure::SNew(kGatewayId, 36, 3, 1, 0), {}},
        {"world chat", WorldChat::SNew(kGatewayId, std::string("丙"), std::string("hi")), {{"chat", false, false}}},
        {"world chat with the chat hint off", WorldChat::SNew(kGatewayId, std::string("丁"), std::string("ho")), {}, nullptr,
         false, 0},
        {"world chat with the chat screen open", WorldChat::SNew(kGatewayId, std::string(""), std::string("yo")), {}, nullptr,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UserData& u = userData();
        // The player is rebuilt for each case. Otherwise a bag filled by one case would make the
        // next report full, and a slot emptied by a delete would be missing later.
        u.reset();
        u.setHeroInfo(shared(player.heroes));
        u.setEquipmentInfo(shared(player.equipment));
        u.setTreasureInfo(shared(player.treasures));
        u.setItemInfo(shared(player.items));
        u.setBebrisInfo(shared(player.fragments));
        for (const auto& m : player.mails) u.getMailInfo(std::make_shared<SMailInfoToClient>(m));
        if (c.before) c.before(u);
        u.AvatarInfo->dwIsCosePointOut = c.chatHint;
        // The flag is the reverse of the case's field: it is true while the chat screen is closed,
        // and only then does world chat raise its badge.
        Config::isShow() = !c.chatScreenOpen;
        // Emptied after the set-up and just before the push, so that only the push's badges are
        // compared. The marker that pushAll() adds raises none, or the cases that expect no badge
        // would fail.
        calls.clear();
        pushAll({c.push});
        EXPECT_EQ(calls, c.badges);
    }
    // Three cases push world chat, and each adds a chat line, also the two whose badge is held
    // back.
    EXPECT_EQ(chatLines, 3);
    ASSERT_FALSE(userData().ChatInfoList.empty());
    EXPECT_EQ(userData().ChatInfoList.back().CszName, "甲");  // an empty name is the player's own
    EXPECT_EQ(userData().ChatInfoList.back().Ctype, 1);
}

// ---- Stat-change lines and formation re-reads ----

namespace {

using HeroUpdate = GatewayClientAndGameHero_GameNotifyClientUpdateHero;
using PieceUpdate = GatewayClientAndGameEquipment_GameNotifyClientUpdateEquipment;
using TreasureUpdate = GatewayClientAndGameTreasure_GameNotifyClientUpdateTreasure;
// These numbers name the field in an update message. kSlot comes from the hero record but is used
// for pieces and treasures too, so the slot must have the same number in all three records. The
// level and class of the other two are taken from their own records.
constexpr int kSlot = SHeroInfoToClient::ID_dwPos;
constexpr int kLevel = SHeroInfoToClient::ID_dwLevel;
constexpr int kClass = SHeroInfoToClient::ID_dwClass;

// Every hero of the recorded player grows by ATK 100 + 10 a level + 2 a class and HP 1000 +
// 100 a level + 20 a class and has no other stat; its pieces and treasures have small cells.
constexpr const char* kGrowthHeroes =
    "c\r\nt\r\nHeroID,Qual,InitialHP,LevelupHP,ClassupHP,InitialATK,LevelupATK,ClassupATK,ItemID,NoBreach\r\n"
    "9001,3,1000,100,20,100,10,2,11001,9001\r\n9002,3,1000,100,20,100,10,2,11002,9002\r\n"
    "9003,3,1000,100,20,100,10,2,11003,9003\r\n9004,3,1000,100,20,100,10,2,11004,9004\r\n"
    "9007,3,1000,100,20,100,10,2,12007,9007\r\n9010,3,1000,100,20,100,10,2,13010,9010\r\n";
// A cell holds "stat~value" pairs joined by "$": "1~30$2~200" is 30 of stat 1 and 200 of stat 2.
// Rows 1002 and 1005 carry stat 2 alone, and swapping one for the other shows as a change in HP. A
// cell may be empty, as the refining cell of 1003 is.
constexpr const char* kGearPieces =
    "c\r\nt\r\nID,AttributeValue,StrengthenAttributeValue,RefiningAttributeValue,ItemID,NoBreach\r\n"
    "1001,1~100,1~10,1~2,20101,1001\r\n1002,2~400,2~40,2~80$4~2,20201,1002\r\n1003,1~30$2~200,1~3$2~20,,20301,1003\r\n"
    "1004,1~60,1~6,1~12,20102,1001\r\n1005,2~600,2~60,2~80,20202,1002\r\n";
constexpr const char* kGearTreasures =
    "c\r\nt\r\nID,AttributeValue,ValueOne,ItemID\r\n2001,1~40,1~10$2~50,30101\r\n3001,1~20$2~150,1~10,30103\r\n";
// One row for each of the seven ItemIDs that the pieces and treasures above name.
constexpr const char* kGearItems =
    "c\r\nt\r\nItemID,Qual\r\n20101,3\r\n20201,3\r\n20301,3\r\n20102,3\r\n20202,3\r\n30101,4\r\n30103,4\r\n";

// One shown line: what "label1" and "label2" read.
using Line = std::pair<std::string, std::string>;
// A gain has its text in label1 and an empty label2, a loss the other way round. Comparing both
// labels also catches a text that lands in the wrong one.
Line gain(const std::string& t) { return {t, ""}; }
Line loss(const std::string& t) { return {"", t}; }

// Uses small known tables, so that the shown differences can be worked out by hand. start() runs
// once at the head of a test and restore() before each case; lines() and formationReads() then
// tell what the pushes brought about.
class StatChanges : public PlayerSync {
protected:
    // Its own table rows, not the development tree's.
    StatChanges() : PlayerSync(false) {}
    // The recorded player with a fourth line-up hero (slot 3, level 10, class 3), the tables
    // above and the development layout of the shared pop-ups.
    void start() {
        player = LoginSync::sample(kGatewayId, "甲");
        // Added before the login, so the sync itself delivers this hero, and `player` keeps it for
        // restore().
        player.heroes.push_back(*rec<SHeroInfoToClient>({9002, 3, 10, 3}));
        login(player);
        tables().analysisCsv("Hero", kGrowthHeroes);
        tables().analysisCsv("Equipment", kGearPieces);
        tables().analysisCsv("Treasure", kGearTreasures);
        tables().analysisCsv("Item", kGearItems);
        GameAssetManager& assets = *injector().getInstance<UIManager>().assetManager();
        assets.enqueue(std::filesystem::path(SOURCE_DIR) / "assets/bin-assets/pc/FirstLoad/FirstLoad.layout.json");
        bool loaded = false;
        assets.loadQueue([&](double r) { loaded = loaded || r == 1; });
        ASSERT_TRUE(until([&] { return loaded; }));
        ASSERT_NE(assets.getKiro("FirstLoad"), nullptr);
        ASSERT_TRUE(assets.getKiro("FirstLoad")->hasSymbol("spr_showmessage"));
    }
    // The player as recorded, no line on the screen and no snapshot pending: a move between
    // two slots below 12 (here of nobody) drops what a case left.
    void restore() {
        // Three lines are gone after about 2.5 s, as the timing test shows, so 10 s clears the
        // screen.
        loop.advance(10000);
        UserData& u = userData();
        u.reset();
        u.setHeroInfo(shared(player.heroes));
        u.setEquipmentInfo(shared(player.equipment));
        u.setTreasureInfo(shared(player.treasures));
        // A snapshot left pending would be compared during the next case and show lines that are
        // not its own. The store's reset() is not relied on to drop it.
        pushAll({HeroUpdate::SNew(kGatewayId, 11, kSlot, 11)});
        ASSERT_TRUE(lines().empty());
    }
    std::vector<ListMessage*> shown() { return popUps<ListMessage>(); }
    std::vector<Line> lines() {
        std::vector<Line> out;
        for (ListMessage* m : shown()) {
            auto* spr = dynamic_cast<KiroSprite*>(m->getChildAt(0));
            if (!spr) {
                ADD_FAILURE() << "a list line without its sprite";
                continue;
            }
            out.emplace_back(spr->getTextField("label1")->text(), spr->getTextField("label2")->text());
        }
        return out;
    }
    // Counts the log lines that name the formation re-read. The log is not emptied between cases,
    // so a test with several of them takes the difference of two counts.
    std::size_t formationReads() {
        std::size_t n = 0;
        for (const auto& l : logs.lines)
            if (l.channel == "start" && l.text.find("AutoFight.getMineInfo") != std::string::npos) ++n;
        return n;
    }

    LoginSync player;
};

}  // namespace

TEST_F(StatChanges, ALevelUpOfTheSlot3HeroShowsTheChangedValuesFightValueFirstInTheMuTiming) {
    start();
    restore();
    // Level 10 to 11 at class 3: ATK 308 to 324, HP 3080 to 3240, fight value 197 to 207.
    pushAll({HeroUpdate::SNew(kGatewayId, 3, kLevel, 11)});
    ASSERT_EQ(lines(), (std::vector<Line>{gain("战斗力+10"), gain("攻击力+16"), gain("生命值+160")}));
    // The three pointers are kept for the whole run. A line that has left may no longer exist, so
    // onLayer() compares addresses only, and an alpha is read just from lines that are still
    // listed.
    const auto ms = shown();
    auto alphas = [&] {
        std::vector<float> a;
        for (auto* m : ms) a.push_back(m->alpha());
        return a;
    };
    auto onLayer = [&] {
        const auto now = shown();
        std::vector<bool> on;
        for (auto* m : ms) on.push_back(std::find(now.begin(), now.end(), m) != now.end());
        return on;
    };
    // Line i of 3 fades in over 0.25 s from 0.5 + 0.25 i and out over 0.25 s from 1.75 + 0.25 i.
    EXPECT_EQ(alphas(), (std::vector<float>{0, 0, 0}));
    loop.advance(490);
    EXPECT_EQ(alphas(), (std::vector<float>{0, 0, 0}));
    loop.advance(270);  // 0.76 s
    EXPECT_EQ(alphas()[0], 1.0f);
    EXPECT_EQ(alphas()[2], 0.0f);
    loop.advance(500);  // 1.26 s
    EXPECT_EQ(alphas(), (std::vector<float>{1, 1, 1}));
    loop.advance(480);  // 1.74 s
    EXPECT_EQ(onLayer(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(alphas(), (std::vector<float>{1, 1, 1}));
    loop.advance(280);  // 2.02 s: the first has left, the second is leaving
    EXPECT_EQ(onLayer(), (std::vector<bool>{false, true, true}));
    EXPECT_LT(ms[1]->alpha(), 1.0f);
    EXPECT_EQ(ms[2]->alpha(), 1.0f);
    loop.advance(500);  // 2.52 s
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(formationReads(), 0u);
    EXPECT_TRUE(gateway.problems().empty()) << gateway.problems()[0];
}

TEST_F(StatChanges, HeroEquipmentAndTreasureUpdates) {
    struct Case {
        const char* what;
        std::function<void(UserData&)> before;  // beyond the recorded player
        std::vector<GNetPacketPtr> pushes;
        std::vector<Line> lines;
        std::size_t formationReads;
    };
    auto hero = [](int pos, int field, int value) { return HeroUpdate::SNew(kGatewayId, pos, field, value); };
    // `follow` is the last field of the update. With 1 the piece moves along with its hero: the
    // store changes, and neither a line nor a re-read follows.
    auto piece = [](int pos, int field, int value, int follow = 0) {
        return PieceUpdate::SNew(kGatewayId, pos, field, value, follow);
    };
    auto treasure = [](int pos, int field, int value) { return TreasureUpdate::SNew(kGatewayId, pos, field, value, 0); };
    auto addPiece = [](int id, int pos) {
        // Captures by value, since `id` and `pos` are gone when the returned function runs.
        return [=](UserData& u) { u.addEquipmentInfo(rec<SEquipmentInfoToClient>({id, pos, 0, 0})); };
    };
    // Hero slots below 12 are the line-up, 12 and up the bag, and numbers such as 1001 and 1005
    // are parking slots. A piece's slot divided by 3 gives its hero: slots 0 to 2 belong to hero
    // slot 0. The border for re-reads lies after hero slot 5 and, to match, after gear slot 17: 17
    // / 3 = 5, but 18 / 3 = 6.
    const std::vector<Case> cases = {
        {"a level down: losses in label2 (fight value 197 to 186)", nullptr, {hero(3, kLevel, 9)},
         {loss("战斗力-11"), loss("攻击力-16"), loss("生命值-160")}, 0},
        {"a class push to the class held: equal snapshots, nothing", nullptr, {hero(3, kClass, 3)}, {}, 0},
        {"a level change in the bag: nothing", nullptr, {hero(12, kLevel, 6)}, {}, 0},
        {"a move from slot 2 to slot 4: nothing, and a formation re-read", nullptr, {hero(2, kSlot, 4)}, {}, 1},
        // Slot 0 with its gear: 9001 at level 12, class 1 (ATK 510, HP 3530, fight value
        // 252), then 9004 at level 5 (410, 2530, 188).
        {"out to a parking slot, then a bag hero in: the two compared", nullptr,
         {hero(0, kSlot, 1005), hero(12, kSlot, 0)}, {loss("战斗力-64"), loss("攻击力-100"), loss("生命值-1000")}, 1},
        {"a move below 12 drops the parked hero's snapshot", nullptr,
         {hero(0, kSlot, 1005), hero(2, kSlot, 4), hero(12, kSlot, 0)}, {}, 2},
        {"in from the bag with nothing pending: nothing", nullptr, {hero(12, kSlot, 0)}, {}, 1},
        {"into slot 5: a formation re-read", nullptr, {hero(12, kSlot, 5)}, {}, 1},
        {"into slot 6: none", nullptr, {hero(13, kSlot, 6)}, {}, 0},
        // The order the game server sends a swap in: the new piece (1005, bag 36) is parked,
        // the old one (1002, slot 1) goes to the bag, the new one comes in from the parking
        // slot. `before` comes from the old piece's slot, `after` from the new one's: 1002 at
        // level 4 gives HP 680, 1005 at level 1 gives 840.
        {"a swap in the server's order", nullptr, {piece(36, kSlot, 1001), piece(1, kSlot, 36), piece(1001, kSlot, 1)},
         {gain("战斗力+8"), gain("生命值+160")}, 1},
        // The other order pins why the order matters: the piece that comes straight in from
        // the bag takes `before` from its source slot (36 / 3 = 12, a bag hero) and nothing
        // shows; that snapshot stays pending.
        {"a swap in the other order", nullptr, {piece(1, kSlot, 1001), piece(36, kSlot, 1), piece(1001, kSlot, 36)}, {},
         1},
        // 40 / 3 = 13: 9010 at level 1 (ATK 140, HP 1400, 89); slot 1 then: 9007 at level 11
        // with 1004 and 1003 (375, 2660, 188).
        {"40 to 1 takes before from the hero of slot 13; 1001 to 4 shows against slot 1's hero",
         [&](UserData& u) {
             // Slot 4 belongs to the same hero as slot 1, as 4 / 3 = 1. The lines show that hero
             // against the one of slot 13: 188 - 89 = 99 fight value, 375 - 140 = 235 attack and
             // 2660 - 1400 = 1260 HP.
             addPiece(1005, 40)(u);
             addPiece(1003, 1001)(u);
         },
         {piece(40, kSlot, 1), piece(1001, kSlot, 4)}, {gain("战斗力+99"), gain("攻击力+235"), gain("生命值+1260")}, 2},
        {"a level change of a piece in slot 17: a formation re-read", addPiece(1001, 17), {piece(17, SEquipmentInfoToClient::ID_dwLevel, 6)}, {}, 1},
        {"in slot 18: none", addPiece(1001, 18), {piece(18, SEquipmentInfoToClient::ID_dwLevel, 6)}, {}, 0},
        {"a piece moving along with its hero only changes the store", nullptr, {piece(0, kSlot, 1005, 1)}, {}, 0},
        {"a treasure into slot 17: a formation re-read", nullptr, {treasure(36, kSlot, 17)}, {}, 1},
        {"a treasure from slot 2147483647 into slot 0: none",
         [](UserData& u) { u.addTreasureInfo(rec<STreasureInfoToClient>({3001, 0x7FFFFFFF, 0, 0})); },
         {treasure(0x7FFFFFFF, kSlot, 0)}, {}, 0},
        {"a treasure's class in slot 2: a formation re-read", nullptr, {treasure(2, STreasureInfoToClient::ID_dwClass, 2)}, {}, 1},
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // restore() comes first because it resets the store and would take away what `before`
        // adds. The count of re-reads is taken after both.
        restore();
        if (c.before) c.before(userData());
        const std::size_t reads = formationReads();
        pushAll(c.pushes);
        // The lines are on the layer from the push on, still at alpha 0, so they can be read
        // without moving the clock.
        EXPECT_EQ(lines(), c.lines);
        EXPECT_EQ(formationReads() - reads, c.formationReads);
    }
    // The store took every update: the last case's treasure is at class 2.
    EXPECT_EQ(userData().getTreasureFromPos(2)->sTquipmentInfoToClient->dwClass, 2);
    EXPECT_TRUE(gateway.problems().empty()) << gateway.problems()[0];
}
