// The chapter choice on its development layout: the rows listed and their four looks, the
// choice of an idle chapter (28_42), the boss queued into the idle battle, the boss ticket
// used (45_1) before the challenge goes on, and the purchase when neither is left.
#include "app/challenge/ChallengeHarness.h"
#include "game/command/system/BuySysCommand.h"
#include "game/components/FendraButton.h"
#include "game/components/FendraList.h"
#include "game/components/KiroSprite.h"
#include "game/model/csvData/Pve.h"
#include "game/network/packets/gateway/GatewayClienAndGameItemFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameUseFamily.h"
#include "game/ui/Screen/AutoFightScreen/AutoFightScreen.h"
#include "game/ui/Screen/PveScreen/PveScreen.h"
#include "runtime/controls/DefaultListItemRenderer.h"

using namespace challengetest;

namespace {

using Look = PveScreen::Look;
using SelectSection = GatewayClienAndGameBattle_Client2GameSelectSectionID;
using SectionSet = GatewayClienAndGameBattle_Game2ClientSelectSectionID;
using UseItem = GatewayClienAndGameUse_Clien2GameUseItemNew;
using ItemUsed = GatewayClienAndGameUse_Game2ClienUseReturn;
using ItemPush = GatewayClienAndGameItem_Game2ClienUpdateItem;

class Chapters : public ChallengeHarness {
protected:
    // The player at the chapters given, with boss fights and tickets.
    void enterAt(std::int32_t idle, std::int32_t furthest, std::int32_t bossFights, std::int32_t tickets) {
        LoginSync s = player(100, 1);
        s.avatar.dwOfflineSectionID = idle;
        s.avatar.dwSectionID = furthest;
        s.avatar.dwBossSurplus = bossFights;
        s.items.clear();
        if (tickets > 0) {
            SItemInfoToClient t;
            t.dwItemID = 80001;
            t.dwPos = 1;
            t.dwNum = tickets;
            s.items.push_back(t);
        }
        ASSERT_NO_FATAL_FAILURE(enter(s));
        ASSERT_NO_FATAL_FAILURE(show());
    }
    PveScreen* pve() { return active<PveScreen>(); }
    void show() {
        ASSERT_TRUE(uim().ChangeUI<PveScreen>());
        ASSERT_TRUE(within(2000, [&] { return pve() && pve()->isInitialized(); }));
        frames(200);
    }
    std::vector<std::int32_t> sections() {
        std::vector<std::int32_t> out;
        for (const Pve* r : pve()->rows()) out.push_back(r->SectionID());
        return out;
    }
    void tapRow(int i) {
        auto* r = pve()->list()->rendererForIndex(i);
        ASSERT_TRUE(r) << i;
        // The row's left edge, away from its boss icon.
        const auto b = r->getBounds(nullptr);
        engine.pointer(1, rt::TouchPhase::Began, b.x + b.width - 40, b.y + b.height - 20, loop.now());
        engine.pointer(1, rt::TouchPhase::Ended, b.x + b.width - 40, b.y + b.height - 20, loop.now() + 50);
        loop.advance(50);
        settle();
    }
    void tapBoss(int i) {
        auto* icon = pve()->bossButtonAt(i);
        ASSERT_TRUE(icon) << i;
        tap(*icon);
        settle();
    }
};

}  // namespace

// Chapters up to the furthest reached plus the next, whose row is locked; the idle
// chapter takes the first look even when it is the furthest too.
TEST_F(Chapters, TheRowsReachedAndTheNextAreListedInTheirLooks) {
    ASSERT_NO_FATAL_FAILURE(enterAt(1001, 1002, 3, 0));
    EXPECT_EQ(sections(), (std::vector<std::int32_t>{1001, 1002, 1003}));
    EXPECT_EQ(pve()->shownAt(0), (Look{"scene_1001", "State_1", "State_1", true}));
    EXPECT_EQ(pve()->shownAt(1), (Look{"scene_1002", "State_2", "State_1", true}));
    EXPECT_EQ(pve()->shownAt(2), (Look{"pve_close", "State_3", "State_2", false}));
    EXPECT_EQ(pve()->countText()->text(), "3");
    auto* first = dynamic_cast<KiroSprite*>(pve()->list()->rendererForIndex(0)->currentIcon());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getTextField("mapname")->text(), "青木林");
    EXPECT_EQ(first->getTextField("maplv")->text(), "青木林\n山风萧瑟");  // the table's "\n" is a line break
    // Idle in the furthest: the first look; an earlier chapter shows no state.
    userData().AvatarInfo->dwOfflineSectionID = 1002;
    pve()->setData(pve()->rows());
    frames(100);
    EXPECT_EQ(pve()->shownAt(0), (Look{"scene_1001", "", "State_1", true}));
    EXPECT_EQ(pve()->shownAt(1), (Look{"scene_1002", "State_1", "State_1", true}));
    // The count follows the pushes.
    pushAvatar(SAvatarInfoToClient::ID_dwBossSurplus, 2);
    ASSERT_TRUE(untilReal([&] { return pve()->countText()->text() == "2"; }));
}

// Only another chapter already reached is sent; the reply 0 leads to the battle screen, any
// other code is its toast and the screen stays.
TEST_F(Chapters, ChoosingAChapterSendsOnlyAnotherChapterReached) {
    ASSERT_NO_FATAL_FAILURE(enterAt(1001, 1002, 3, 0));
    for (int i : {0, 2}) ASSERT_NO_FATAL_FAILURE(tapRow(i));
    untilReal([&] { return gateway.count<SelectSection>() > 0; }, std::chrono::milliseconds(200));
    EXPECT_EQ(gateway.count<SelectSection>(), 0u);

    gateway.expect<SelectSection>().reply(SectionSet::SNew(kMe, std::int32_t(7)));
    pve()->list()->setSelectedIndex(-1);
    ASSERT_NO_FATAL_FAILURE(tapRow(1));
    ASSERT_TRUE(untilReal([&] { return !toasts().empty(); }));
    EXPECT_EQ(toasts(), std::vector<std::string>{RequestHelper::resultText(7)});
    EXPECT_EQ(gateway.received<SelectSection>()->dwSectionID, 1002);
    EXPECT_EQ(activeScreen()->className, "PveScreen");

    gateway.expect<SelectSection>()
        .reply(AvatarPush::SNew(kMe, std::int32_t(SAvatarInfoToClient::ID_dwOfflineSectionID), std::int32_t(1002)))
        .reply(SectionSet::SNew(kMe, std::int32_t(0)));
    pve()->list()->setSelectedIndex(-1);
    ASSERT_NO_FATAL_FAILURE(tapRow(1));
    ASSERT_TRUE(untilReal([&] { return active<AutoFightScreen>() != nullptr; }));
    EXPECT_EQ(userData().AvatarInfo->dwOfflineSectionID, 1002);
}

// A boss icon queues the chapter's boss map (its largest map id) for the next fight and
// goes to the battle screen, without choosing the chapter.
TEST_F(Chapters, ABossTapQueuesTheBossAndNeverChangesTheChapter) {
    ASSERT_NO_FATAL_FAILURE(enterAt(1002, 1002, 3, 0));
    ASSERT_NO_FATAL_FAILURE(tapBoss(0));
    EXPECT_EQ(fight().bossId, 10104);
    EXPECT_EQ(fight().SectionID, 1001);
    EXPECT_FALSE(fight().monsters.has_value());
    EXPECT_FALSE(fight().data.has_value());
    ASSERT_TRUE(within(1000, [&] { return active<AutoFightScreen>() != nullptr; }));
    untilReal([&] { return gateway.count<SelectSection>() > 0; }, std::chrono::milliseconds(200));
    EXPECT_EQ(gateway.count<SelectSection>(), 0u);
}

// No fights left and one ticket: "确定" uses it, the server's push raises the fights, and the
// challenge goes on without a second tap.
TEST_F(Chapters, WithNoFightsLeftATicketIsUsedAndTheChallengeGoesOn) {
    ASSERT_NO_FATAL_FAILURE(enterAt(1001, 1001, 0, 1));
    ASSERT_NO_FATAL_FAILURE(tapBoss(0));
    EXPECT_EQ(shown(), (Shown{"使用挑战券", "主人，是否消耗挑战券挑战boss？", "确定", "取消"}));
    EXPECT_EQ(fight().bossId, 0);
    gateway.expect<UseItem>()
        .reply(ItemPush::SNew(kMe, std::int32_t(1), std::int32_t(SItemInfoToClient::ID_dwNum), std::int32_t(0)))
        .reply(AvatarPush::SNew(kMe, std::int32_t(SAvatarInfoToClient::ID_dwBossSurplus), std::int32_t(1)))
        .reply(ItemUsed::SNew(kMe, std::int32_t(0)));
    press(true);
    ASSERT_TRUE(untilReal([&] { return fight().bossId != 0; }));
    auto used = gateway.received<UseItem>();
    ASSERT_TRUE(used);
    EXPECT_EQ(used->dwItemID, 80001);
    EXPECT_EQ(used->dwNum, 1);
    EXPECT_EQ(fight().bossId, 10104);
    EXPECT_EQ(fight().SectionID, 1001);
    ASSERT_TRUE(within(1000, [&] { return active<AutoFightScreen>() != nullptr; }));
}

// Neither fights nor a ticket: the boss purchase opens and the screen stays; the buy button
// opens it too.
TEST_F(Chapters, WithNeitherFightsNorTicketTheBossPurchaseOpens) {
    ASSERT_NO_FATAL_FAILURE(enterAt(1001, 1001, 0, 0));
    const Shown offer{"购买BOSS次数", "主人，是否花费50钻石购买1次BOSS次数？\n(您是VIP1,今日还剩余1次)", "确定", "取消"};
    ASSERT_NO_FATAL_FAILURE(tapBoss(0));
    EXPECT_EQ(shown(), offer);
    EXPECT_FALSE(pve()->isBoss);
    EXPECT_EQ(activeScreen()->className, "PveScreen");
    press(false);
    tap(*pve()->buyButton());
    settle();
    EXPECT_EQ(shown(), offer);
}
