// The world chat: the input's limit, what is sent and what is not, the cooldown on the
// send button, the queue and the drawn lines, the badge, received markup shown as typed,
// the notice switch and a refused line.
#include "SocialHarness.h"
#include "game/command/system/ShowCountSignal.h"
#include "game/components/FendraButton.h"
#include "game/components/FendraPanel.h"
#include "game/components/FendraTextInput.h"
#include "game/components/ShowSprite.h"
#include "game/ground/Config.h"
#include "game/network/packets/gateway/GatewayClienAndGameCoseFamily.h"
#include "game/skill/AutoFight.h"
#include "game/ui/Dialog/BaseDialog.h"
#include "game/ui/Dialog/YesOrNoDialog.h"
#include "game/ui/Screen/ChatScreen/ChatScreen.h"
#include "game/ui/Screen/ChatScreen/ChatScreenMediator.h"
#include "runtime/display/RichText.h"
#include "runtime/display/TextField.h"
#include "support/LogCapture.h"

using namespace game;

namespace {

using Line = GatewayClienAndGameCose_Game2ClientCoseWorld;

// What a line shows: the text of its runs.
std::vector<rt::TextRun> runsOf(const rt::TextField& t) {
    // The field's own colour, size and face are the defaults for the parse, so a stretch without
    // markup reports exactly the field's values. The colour checks further down compare against
    // that.
    return rt::RichText::parse(t.text(), rt::TextRun{{}, t.color(), t.fontSize(), t.face()});
}
// Joining the runs drops the markup and undoes the escaping, which leaves what a player reads. The
// raw text() would still hold both.
std::string shown(const rt::TextField& t) {
    std::string s;
    for (const auto& r : runsOf(t)) s += r.text;
    return s;
}

class Chat : public socialtest::SocialHarness {
protected:
    // A fatal failure inside logInAs returns only from logInAs. The wrapper makes SetUp fail too,
    // and the test body is then skipped.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(logInAs({})); }
    ChatScreen* open() { return openFromHome<ChatScreen>("Btn_liaotian"); }
    ChatScreen* chat() { return active<ChatScreen>(); }
    AutoFight& fight() { return injector().getInstance<AutoFight>(); }
    std::string label() { return chat()->sendButton()->label(); }
    // Types into the input as the keyboard does.
    void type(const std::string& text) { chat()->input()->insertText(text); }
    void send() { tap(*chat()->sendButton()); }
    // The drawn lines' shown texts, once laid out.
    std::vector<std::string> drawn() {
        std::vector<std::string> out;
        for (const auto& t : chat()->lines()) out.push_back(shown(*t));
        return out;
    }
    // Counts visible lines only. A new line is in lines() before it is laid out, so drawn() can
    // list a text that is not yet found here.
    bool shows(const std::string& text) {
        for (const auto& t : chat()->lines())
            if (t->visible() && shown(*t) == text) return true;
        return false;
    }
    // Goes out through the development server, so the line arrives some time later and callers
    // have to wait for it. The name is free, while the account is the logged-in one.
    void pushLine(const std::string& name, const std::string& message) {
        dev->broadcast(*Line::SNew(user().accountID, name, message));
    }
    // Counts the server's replies. A refused line is answered too, so it counts as sent.
    std::size_t sentAcks(const testsupport::LogCapture& log) { return log.count("devserver", "CoseWorldAck_46_2"); }
};

}  // namespace

TEST_F(Chat, TheLoginLinesShowWithTheirMarkupAsTextAndTheInputTakesTwentyUnits) {
    ASSERT_NE(open(), nullptr);
    // Lines appear half a second after they arrive; 600 ms gets past that.
    pass(600);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"云游客: 大家好，今天的世界首领几点开？",
                                                 "<铁匠>: 收<font color='#ff0000'>红装</font> & 宝石",
                                                 "小七: 组队刷副本，来人！"}));
    EXPECT_TRUE(user().ChatInfoList.empty());
    // 25 characters go in and the first 20 stay. They take 60 bytes in UTF-8, so the limit does
    // not count bytes.
    type("一二三四五六七八九十一二三四五六七八九十一二三四五");
    EXPECT_EQ(chat()->input()->text(), "一二三四五六七八九十一二三四五六七八九十");
    EXPECT_FALSE(Config::isShow());
    backHome();
    EXPECT_TRUE(Config::isShow());
}

TEST_F(Chat, UndefinedOrEmptySendsNothingAndABlankLineIsSentRefusedAndTheCooldownRunsOn) {
    ASSERT_NE(open(), nullptr);
    testsupport::LogCapture log;
    // The word "undefined" is refused for its value, being neither empty nor too long. CT staying
    // 0 shows that no cooldown began either.
    for (const char* text : {"", "undefined"}) {
        chat()->input()->setText(text);
        send();
        settle();
        EXPECT_EQ(fight().CT, 0) << text;
        EXPECT_EQ(label(), "发 送") << text;
    }
    EXPECT_EQ(sentAcks(log), 0u);
    // Clears whatever the loop left behind, so that the three spaces are the whole text.
    chat()->input()->setText("");
    type("   ");
    ASSERT_EQ(chat()->input()->text(), "   ");
    send();
    EXPECT_EQ(chat()->input()->text(), "");
    ASSERT_TRUE(untilReal([&] { return !chat()->lines().empty() && shown(*chat()->lines().back()) == "信息发送失败!"; }));
    EXPECT_EQ(sentAcks(log), 1u);
    pass(600);
    EXPECT_TRUE(shows("信息发送失败!"));
    EXPECT_EQ(runsOf(*chat()->lines().back()).size(), 1u) << "a notice has no name";
    // A refused line costs the cooldown as well. The label is compared with CT and not with a
    // fixed number, because the wait for the refusal has no fixed length.
    EXPECT_GT(fight().CT, 0);
    EXPECT_EQ(label(), "(" + std::to_string(fight().CT) + ")");
}

TEST_F(Chat, AfterASendTheButtonCountsDownOnceASecondAndIsBackTenSecondsLater) {
    ASSERT_NE(open(), nullptr);
    type("你好<b>");
    send();
    EXPECT_EQ(label(), "(10)");
    EXPECT_FALSE(chat()->sendButton()->isEnabled());
    // No line of its own: it comes back as the server's push.
    ASSERT_TRUE(untilReal([&] { return uim().popUps().allPop().empty(); }));
    // The half second puts the checks below between two ticks: about 1.5 s after the send shows 9,
    // 9.5 s shows 1, and at 10.5 s the label is back. On whole seconds a check could fall on
    // either side of a tick.
    pass(500);
    EXPECT_TRUE(shows("开发者: 你好<b>"));
    for (int left = 9; left >= 1; --left) {
        pass(1000);
        EXPECT_EQ(label(), "(" + std::to_string(left) + ")");
        EXPECT_FALSE(chat()->sendButton()->isEnabled());
    }
    pass(1000);
    EXPECT_EQ(label(), "发 送");
    EXPECT_TRUE(chat()->sendButton()->isEnabled());
}

TEST_F(Chat, LeavingDuringTheCooldownAndComingBackShowsTheSecondsStillLeft) {
    ASSERT_NE(open(), nullptr);
    type("再见");
    send();
    ASSERT_TRUE(untilReal([&] { return uim().popUps().allPop().empty(); }));
    pass(3000);
    backHome();
    // The count has to go on with no chat screen open. 3 s and 2 s leave 5 of the 10, or 4 if the
    // screen changes use up part of a second.
    pass(2000);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(label(), "(" + std::to_string(fight().CT) + ")");
    EXPECT_GE(fight().CT, 4);
    EXPECT_LE(fight().CT, 5);
}

TEST_F(Chat, TwentyFiveLinesWhileClosedKeepTheNewestTwentyOneAndOpeningKeepsTwenty) {
    for (int i = 1; i <= 25; ++i) pushLine("甲", "第" + std::to_string(i) + "条");
    // The last line pushed is the last to arrive, so once it is at the back the others have been
    // handled.
    ASSERT_TRUE(untilReal([&] { return !user().ChatInfoList.empty() && user().ChatInfoList.back().CszMessage == "第25条"; }));
    ASSERT_EQ(user().ChatInfoList.size(), 21u);
    EXPECT_EQ(user().ChatInfoList.front().CszMessage, "第5条");
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(user().ChatInfoList.empty());
    ASSERT_EQ(chat()->lines().size(), 20u);
    pass(600);
    EXPECT_EQ(drawn().front(), "甲: 第6条");
    EXPECT_EQ(drawn().back(), "甲: 第25条");
    // Laid out one under the other, the last one ending at the panel's bottom.
    const auto& lines = chat()->lines();
    for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_FLOAT_EQ(lines[i]->y(), lines[i - 1]->y() + lines[i - 1]->boxHeight());
    auto* panel = chat()->chatPanel();
    // Without this the next check could pass as 0 equal to 0, with too few lines to scroll.
    EXPECT_GT(panel->maxVerticalScrollPosition(), 0);
    EXPECT_FLOAT_EQ(panel->verticalScrollPosition(), panel->maxVerticalScrollPosition());
}

TEST_F(Chat, ALineWhileOpenShowsHalfASecondLaterWithoutABadgeAndWhileClosedRaisesTheChatBadge) {
    std::vector<std::string> badges;
    // The signal also announces badges being taken away, so only raised ones are recorded. The
    // list is declared before the connection and so outlives it.
    rt::Connection c = injector().getInstance<ShowCountSignal>().add(
        [&](const std::string& kind, bool, bool removed) { if (!removed) badges.push_back(kind); });
    // The notice switch has to be on, or a missing badge could be due to the switch and not to the
    // open chat.
    ASSERT_EQ(user().AvatarInfo->dwIsCosePointOut, 1);
    ASSERT_NE(open(), nullptr);
    pass(600);
    pushLine("乙", "在吗");
    // Three login lines and the pushed one. The line exists at once but stays hidden; the checks
    // at 400 ms and 600 ms bracket its half second.
    ASSERT_TRUE(untilReal([&] { return chat()->lines().size() == 4; }));
    EXPECT_FALSE(chat()->lines().back()->visible());
    pass(400);
    EXPECT_FALSE(chat()->lines().back()->visible());
    pass(200);
    EXPECT_TRUE(shows("乙: 在吗"));
    EXPECT_EQ(std::count(badges.begin(), badges.end(), "chat"), 0);
    backHome();
    pushLine("乙", "人呢");
    ASSERT_TRUE(untilReal([&] { return std::count(badges.begin(), badges.end(), "chat") == 1; }));
    EXPECT_TRUE(home()->button("Btn_liaotian")->badge()->visible());
}

TEST_F(Chat, ReceivedNamesAndMessagesShowExactlyAsTypedWithTheNameColourKept) {
    struct Case {
        std::string name, message;
    };
    // Typed entities must not be decoded, and unclosed tags must not swallow what follows. Keep to
    // 17 cases at most: with the three login lines that makes 20, and opening the chat drops older
    // lines beyond that, which would shift the indexes below.
    const std::vector<Case> cases{
        {"a<b", "x>y"},
        {"&amp;", "&lt;&#60;"},
        {"\"引\"'号'", "说\"你好\"'吧'"},
        {"<font color=red>绿", "<font size='60' color='#ff0000'>大红</font>"},
        {"图", "<img src='http://127.0.0.1/x.png'/>看图"},
        {"<font", "<font color='#ff0000'未闭合"},
        {"<br>", "一<br/>二"},
    };
    for (const auto& c : cases) pushLine(c.name, c.message);
    ASSERT_TRUE(untilReal([&] { return user().ChatInfoList.size() == 3 + cases.size(); }));
    ASSERT_NE(open(), nullptr);
    pass(600);
    const auto& lines = chat()->lines();
    ASSERT_EQ(lines.size(), 3 + cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& t = *lines[3 + i];
        EXPECT_EQ(shown(t), cases[i].name + ": " + cases[i].message) << i;
        const auto runs = runsOf(t);
        ASSERT_FALSE(runs.empty());
        // The name and its colon form the first run in the name colour, even where the name itself
        // contains a font tag.
        EXPECT_EQ(runs.front().color, 0xc37d1a) << i;
        EXPECT_EQ(runs.front().text, cases[i].name + ": ") << i;
        // The message keeps the field's own colour and size, so a typed size of 60 or a red colour
        // has no effect.
        EXPECT_EQ(runs.back().color, t.color()) << i;
        EXPECT_EQ(runs.back().size, t.fontSize()) << i;
    }
}

TEST_F(Chat, TheNoticeQuestionSendsTheSwitchOnlyWhenItChanges) {
    ASSERT_NE(open(), nullptr);
    struct Case {
        const char* press;  // "yes" 开启, "no" 关闭
        std::int32_t before, after;
        std::size_t sent;
    };
    // The rows form a chain: each one starts from the value the row before left, and the first
    // from the login's 1. Reordering them breaks the check of the starting value.
    const Case cases[] = {{"yes", 1, 1, 0}, {"no", 1, 0, 1}, {"no", 0, 0, 0}, {"yes", 0, 1, 1}};
    for (const auto& c : cases) {
        ASSERT_EQ(user().AvatarInfo->dwIsCosePointOut, c.before);
        const std::int32_t smelting = user().AvatarInfo->dwAutoSmelting;
        // A fresh capture for each press, so the count belongs to that press alone.
        testsupport::LogCapture log;
        ASSERT_TRUE(tap("Btn_sz"));
        YesOrNoDialog* dialog = nullptr;
        // Waits until the dialog is fully faded in before it is pressed. The search also sets the
        // pointer used below.
        ASSERT_TRUE(within(2000, [&] {
            for (auto& p : uim().popUps().allPop())
                if ((dialog = dynamic_cast<YesOrNoDialog*>(p.get())) && dialog->isInitialized() && p->alpha() >= 1) return true;
            return false;
        }));
        EXPECT_EQ(dialog->headField()->text(), "设置");
        EXPECT_EQ(dialog->containField()->text(), "是否开启新信息提示?");
        EXPECT_EQ(dynamic_cast<FendraButton*>(dialog->yesBtn())->label(), "开启");
        EXPECT_EQ(dynamic_cast<FendraButton*>(dialog->noBtn())->label(), "关闭");
        tap(std::string(c.press) == "yes" ? *dialog->yesBtn() : *dialog->noBtn());
        ASSERT_TRUE(untilReal([&] { return uim().popUps().allPop().empty(); }));
        // Gives a reply time to arrive; otherwise a count of 0 would prove nothing.
        settle();
        EXPECT_EQ(log.count("devserver", "SetAck_47_2"), c.sent) << c.press << " at " << c.before;
        EXPECT_EQ(user().AvatarInfo->dwIsCosePointOut, c.after) << c.press << " at " << c.before;
        EXPECT_EQ(user().AvatarInfo->dwAutoSmelting, smelting);
    }
}

TEST_F(Chat, TheReplacementIsCutAtTheLastWholeCharacterOfTheMessageField) {
    // Sixty-four bytes hold 21 three-byte characters; the 22nd is left out, not split.
    std::string long64;
    for (int i = 0; i < 22; ++i) long64 += "字";
    EXPECT_EQ(ChatScreenMediator::outgoing(long64).size(), 63u);
    // Blanks are not trimmed, which is why a blank line reaches the server and is refused there.
    EXPECT_EQ(ChatScreenMediator::outgoing("   "), "   ");
    // One-byte characters fill all 64 bytes, so the 63 above comes from the character boundary and
    // not from a smaller limit.
    EXPECT_EQ(ChatScreenMediator::outgoing(std::string(70, 'a')), std::string(64, 'a'));
}
