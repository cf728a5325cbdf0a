// The mail list: its rows as the kept mails make them (date in the local zone, text and
// attachments as plain text), the claim with the server's delete push before its reply,
// a refused claim, and an empty list.
#include <algorithm>
#include <map>

#include "SocialHarness.h"
#include "game/components/FendraList.h"
#include "game/network/packets/gateway/GatewayClienAndGameMailFamily.h"
#include "game/ui/Screen/MailScreen/MailScreen.h"
#include "runtime/display/TextField.h"

using namespace game;
using socialtest::ScopedTimeZone;

namespace {

SMailInfoToClient mail(std::int32_t key, std::int32_t created, std::string text,
                       std::vector<std::pair<std::int32_t, std::int32_t>> attachments = {}) {
    SMailInfoToClient m;
    m.dwKey = key;
    m.dwCreateTime = created;
    m.szTextFile = std::move(text);
    for (auto [id, n] : attachments) {
        SMailAccessoriesInfo a;
        a.dwAccessoriesID = id;
        a.dwAccessoriesNum = n;
        m.listAccessories.push_back(a);
    }
    return m;
}

class Mail : public socialtest::SocialHarness {
protected:
    MailScreen* open() { return openFromHome<MailScreen>("Btn_mail"); }
    // The drawn row of each kept mail, in list order.
    std::vector<rt::DisplayObject*> drawnRows() {
        return SocialHarness::drawnRows(active<MailScreen>() ? active<MailScreen>()->list() : nullptr);
    }
    // The texts of the drawn rows' field `name`, in row order.
    std::vector<std::string> rows(const char* name) {
        std::vector<std::string> out;
        for (auto* r : drawnRows())
            if (auto* t = dynamic_cast<rt::TextField*>(part(r, name))) out.push_back(t->text());
        return out;
    }
    rt::DisplayObject* claimButton(std::size_t row) {
        const auto all = drawnRows();
        return row < all.size() ? part(all[row], "btn_get") : nullptr;
    }
};

}  // namespace

TEST(MailText, AttachmentsWithAnItemRowFollowTheTextAsNameXCount) {
    const std::map<std::int32_t, std::string> items{{1, "A"}, {2, "B"}, {3, "<b>&"}};
    auto name = [&](std::int32_t id) -> std::optional<std::string> {
        auto it = items.find(id);
        return it == items.end() ? std::nullopt : std::optional(it->second);
    };
    struct Case {
        const char* what;
        SMailInfoToClient mail;
        std::string shown;
    };
    const std::vector<Case> cases{
        {"two attachments", mail(1, 0, "T", {{1, 100}, {2, 5}}), "T 附件内容：Ax100Bx5"},
        {"none", mail(1, 0, "T"), "T 附件内容："},
        {"one without an Item row is left out", mail(1, 0, "T", {{9, 7}, {2, 5}}), "T 附件内容：Bx5"},
        {"names and texts are plain", mail(1, 0, "<font>", {{3, 1}}), "<font> 附件内容：<b>&x1"},
    };
    for (const auto& c : cases) EXPECT_EQ(MailScreen::contentText(c.mail, name), c.shown) << c.what;
}

TEST(MailText, TheDateIsTheLocalYearMonthAndDayWithoutLeadingZeros) {
    struct Case {
        const char* zone;
        std::int32_t created;
        const char* shown;
    };
    // 1420387200 is 2015-01-04 16:00 UTC, midnight of 5 January at UTC+8.
    const Case cases[] = {{"CST-8", 1420387200, "2015.1.5"},
                          {"UTC0", 1420387200, "2015.1.4"},
                          {"UTC0", 1420502399, "2015.1.5"},
                          {"CST-8", 1420387199, "2015.1.4"},
                          {"UTC0", 1446336000, "2015.11.1"}};
    for (const auto& c : cases) {
        ScopedTimeZone zone(c.zone);
        EXPECT_EQ(MailScreen::dateText(c.created), c.shown) << c.zone << " " << c.created;
    }
}

TEST_F(Mail, RowsShowTheKeptMailsAndAClaimTakesTheRowAwayAfterTheServersDeletePush) {
    ScopedTimeZone zone("CST-8");
    logInAs([](devserver::LoginSync& p) {
        // 60001 and 60002 are rows of the development Item table, 99999 is none.
        p.mails = {mail(7, 1420387200, "见面礼", {{60001, 100}, {99999, 1}, {60002, 5}}), mail(8, 1420300800, "公告")};
    });
    ASSERT_EQ(user().listMailInfoToClient.size(), 2u);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(active<MailScreen>()->list()->testDataLength(), 2);
    EXPECT_EQ(rows("tile").front(), "系统邮件");
    EXPECT_EQ(rows("time").front(), "2015.1.5");
    EXPECT_EQ(rows("contain").front(), "见面礼 附件内容：刷新令x100进阶丹x5");

    auto held = [&](std::int32_t id) {
        std::int32_t n = 0;
        for (const auto& it : user().listItemInfoToClient)
            if (it->dwItemID == id) n += it->dwNum;
        return n;
    };
    const std::int32_t before1 = held(60001), before2 = held(60002);
    auto* get = claimButton(0);
    ASSERT_NE(get, nullptr);
    tap(*get);
    ASSERT_TRUE(untilReal([&] { return active<MailScreen>()->list()->testDataLength() == 1; }));
    EXPECT_EQ(user().listMailInfoToClient.size(), 1u);
    EXPECT_TRUE(toasts().empty());
    EXPECT_EQ(rows("contain").front(), "公告 附件内容：");
    EXPECT_EQ(rows("time").front(), "2015.1.4");
    // The attachments came as bag pushes, before the reply.
    EXPECT_EQ(held(60001), before1 + 100);
    EXPECT_EQ(held(60002), before2 + 5);
    // A mail without attachments has its claim button too.
    get = claimButton(0);
    ASSERT_NE(get, nullptr);
    tap(*get);
    ASSERT_TRUE(untilReal([&] { return active<MailScreen>()->list()->testDataLength() == 0; }));
    EXPECT_TRUE(user().listMailInfoToClient.empty());
    EXPECT_TRUE(rows("contain").empty());
    EXPECT_EQ(active<MailScreen>()->list()->testDataLength(), 0);
}

TEST_F(Mail, ARefusedClaimShowsItsResultCodeAndDrawsTheListAgain) {
    logInAs([](devserver::LoginSync& p) { p.mails.clear(); });
    // A mail the server does not have: its claim is refused.
    auto pushed = std::make_shared<SMailInfoToClient>(mail(40, 1420387200, "别处来的"));
    ASSERT_TRUE(push(*GatewayClienAndGameMail_Game2ClientMailInfo::SNew(user().accountID, pushed),
                     [&] { return user().listMailInfoToClient.size() == 1; }));
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(active<MailScreen>()->list()->testDataLength(), 1);
    // Pushes while the screen is open change the kept list, not the rows.
    auto later = std::make_shared<SMailInfoToClient>(mail(41, 1420387200, "后到的"));
    ASSERT_TRUE(push(*GatewayClienAndGameMail_Game2ClientMailInfo::SNew(user().accountID, later),
                     [&] { return user().listMailInfoToClient.size() == 2; }));
    EXPECT_EQ(active<MailScreen>()->list()->testDataLength(), 1);
    tap(*claimButton(0));
    ASSERT_TRUE(untilReal([&] { return !toasts().empty(); }));
    EXPECT_EQ(user().listMailInfoToClient.size(), 2u);
    // Drawn again on the refusal: the later mail shows now.
    EXPECT_EQ(active<MailScreen>()->list()->testDataLength(), 2);
    EXPECT_EQ(rows("contain").front(), "别处来的 附件内容：");
}

TEST_F(Mail, AnEmptyListShowsNoRowsAndTheBackButtonReturnsWhereTheListWasFirstOpenedFrom) {
    logInAs([](devserver::LoginSync& p) { p.mails.clear(); });
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(active<MailScreen>()->list()->testDataLength(), 0);
    EXPECT_TRUE(rows("contain").empty());
    EXPECT_EQ(active<MailScreen>()->previousScreen, "IndexScreen");
    ASSERT_TRUE(tap("Btn_fanhui"));
    EXPECT_TRUE(within(3000, [&] { return home() && home()->isInitialized(); }));
}
