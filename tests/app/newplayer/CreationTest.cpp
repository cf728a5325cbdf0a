// Character creation and the first-hero choice in the running client, against a scripted
// gateway on loopback: the checks that send nothing, the requests with their exact fields,
// and failing replies that keep the screen.
#include <algorithm>

#include "../login/LoginHarness.h"
#include "BuildPaths.h"
#include "game/components/FendraButton.h"
#include "game/components/FendraTextInput.h"
#include "game/manager/SensitiveWordFilter.h"
#include "game/shell/DesktopKeyboard.h"
#include "game/network/impl/RequestHelper.h"
#include "game/network/packets/gateway/GatewayClienAndGameDataFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGatewayLoginFamily.h"
#include "game/ui/Screen/CreatHeroScreen/CreatHeroScreen.h"
#include "game/ui/Screen/CreatPlayerScreen/CreatPlayerScreen.h"
#include "game/ui/Screen/GongGaoScreen/GongGaoScreen.h"
#include "runtime/controls/FocusManager.h"

using namespace game;

namespace {

using GwLogin = GatewayClienAndGatewayLogin_Client2GatewayLogin;
using PlayerInfo = GatewayClienAndGatewayLogin_Gateway2ClientPlayerInfo;
using Create = GatewayClienAndGatewayLogin_Client2GatewayCreatePlayer;
using CreateReply = GatewayClienAndGatewayLogin_Gateway2ClientCreatePlayer;
using FirstHero = GatewayClienAndGameData_Client2GameUpdateFirstHeroID;
using FirstHeroReply = GatewayClienAndGameData_Game2ClientUpdateFirstHeroID;

// The two ids share the low word 77 and differ in the high word, 1 against 2, so a creation
// request that carried the gateway's id would fail the check on `llAccountID.high`.
const Uint64 kAccount(1, 77);
const Uint64 kGateway(2, 77);

class Creation : public logintest::LoginHarness {
protected:
    Creation() : LoginHarness(DEFAULT_APP_DIR) {}

    // Logged in at the gateway as an account that must create its character.
    CreatPlayerScreen* toCreation() {
        startReal();
        runFrames();
        // The first load has to finish and its pop-ups go before the login starts. The result of
        // this wait is not used: a start that stalls shows later as a null screen from
        // toCreation().
        within(5000, [&] { return activeScreen() && activeScreen()->isInitialized() && uim().popUps().allPop().empty(); });
        userData().accountID = kAccount;
        userData().IaccountID = kGateway;
        // The reply is queued before the connection is made, because the client's login message
        // calls for it. Result 1 with an empty name is the answer that leads to the creation
        // screen. The ids above are written into the store by hand, so no account login comes
        // first.
        gateway.expect<GwLogin>().reply(PlayerInfo::SNew(kGateway, std::int32_t(1), std::string()));
        service().ConnectServer("127.0.0.1", gateway.port());
        auto screen = [&] { return active<CreatPlayerScreen>(); };
        untilReal([&] {
            loop.advance(10);
            return screen() && screen()->isInitialized() && uim().popUps().allPop().empty();
        });
        // Null when another screen is up after the wait, so each test asserts on the pointer
        // before using it.
        return screen();
    }
    // Searches the whole list instead of its last entry, since other toasts may be showing. The
    // list is read again after the wait, so a time-out gives false.
    bool toasted(const std::string& text) {
        untilReal([&] {
            loop.advance(10);
            const auto t = toasts();
            return std::find(t.begin(), t.end(), text) != t.end();
        });
        const auto t = toasts();
        return std::find(t.begin(), t.end(), text) != t.end();
    }
    void press(CreatPlayerScreen& s, const std::string& name) {
        s.nameInput->setText(name);
        tap(*s.okButton);
    }
};

}  // namespace

TEST_F(Creation, TheNameChecksRefuseInOrderAndSendNothing) {
    auto* s = toCreation();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->nameInput, nullptr);
    EXPECT_FALSE(s->nameInput->text().empty()) << "a random name is put in";
    EXPECT_EQ(s->nameInput->maxChars(), 10);
    SensitiveWordFilter::regSensitiveWords({"坏蛋"});
    // A Chinese character counts 2 and a Latin letter 1: eight characters make 16 and fifteen
    // letters 15, both over 14. The fifteen letters also show that setText does not cut at
    // maxChars, as ten of them would pass with width 10. The text "undefined" is refused like an
    // empty name.
    const struct {
        std::string name, toast;
    } cases[] = {
        {"坏蛋", "用户名不能含有敏感词"},
        {"", "用户名不能为空。"},
        {"undefined", "用户名不能为空。"},
        {"一二三四五六七八", "取名最大限制14个字节"},  // width 16
        {"abcdefghijklmnO", "取名最大限制14个字节"},   // width 15
    };
    for (const auto& c : cases) {
        // Cases two and three expect the same text, and so do the last two. What the case before
        // left is removed first, or it could be taken for this press's answer.
        uim().popUps().removeAllPopUp();
        press(*s, c.name);
        EXPECT_TRUE(toasted(c.toast)) << c.name;
    }
    // Gives a request sent by mistake time to reach the gateway; without it a count of 0 would
    // prove little.
    settle();
    EXPECT_EQ(gateway.count<Create>(), 0u);
}

// On the desktop Enter confirms the name as the button does.
TEST_F(Creation, EnterSendsTheNameAsTheButtonDoes) {
    auto* s = toCreation();
    ASSERT_NE(s, nullptr);
    // The keyboard gets the engine whose key-down signal is fired below, so it has to exist before
    // the dispatch.
    DesktopKeyboard keyboard(engine, nullptr, &console);
    gateway.expect<Create>().reply(CreateReply::SNew(kGateway, std::int32_t(3)));
    s->nameInput->setText("林风");
    engine.onKeyDown().dispatch(rt::FocusManager::kReturn);
    ASSERT_TRUE(until([&] { return gateway.count<Create>() == 1; }));
    EXPECT_EQ(gateway.received<Create>()->szPlayerName, "林风");
}

TEST_F(Creation, AGoodNameSendsTheUntrimmedTextAndAFailedReplyKeepsTheScreen) {
    auto* s = toCreation();
    ASSERT_NE(s, nullptr);
    gateway.expect<Create>().reply(CreateReply::SNew(kGateway, std::int32_t(3)));
    press(*s, " 七个字的名字 ");  // width 1 + 12 + 1 = 14: accepted as typed
    ASSERT_TRUE(until([&] { return gateway.count<Create>() == 1; }));
    auto sent = gateway.received<Create>();
    EXPECT_EQ(sent->llAccountID.high, kAccount.high);
    EXPECT_EQ(sent->llAccountID.low, kAccount.low);
    EXPECT_EQ(sent->dwHeadPic, 0);
    EXPECT_EQ(sent->szPlayerName, " 七个字的名字 ");
    EXPECT_TRUE(toasted(RequestHelper::resultText(3)));
    // Compares the pointer: the same screen object must remain, not a new one of its type.
    EXPECT_EQ(active<CreatPlayerScreen>(), s);
    EXPECT_TRUE(s->okButton->isEnabled());

    gateway.expect<Create>().reply(CreateReply::SNew(kGateway, std::int32_t(0)));
    press(*s, "林风");
    ASSERT_TRUE(until([&] { return gateway.count<Create>() == 2; }));
    // The count only says that the request arrived. The reply has still to come back, so the
    // button is polled.
    untilReal([&] {
        loop.advance(10);
        return !s->okButton->isEnabled();
    });
    EXPECT_FALSE(s->okButton->isEnabled()) << "disabled until the next 11_4 moves on";
}

TEST_F(Creation, TheFirstHeroOfEachButtonAndAFailedReplyKeepsTheChoice) {
    ASSERT_NE(toCreation(), nullptr);
    uim().ChangeUI(CreatHeroScreen::NAME);
    auto hero = [&] { return active<CreatHeroScreen>(); };
    untilReal([&] {
        loop.advance(10);
        return hero() && hero()->isInitialized() && uim().popUps().allPop().empty();
    });
    ASSERT_NE(hero(), nullptr);
    // A failing reply: the toast, and the screen stays for another choice.
    gateway.expect<FirstHero>().reply(FirstHeroReply::SNew(kGateway, std::int32_t(5)));
    ASSERT_TRUE(tap("Btn_3"));
    ASSERT_TRUE(until([&] { return gateway.count<FirstHero>() == 1; }));
    // The index is the order of arrival. The three choices map as Btn_3 to 9012, Btn_back to 0 and
    // Btn_1 to 9001.
    EXPECT_EQ(gateway.received<FirstHero>(0)->dwFirstHeroID, 9012);
    EXPECT_EQ(gateway.received<FirstHero>(0)->AccountID.low, kAccount.low);
    EXPECT_TRUE(toasted(RequestHelper::resultText(5)));
    EXPECT_NE(hero(), nullptr);
    // A button of another name stands for no hero.
    gateway.expect<FirstHero>().reply(FirstHeroReply::SNew(kGateway, std::int32_t(5)));
    // Fired straight on the screen's signal, so the name reaches the handler without a tap on a
    // button.
    hero()->creatPlayerSignal->dispatch("Btn_back");
    ASSERT_TRUE(until([&] { return gateway.count<FirstHero>() == 2; }));
    EXPECT_EQ(gateway.received<FirstHero>(1)->dwFirstHeroID, 0);
    // A good reply opens the notice.
    uim().popUps().removeAllPopUp();
    untilReal([&] {
        loop.advance(10);
        return uim().popUps().allPop().empty();
    });
    gateway.expect<FirstHero>().reply(FirstHeroReply::SNew(kGateway, std::int32_t(0)));
    ASSERT_TRUE(tap("Btn_1"));
    ASSERT_TRUE(until([&] { return gateway.count<FirstHero>() == 3; }));
    EXPECT_EQ(gateway.received<FirstHero>(2)->dwFirstHeroID, 9001);
    EXPECT_TRUE(untilReal([&] {
        loop.advance(10);
        return active<GongGaoScreen>() != nullptr;
    }));
}
