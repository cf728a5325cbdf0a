// The treasure bag and the treasure refining screen in the real client against a scripted
// gateway: the automatic pick, the exact bytes of 25_7 and 25_3, and what the screens show
// after the server's pushes and reply.
#include <memory>
#include <ostream>

#include "ForgeHarness.h"
#include "game/components/FendraList.h"
#include "game/model/game/TreasureFightInfo.h"
#include "game/network/packets/gateway/GatewayClientAndGameBebrisInfoFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameTreasureFamily.h"
#include "game/ui/Screen/TreasureAdvancedScreen/TreasureAdvancedScreen.h"
#include "game/ui/Screen/TreasureListScreen/TreasureListScreen.h"
#include "support/Hex.h"

using namespace forgetest;

namespace {

using Upclass = GatewayClientAndGameTreasure_Client2GameUpclassTreasure;
using UpclassReply = GatewayClientAndGameTreasure_Game2ClientUpclassTreasure;
using Compound = GatewayClientAndGameTreasure_Client2GameCompoundTreasure;
using CompoundReply = GatewayClientAndGameTreasure_Game2ClientCompoundTreasure;
using CreateTreasure = GatewayClientAndGameTreasure_GameNotifyClientCreateTreasure;
using UpdateTreasure = GatewayClientAndGameTreasure_GameNotifyClientUpdateTreasure;
using DeleteTreasure = GatewayClientAndGameTreasure_GameNotifyClientDeleteTreasure;
using DeleteBebris = GatewayClientAndGameBebrisInfo_GameNotifyClientDeleteBebris;

// The refined treasure 2001 at 36; 2001 worn at 0; class-0 ones at 37, 38, 40, 41, 42 and a
// class-2 one at 39.
std::vector<STreasureInfoToClient> feedable() {
    // The order of this list is the slot order the automatic pick is measured against. It holds
    // five class-0 candidates besides the refined and the worn treasure, one more than the pick
    // takes, so 42 shows the limit and 39 shows the filter on class.
    return {treasure(2001, 36), treasure(2001, 0), treasure(2001, 37), treasure(3001, 38), treasure(2002, 39, 2),
            treasure(2001, 40), treasure(3001, 41), treasure(2002, 42)};
}

struct RefineCase {
    const char* what;
    // True presses the automatic pick; false leaves the selection empty, and materials must then
    // be empty too.
    bool autoPick;
    // Positions in the order they are expected on the screen, in the request and in the queued
    // deletions.
    std::vector<std::int32_t> materials;
    const char* sent;  // the body after the account id
};
// Names the failing case by its sentence instead of its raw bytes.
void PrintTo(const RefineCase& c, std::ostream* os) { *os << c.what; }

class TreasureRefine : public ForgeHarness, public ::testing::WithParamInterface<RefineCase> {};

// The same steps serve both cases: with materials the server deletes each of them, without any it
// only raises the class. Either way the screen must end with no selection and describe class 1.
TEST_P(TreasureRefine, TheMaterialsGoOutAsChosenAndASuccessEmptiesThem) {
    const RefineCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(enter(playerWith({}, feedable(), {}, 0)));
    auto* s = uim().ChangeUI<TreasureAdvancedScreen>();
    ASSERT_NE(s, nullptr);
    auto t = userData().getTreasureFromPos(36);
    // The treasure is handed over through the init function, set before shown waits for the screen
    // to be built. The same pointer is kept to watch the class change later.
    s->setInitFunction([s, t] { s->setAdvancedTreasure(t); });
    ASSERT_TRUE(shown<TreasureAdvancedScreen>());
    EXPECT_EQ(s->natureText(),
              "<font family=@FONTNAME color='#FF8000'>等级:  </font><font family=@FONTNAME color='#00FFFF'>0</font><br>"
              "<font family=@FONTNAME color='#FF8000'>经验:  </font><font family=@FONTNAME color='#00FFFF'>0/20</font>");
    if (c.autoPick) {
        ASSERT_TRUE(tap("Btn_AdvancedAuto"));
    }
    EXPECT_EQ(*s->addtreasures, c.materials);
    // A filled slot has an empty label and a free one shows the prompt, so the labels tell how
    // many slots are taken: four of them or none.
    for (std::size_t k = 0; k < TreasureAdvancedScreen::kMaterials; ++k)
        EXPECT_EQ(button(("advanced_" + std::to_string(k)).c_str())->label(), k < c.materials.size() ? "" : "点击添加");

    // The reference is kept because the number of deletions depends on the case; they are added
    // one by one ahead of the class update and the closing reply.
    auto& script = gateway.expect<Upclass>();
    for (auto p : c.materials) script.reply(DeleteTreasure::SNew(kMe, p));
    script.reply(UpdateTreasure::SNew(kMe, std::int32_t(36), std::int32_t(STreasureInfoToClient::ID_dwClass),
                                      std::int32_t(1), std::int32_t(0)))
        .reply(UpclassReply::SNew(kMe, std::int32_t(0)));
    ASSERT_TRUE(tap("Btn_Advanced"));
    EXPECT_EQ(sent<Upclass>(1), hex(std::string(kMeHex) + c.sent));
    // The class comes from the push, while the emptied selection is the screen's own work, so both
    // have to hold before the labels are read.
    ASSERT_TRUE(until([&] { return t->sTquipmentInfoToClient->dwClass == 1 && s->addtreasures->empty(); }));
    // Runs the full time so that the labels and the text are refreshed before they are compared.
    within(200, [] { return false; });
    EXPECT_EQ(button("advanced_0")->label(), "点击添加");
    // Class 1 of 2001 gives 10 attack and 50 hit points; class 2 twice that.
    EXPECT_NE(s->natureText().find("攻击力:  </font><font family=@FONTNAME color='#00FFFF'>50-->60</font>"),
              std::string::npos)
        << s->natureText();
}

// The body is the refined position, a count, then the positions: 24 hex is 36, the count is 4, and
// 25, 26, 28 and 29 hex are 37, 38, 40 and 41. With nothing chosen the request still goes out,
// with a count of 0.
INSTANTIATE_TEST_SUITE_P(
    TreasureAdvanced, TreasureRefine,
    ::testing::Values(RefineCase{"the automatic pick: the first four class-0 ones, in slot order", true, {37, 38, 40, 41},
                                 "24 00 00 00  04 00 00 00  25 00 00 00  26 00 00 00  28 00 00 00  29 00 00 00"},
                      RefineCase{"no materials: an empty list", false, {}, "24 00 00 00  00 00 00 00"}));

class TreasureBag : public ForgeHarness {};

TEST_F(TreasureBag, AComposedTreasureShowsOnTheTreasurePageAtOnceAndTheLaterFragmentRowsStay) {
    // One treasure at the start keeps the two pages apart: the treasure page counts 1, the
    // fragment page 2.
    LoginSync sync = playerWith({}, {treasure(2001, 36)}, {}, 0);
    auto chip = [](std::int32_t id, std::int32_t n) {
        SBebrisInfoToClient f;
        f.dwBebrisID = id;
        f.dwNum = n;
        return f;
    };
    // 2001 needs 3 of 42001, 2002 needs 4 of 42002.
    sync.fragments = {chip(42001, 3), chip(42002, 2)};
    ASSERT_NO_FATAL_FAILURE(enter(sync));
    auto* s = uim().ChangeUI<TreasureListScreen>();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(shown<TreasureListScreen>());
    EXPECT_EQ(text("label_count"), "1/100");
    ASSERT_TRUE(tap("Btn_treasureChip"));
    within(500, [] { return false; });
    // The label counts kinds of fragment, not pieces: 3 and 2 fragments still give 2.
    EXPECT_EQ(text("label_count"), "2/100");
    ASSERT_EQ(s->fragmentIDs(), (std::vector<std::int32_t>{42001, 42002}));

    STreasureInfoToClient made = treasure(2001, 37);
    // The new treasure at 37 is announced before its fragments are deleted and the reply closes
    // the exchange, so the screen has to take in both pushes while the fragment page is open.
    gateway.expect<Compound>()
        .reply(CreateTreasure::SNew(kMe, std::make_shared<STreasureInfoToClient>(made)))
        .reply(DeleteBebris::SNew(kMe, std::int32_t(42001)))
        .reply(CompoundReply::SNew(kMe, std::int32_t(0)));
    ASSERT_TRUE(tap("btn_hc"));  // the first row: enough fragments
    // The request names the treasure to make, not the fragment: d1 07 is 0x07d1, or 2001.
    EXPECT_EQ(sent<Compound>(1), hex(std::string(kMeHex) + "d1 07 00 00"));
    // Only the used-up row may go; 42002, which is still short, must stay.
    ASSERT_TRUE(until([&] { return s->fragmentIDs() == std::vector<std::int32_t>{42002}; }));
    // The treasure rows already hold the new one before their page is opened.
    EXPECT_EQ(s->treasureRows().size(), 2u);
    ASSERT_TRUE(tap("Btn_treasure"));
    within(500, [] { return false; });
    // The 2 now stands for treasures, at 36 and 37. Just one kind of fragment is left, so a label
    // still showing the fragment page would read 1.
    EXPECT_EQ(text("label_count"), "2/100");
}

}  // namespace
