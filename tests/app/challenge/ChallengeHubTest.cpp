// The challenge hub on its development layout: each tile drawn open or locked from the
// Systemopen rows and the player's level (with the publisher edition's level texts), the
// tries frozen per show, and where a tap leads.
#include "app/challenge/ChallengeHarness.h"
#include "game/components/FendraList.h"
#include "game/ground/Config.h"
#include "game/ui/Screen/BossListScreen/BossListScreen.h"
#include "game/ui/Screen/HappyShopScreen/HappyShopScreen.h"
#include "game/ui/Screen/TiaozhanScreen/TiaozhanScreen.h"
#include "runtime/controls/DefaultListItemRenderer.h"
#include "runtime/storage/KeyValueStore.h"

using namespace challengetest;

namespace {

using Look = TiaozhanScreen::Look;

class Hub : public ChallengeHarness {
protected:
    void SetUp() override {
        LoginSync s = player(100, 1);
        s.avatar.dwPlayerLevel = 1;
        s.avatar.dwDescoverySurplus = 7;
        s.avatar.dwPVPCount = 5;
        s.avatar.dwGrabSurplus = 9;
        ASSERT_NO_FATAL_FAILURE(enter(s));
    }
    void TearDown() override { config->remove("usePlatformName"); }
    TiaozhanScreen* hub() { return active<TiaozhanScreen>(); }
    // Shows the hub (from another screen, so its mediator's show runs).
    void show() {
        uim().ChangeUI("MailScreen");
        settle();
        ASSERT_TRUE(uim().ChangeUI<TiaozhanScreen>());
        ASSERT_TRUE(within(2000, [&] { return hub() && hub()->isInitialized(); }));
        frames(200);
    }
    std::vector<Look> looks() {
        std::vector<Look> out;
        for (int i = 0; i < 7; ++i) out.push_back(hub()->shownAt(i));
        return out;
    }
    void tapTile(int i) {
        hub()->list()->scrollToDisplayIndex(i, 0);
        frames(100);
        auto* r = hub()->list()->rendererForIndex(i);
        ASSERT_TRUE(r) << i;
        tap(*r);
        settle();
    }
};

}  // namespace

// Open at level 1 (the development rows of the modes); a tile without a mode, or whose
// screen has no row, is locked; level 0 locks every mode. The publisher's edition names the
// opening level instead of the mark, "60级开放" for a tile without a mode, and nothing for
// a mode without a row.
TEST_F(Hub, EachTileIsDrawnOpenOrLockedByItsRowAndTheLevel) {
    struct Case {
        std::int32_t level;
        const char* platform;
        std::vector<Look> tiles;
    };
    const Look yz{"img_yz_h", "", true, ""}, dmb{"img_dmb_h", "", true, ""}, shop{"img_swsd_h", "", true, ""};
    const Case cases[] = {
        {1, "zur",
         {{"img_qy", "剩余次数：7/12", false, ""}, {"img_zb", "剩余次数：10/15", false, ""},
          {"img_db", "剩余次数：9/15", false, ""}, {"img_boss", "", false, ""}, yz, dmb, shop}},
        {0, "zur",
         {{"img_qy_h", "", true, ""}, {"img_zb_h", "", true, ""}, {"img_db_h", "", true, ""},
          {"img_boss_h", "", true, ""}, yz, dmb, shop}},
        {0, "dodazavaz",
         {{"img_qy_h", "", false, "1级开放"}, {"img_zb_h", "", false, "1级开放"}, {"img_db_h", "", false, "1级开放"},
          {"img_boss_h", "", false, "1级开放"}, {"img_yz_h", "", false, "60级开放"}, {"img_dmb_h", "", false, "60级开放"},
          shop}},
    };
    ASSERT_NO_FATAL_FAILURE(show());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + c.platform);
        userData().AvatarInfo->dwPlayerLevel = c.level;
        config->set("usePlatformName", std::string(c.platform));
        hub()->update();
        frames(100);
        const auto shown = looks();
        for (std::size_t i = 0; i < c.tiles.size(); ++i) {
            EXPECT_EQ(shown[i].picture, c.tiles[i].picture) << i;
            EXPECT_EQ(shown[i].num, c.tiles[i].num) << i;
            EXPECT_EQ(shown[i].mark, c.tiles[i].mark) << i;
            EXPECT_EQ(shown[i].openLv, c.tiles[i].openLv) << i;
        }
    }
}

// A level pushed while the hub shows redraws the locks at once, but the tries keep the
// counts of the show until the hub is shown again.
TEST_F(Hub, LocksFollowThePlayerWhileTheCountsWaitForTheNextShow) {
    userData().AvatarInfo->dwPlayerLevel = 0;
    ASSERT_NO_FATAL_FAILURE(show());
    EXPECT_EQ(hub()->shownAt(1).picture, "img_zb_h");
    pushAvatar(SAvatarInfoToClient::ID_dwPVPCount, 6);
    pushAvatar(SAvatarInfoToClient::ID_dwPlayerLevel, 1);
    ASSERT_TRUE(untilReal([&] { return userData().AvatarInfo->dwPlayerLevel == 1; }));
    frames(100);
    EXPECT_EQ(hub()->shownAt(1), (Look{"img_zb", "剩余次数：10/15", false, ""}));
    ASSERT_NO_FATAL_FAILURE(show());
    EXPECT_EQ(hub()->shownAt(1), (Look{"img_zb", "剩余次数：9/15", false, ""}));
}

// Where a tap leads: the mode's screen (through the level gate, which only a row can
// close), the boss pop-up whatever the level, nothing for the tiles without a mode; the
// strange shop opens on its first tab; no tile stays selected, so a second tap opens again.
TEST_F(Hub, ATapOpensTheTilesScreenEvenWithoutARowAndNeverStaysSelected) {
    userData().AvatarInfo->dwPlayerLevel = 0;
    ASSERT_NO_FATAL_FAILURE(show());
    // The strange shop has no row: drawn locked, yet opened.
    EXPECT_EQ(hub()->shownAt(6), (Look{"img_swsd_h", "", true, ""}));
    for (int twice = 0; twice < 2; ++twice) {
        SCOPED_TRACE(twice);
        ASSERT_NO_FATAL_FAILURE(show());
        ASSERT_NO_FATAL_FAILURE(tapTile(6));
        ASSERT_TRUE(within(1000, [&] {
            auto* shop = active<HappyShopScreen>();
            return shop && shop->isInitialized() && shop->shopTab() == 0;
        }));
    }
    // A mode whose row asks for more: the gate's toast, the hub stays.
    ASSERT_NO_FATAL_FAILURE(show());
    ASSERT_NO_FATAL_FAILURE(tapTile(1));
    EXPECT_EQ(activeScreen()->className, "TiaozhanScreen");
    EXPECT_EQ(toasts(), std::vector<std::string>{"等级达到1级开放。"});
    EXPECT_EQ(hub()->list()->selectedIndex(), -1);
    // The boss pop-up has no gate of its own; the two tiles without a mode do nothing.
    ASSERT_NO_FATAL_FAILURE(tapTile(3));
    EXPECT_TRUE(popUp<BossListScreen>());
    uim().popUps().removeAllPopUp();
    for (int i : {4, 5}) {
        ASSERT_NO_FATAL_FAILURE(tapTile(i));
        EXPECT_EQ(activeScreen()->className, "TiaozhanScreen") << i;
        EXPECT_TRUE(uim().popUps().allPop().empty()) << i;
    }
}
