// The social screens in a real window, reached as a person reaches them after `make run`:
// a new player on the in-process development server, then clicks and typing from xdotool
// only. Home's mail button, the claim of a mail; the chat with the login lines (markup
// shown as text), a typed line sent and back as the server's push, the cooldown, a line of
// blanks refused, the notice switch turned off; the guild's toast. Each step is checked
// from a screenshot. Needs an X display and xdotool: ctest runs it under xvfb-run
// (cmake/social.cmake); only there (NeedsDisplay_).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "devserver/DevServer.h"
#include "game/components/FendraButton.h"
#include "game/components/FendraList.h"
#include "game/components/FendraTextInput.h"
#include "game/ground/Config.h"
#include "game/manager/UIManager.h"
#include "game/model/networkData/UserData.h"
#include "game/shell/Game.h"
#include "game/ui/Dialog/YesOrNoDialog.h"
#include "game/ui/Message/BaseMessage.h"
#include "game/ui/Screen/ChatScreen/ChatScreen.h"
#include "game/ui/Screen/CreatPlayerScreen/CreatPlayerScreen.h"
#include "game/ui/Screen/GongGaoScreen/GongGaoScreen.h"
#include "game/ui/Screen/GuildScreen/GuildScreen.h"
#include "game/ui/Screen/MailScreen/MailScreen.h"
#include "game/ui/Screen/MenuScreen/MenuScreen.h"
#include "game/ui/Screen/login/LoginScreen.h"
#include "game/ui/Screen/login/SelectServerScreen.h"
#include "runtime/context/Injector.h"
#include "runtime/controls/ScreenNavigator.h"
#include "runtime/display/RichText.h"
#include "runtime/display/TextField.h"
#include "runtime/layout/LayoutMovieClip.h"
#include "runtime/net/NetContext.h"
#include "support/DevWindow.h"

using namespace game;
using testsupport::channelDiff;
using testsupport::findShown;

namespace {

constexpr const char* kShots = "SOCIAL_SHOT_DIR";

std::string shown(const rt::TextField& t) {
    std::string s;
    for (const auto& r : rt::RichText::parse(t.text(), rt::TextRun{})) s += r.text;
    return s;
}

class Social : public testsupport::DevWindow {
public:
    Social() : DevWindow({kShots, false}) {}
};

}  // namespace

TEST(SocialWindow, NeedsDisplay_MailClaimChatSendCooldownRefusalNoticeAndGuildToastByInputOnly) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    Social t;
    ASSERT_TRUE(t.w.ready());
    ASSERT_TRUE(t.pumpUntil([&] { return Game::runningInjector() && UIManager::Instance() && t.active<LoginScreen>(); }, 400));
    auto screen = [&] { return static_cast<rt::DisplayObject*>(t.ui().getNavigatorActive()); };

    ASSERT_NO_FATAL_FAILURE(t.toHome("social", "pw-social-1"));
    auto& user = Game::runningInjector()->getInstance<UserData>();

    // Mail: the new player's two mails; the claim takes the first row away.
    ASSERT_TRUE(t.tap(screen, "Btn_mail"));
    ASSERT_TRUE(t.pumpUntil([&] { return t.active<MailScreen>() && t.still() && t.ui().popUps().allPop().empty(); }));
    MailScreen* mail = t.active<MailScreen>();
    ASSERT_EQ(mail->list()->testDataLength(), 2);
    t.pumpUntil([] { return false; }, 4);
    ASSERT_NO_FATAL_FAILURE(t.shoot("mail.png"));
    {
        auto* row = mail->list()->rendererForIndex(0);
        ASSERT_NE(row, nullptr);
        auto* contain = dynamic_cast<rt::TextField*>(findShown(row, "contain"));
        ASSERT_NE(contain, nullptr);
        EXPECT_NE(contain->text().find(" 附件内容：银币x5000"), std::string::npos) << contain->text();
        EXPECT_TRUE(t.ink(*contain, 0xffffff)) << "the mail text is drawn";
        EXPECT_TRUE(t.ink(*findShown(row, "tile"), 0xffe080)) << "the title is drawn";
    }
    const std::int32_t coins = user.AvatarInfo->dwMoney;
    ASSERT_TRUE(t.tap([&] { return mail->list()->rendererForIndex(0); }, "btn_get"));
    ASSERT_TRUE(t.pumpUntil([&] { return mail->list()->testDataLength() == 1 && t.ui().popUps().allPop().empty(); }));
    EXPECT_EQ(user.AvatarInfo->dwMoney, coins + 5000);
    t.pumpUntil([] { return false; }, 4);
    ASSERT_NO_FATAL_FAILURE(t.shoot("mail_claimed.png"));
    {
        auto* contain = dynamic_cast<rt::TextField*>(findShown(mail->list()->rendererForIndex(0), "contain"));
        ASSERT_NE(contain, nullptr);
        EXPECT_EQ(contain->text(), "服务器维护已完成，感谢您的耐心等待。 附件内容：");
        EXPECT_TRUE(t.ink(*contain, 0xffffff));
    }

    // Chat: the three login lines, the markup one shown as typed.
    ASSERT_NO_FATAL_FAILURE(t.goHome());
    ASSERT_TRUE(t.tap(screen, "Btn_liaotian"));
    ASSERT_TRUE(t.pumpUntil([&] {
        auto* c = t.active<ChatScreen>();
        return c && c->lines().size() == 3 && c->lines().back()->visible() && t.still();
    }));
    ChatScreen* chat = t.active<ChatScreen>();
    ASSERT_NO_FATAL_FAILURE(t.shoot("chat.png"));
    EXPECT_EQ(shown(*chat->lines()[1]), "<铁匠>: 收<font color='#ff0000'>红装</font> & 宝石");
    EXPECT_TRUE(t.ink(*chat->lines()[1], 0xc37d1a, 30)) << "the name in its colour";
    EXPECT_FALSE(t.ink(*chat->lines()[1], 0xff0000, 30)) << "no markup colour";

    // A typed line: it comes back as the server's push; the button counts down.
    t.click(*chat->input());
    testsupport::ConsoleWindow::xdotool("type --delay 20 'hello <b>world'");
    ASSERT_TRUE(t.pumpUntil([&] { return chat->input()->text() == "hello <b>world"; }));
    t.click(*chat->sendButton());
    ASSERT_TRUE(t.pumpUntil([&] { return chat->lines().size() == 4 && chat->lines().back()->visible(); }));
    EXPECT_EQ(shown(*chat->lines().back()), user.AvatarInfo->szPlayerName + ": hello <b>world");
    EXPECT_EQ(chat->input()->text(), "");
    EXPECT_FALSE(chat->sendButton()->isEnabled());
    EXPECT_EQ(chat->sendButton()->label().front(), '(');
    ASSERT_NO_FATAL_FAILURE(t.shoot("chat_sent.png"));
    EXPECT_TRUE(t.ink(*chat->lines().back(), 0xffffff)) << "the line is drawn";
    ASSERT_TRUE(t.pumpUntil([&] { return chat->sendButton()->label() == "发 送"; }, 400));
    EXPECT_TRUE(chat->sendButton()->isEnabled());

    // A line of blanks is refused.
    t.click(*chat->input());
    testsupport::ConsoleWindow::xdotool("type --delay 20 '   '");
    ASSERT_TRUE(t.pumpUntil([&] { return chat->input()->text() == "   "; }));
    t.click(*chat->sendButton());
    ASSERT_TRUE(t.pumpUntil([&] { return chat->lines().size() == 5 && chat->lines().back()->visible(); }));
    EXPECT_EQ(shown(*chat->lines().back()), "信息发送失败!");
    ASSERT_NO_FATAL_FAILURE(t.shoot("chat_refused.png"));
    EXPECT_TRUE(t.ink(*chat->lines().back(), 0xffffff));

    // The notice switch off.
    ASSERT_EQ(user.AvatarInfo->dwIsCosePointOut, 1);
    ASSERT_TRUE(t.tap(screen, "Btn_sz"));
    auto dialog = [&]() -> rt::DisplayObject* {
        for (auto& p : t.ui().popUps().allPop())
            if (dynamic_cast<YesOrNoDialog*>(p.get()) && p->alpha() >= 1) return p.get();
        return nullptr;
    };
    ASSERT_TRUE(t.pumpUntil([&] { return dialog() != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(t.shoot("chat_notice.png"));
    ASSERT_TRUE(t.tap([&] { return dialog(); }, "no"));
    ASSERT_TRUE(t.pumpUntil([&] { return user.AvatarInfo->dwIsCosePointOut == 0 && t.ui().popUps().allPop().empty(); }));

    // The guild's one answering button.
    ASSERT_NO_FATAL_FAILURE(t.goHome());
    ASSERT_TRUE(t.tap(screen, "btn_gh"));
    ASSERT_TRUE(t.pumpUntil([&] { return t.active<GuildScreen>() && t.still(); }));
    ASSERT_TRUE(t.tap(screen, "btn_ghzb"));
    BaseMessage* toast = nullptr;
    ASSERT_TRUE(t.pumpUntil([&] {
        for (auto& p : t.ui().popUps().allPop())
            if ((toast = dynamic_cast<BaseMessage*>(p.get())) && toast->alpha() >= 1) return true;
        return false;
    }));
    EXPECT_EQ(toast->text().substr(0, std::string("暂未开启").size()), "暂未开启");
    ASSERT_NO_FATAL_FAILURE(t.shoot("guild_toast.png"));
    EXPECT_TRUE(t.ink(*toast, 0xffffff)) << "the toast's text is drawn";
}
