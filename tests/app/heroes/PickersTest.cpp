// The pickers in the real client: the multi-select picker changes its caller's array in
// place, puts it back on back, and runs the caller's handler once either way.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HeroHarness.h"
#include "game/components/FendraCheck.h"
#include "game/components/FendraList.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/Screen/ChoosesScreen/ChoosesScreen.h"
#include "game/utils/StringUtils.h"
#include "game/network/packets/gateway/GatewayClientAndGameHeroFamily.h"

using namespace herotest;

namespace {

class Pickers : public HeroHarness {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(enter()); }

    // Opens the feed picker over the bag heroes as a caller does, counting its handler's runs.
    ChoosesScreen* openFeed(std::shared_ptr<std::vector<std::int32_t>> array, int& runs,
                            std::vector<std::int32_t>& seen) {
        auto* picker = uim().ChangeUI<ChoosesScreen>();
        if (!picker) return nullptr;
        picker->setInitFunction([this, picker, array, &runs, &seen] {
            picker->setHeroCollection(userData().getNotActiveHero(), array);
            picker->selectSignal->addOnce([array, &runs, &seen] {
                ++runs;
                seen = *array;
            }).release();
        });
        EXPECT_TRUE(within(3000, [&] { return picker->isInitialized() && picker->rowView(0); }));
        frames();
        return picker;
    }
    void tick(ChoosesScreen& picker, int row) {
        auto* view = picker.rowView(row);
        ASSERT_NE(view, nullptr) << "row " << row;
        ASSERT_TRUE(press(view, "Btn_xz"));
    }
};

}  // namespace

TEST_F(Pickers, BackLeavesTheArrayAsItWasAndTheCallersHandlerRunsOnceAsConfirmDoes) {
    struct Case {
        const char* what;
        std::vector<std::int32_t> before;
        std::vector<int> taps;  // rows whose check box is pressed, in order
        bool confirm;
    };
    // The five bag heroes are the rows; a case reads their slots off the picker.
    const Case cases[] = {
        {"checked then unchecked, back", {}, {0, 1, 0}, false},
        {"entries before, more checked, back", {99}, {0, 1}, false},
        {"checked, confirm", {}, {0, 1}, true},
        {"checked then unchecked, confirm", {99}, {0, 1, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto array = std::make_shared<std::vector<std::int32_t>>(c.before);
        int runs = 0;
        std::vector<std::int32_t> seen{-7};
        const std::string opener = activeScreen()->className;
        auto* picker = openFeed(array, runs, seen);
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->title(), "请选择英雄");  // no count at start, even with entries
        const auto rows = picker->positions();
        ASSERT_EQ(rows.size(), 5u);
        std::vector<std::int32_t> expected = c.before;
        for (int r : c.taps) {
            ASSERT_NO_FATAL_FAILURE(tick(*picker, r));
            auto it = std::find(expected.begin(), expected.end(), rows[r]);
            if (it == expected.end()) expected.push_back(rows[r]);
            else expected.erase(it);
        }
        EXPECT_EQ(*array, expected);
        EXPECT_EQ(picker->title(), StringUtils::Format("请选择英雄{0}/8", std::int32_t(expected.size())));
        ASSERT_TRUE(press(picker->layout(), c.confirm ? "Btn_queding" : "Btn_fanhui"));
        ASSERT_TRUE(within(2000, [&] { return activeScreen()->className == opener; }));
        settle();
        EXPECT_EQ(runs, 1);
        const auto& wanted = c.confirm ? expected : c.before;
        EXPECT_EQ(*array, wanted);
        EXPECT_EQ(seen, wanted);  // what the handler read
    }
    EXPECT_EQ(gateway.count<GatewayClientAndGameHero_Client2GameMoveHero>(), 0u);
}

TEST_F(Pickers, AtTheLimitACheckSpringsBackAndUncheckingFreesAPlace) {
    auto array = std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{90, 91, 92, 93, 94, 95, 96});
    int runs = 0;
    std::vector<std::int32_t> seen;
    auto* picker = openFeed(array, runs, seen);
    ASSERT_NE(picker, nullptr);
    const auto rows = picker->positions();
    ASSERT_NO_FATAL_FAILURE(tick(*picker, 0));
    ASSERT_EQ(array->size(), 8u);
    ASSERT_NO_FATAL_FAILURE(tick(*picker, 1));  // a ninth
    EXPECT_EQ(array->size(), 8u);
    auto* box = picker->rowView(1)->getCheck<FendraCheck>("Btn_xz");
    EXPECT_FALSE(box->isSelected());
    EXPECT_FALSE(picker->rowView(1)->getImage("select")->visible());
    ASSERT_NO_FATAL_FAILURE(tick(*picker, 0));  // unchecked: a place is free
    ASSERT_NO_FATAL_FAILURE(tick(*picker, 1));
    EXPECT_EQ(array->back(), rows[1]);
    EXPECT_EQ(picker->title(), "请选择英雄8/8");
}
