// The hero comparison, reached as the arena reaches it: the comparison pop-up's view button
// opens one side at the chosen hero; back shows the pop-up again, which opens the other side.
#include <memory>
#include <string>
#include <vector>

#include "HeroHarness.h"
#include "game/components/FendraList.h"
#include "game/network/packets/gateway/GatewayClientAndGameHeroFamily.h"
#include "game/ui/Screen/ChooseScreen/PickerRows.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/classes/SOfflinePlayerInfoPvpToClient.h"
#include "game/ui/PopScreen/ContrastHeroScreen.h"
#include "game/ui/Screen/ContrastHeroInfoScreen/ContrastHeroInfoScreen.h"
#include "game/ui/Screen/ContrastHeroInfoScreen/ContrastHeroInfoScreenMediator.h"
#include "game/ui/Screen/IndexScreen/IndexScreen.h"
#include "runtime/display/TextField.h"

using namespace herotest;

namespace {

class Contrast : public HeroHarness {
protected:
    ContrastHeroScreen* popUp() {
        for (auto& p : uim().popUps().allPop())
            if (auto* c = dynamic_cast<ContrastHeroScreen*>(p.get())) return c;
        return nullptr;
    }
    // The locks of the shown page: "" for an open treasure slot, else its label.
    std::vector<std::string> locks(ContrastHeroInfoScreen& s) {
        std::vector<std::string> out;
        auto* page = s.pageView(s.selectedIndex());
        if (!page) return out;
        for (int k = 0; k < 3; ++k) {
            auto* lock = page->getSprite("suo_" + std::to_string(k));
            out.push_back(lock->visible() ? lock->getTextField("label")->text() : "");
        }
        return out;
    }
};

}  // namespace

TEST_F(Contrast, ThePopUpsViewButtonOpensTheChosenSideAtTheChosenHeroAndBackOffersTheOtherSide) {
    ASSERT_NO_FATAL_FAILURE(enter());  // the player is level 30
    auto rival = std::make_shared<SOfflinePlayerInfoPvpToClient>();
    rival->szPlayerName = "对手";
    rival->dwLevel = 25;
    const auto theirs = userData().getNotActiveHero();
    ASSERT_GE(theirs.size(), 3u);
    // As the arena opens it.
    auto pop = uim().ShowPopScreen<ContrastHeroScreen>(PopUpInstance::Cached, PopUpMode::Modal);
    pop->setHeroInfo(userData(), *rival, theirs);
    ContrastHeroInfoScreenMediator::listen(*pop, uim(), userData(), rival, theirs);
    settle();
    struct Case {
        const char* side;  // the pop-up's box
        int row;
        std::string name;                 // "PlayerName"
        std::vector<std::string> locks;   // treasure slots 0..2
        std::int32_t heroSlot;            // of the page shown
    };
    const auto ours = userData().getActiveHero();
    const Case cases[] = {
        {"Info", 2, "对手", {"", "30", "40"}, theirs[2]->sHeroInfoToClient->dwPos},
        {"MyInfo", 1, userData().AvatarInfo->szPlayerName, {"", "", "40"}, ours[1]->sHeroInfoToClient->dwPos},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        ASSERT_TRUE(within(2000, [&] { return popUp() != nullptr; }));
        frames(10);
        auto* list = popUp()->find<FendraList>(std::string(c.side) + "/HeroList");
        ASSERT_NE(list, nullptr);
        auto* row = PickerRows::rowAt(list, c.row);
        ASSERT_TRUE(press(row, "chakan"));
        auto* screen = active<ContrastHeroInfoScreen>();
        ASSERT_TRUE(within(3000, [&] { return (screen = active<ContrastHeroInfoScreen>()) && screen->isInitialized(); }));
        frames(20);
        EXPECT_EQ(screen->layout()->getTextField("PlayerName")->text(), c.name);
        ASSERT_NE(screen->selectedHero(), nullptr);
        EXPECT_EQ(screen->selectedHero()->sHeroInfoToClient->dwPos, c.heroSlot);
        EXPECT_EQ(shownPage(screen->pages()), c.row);  // the page a player sees
        EXPECT_EQ(locks(*screen), c.locks);
        EXPECT_FALSE(menu()->headVisible());
        // Back: the screen that opened the comparison, under the pop-up again.
        ASSERT_TRUE(press(screen->layout(), "Btn_fanhui"));
        ASSERT_TRUE(within(2000, [&] { return active<IndexScreen>() != nullptr && popUp() != nullptr; }));
    }
    EXPECT_EQ(gateway.count<GatewayClientAndGameHero_Client2GameMoveHero>(), 0u);
}
