/*
 * Shows the sign-in days: the first one in its own panel with the claim button, the others as list
 * rows that each hold a reward list. setCollection feeds both parts, and update derives the button
 * from state and level_. A caller sets state before setCollection, which already runs update.
 */
#include "game/ui/Screen/LoginAwardScreen/LoginAwardScreen.h"

#include <any>

#include "game/components/FendraButton.h"
#include "game/components/FendraList.h"
#include "game/components/KiroSprite.h"
#include "game/ui/Screen/LoginAwardScreen/AwardList.h"
#include "game/utils/StringUtils.h"
#include "runtime/controls/ListCollection.h"
#include "runtime/display/TextField.h"

namespace game {

LoginAwardScreen::LoginAwardScreen() : BaseScreen(NAME, kGroup) { xzSignal = creatSignal<LoginAwardData>(); }

void LoginAwardScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_loginAwardScreen", LAYOUT_ALLTOP);
    if (auto* close = find<FendraButton>("btn_close")) setCloseBtn(*close);
    claim_ = find<FendraButton>("one/Btn_xz");
    todayList_ = find<FendraList>("one/list");
    double_ = find<rt::TextField>("one/t_Double");
    list_ = find<FendraList>("list");
    // today_ is read at the tap, so the signal carries the day set last.
    onTap(claim_, [this] { xzSignal->dispatch(today_); });
    if (list_)
        list_->drawRowsWith([this](const std::any& data, const std::string& symbol) -> rt::DisplayObjectPtr {
            const auto* day = std::any_cast<LoginAwardData>(&data);
            return day ? drawDay(*day, symbol) : nullptr;
        });
}

std::string LoginAwardScreen::dayText(std::int32_t count) {
    // count is the distance from today: 1 gives the caption for tomorrow, 2 gives "3日登录奖励".
    return count == 1 ? "明日登录奖励" : std::to_string(count + 1) + "日登录奖励";
}

void LoginAwardScreen::setCollection(std::vector<LoginAwardData> days, std::int32_t playerLevel) {
    level_ = playerLevel;
    // With no days, an empty day replaces the old one, so its rewards do not stay on show.
    today_ = days.empty() ? LoginAwardData{} : days.front();
    // The controls are found in initialize. Before that, just the level and today's day are
    // stored; the later days are not.
    if (!isInitialized()) return;
    std::vector<std::any> later;
    for (std::size_t i = 1; i < days.size(); ++i) later.emplace_back(days[i]);
    if (list_) list_->setDataProvider(std::make_shared<rt::ListCollection>(std::move(later)));
    update();
    // The level notice goes before the VIP one: a level 1 player sees it even on a doubled day. An
    // undoubled day clears the text.
    if (double_)
        double_->setText(level_ < kClaimLevel ? std::string(kLevelNeeded)
                         : today_.Double > 0 ? StringUtils::Format("VIP{0}可领取双倍奖励!", today_.Double)
                                             : std::string());
    AwardList::fill(*this, kLayout, todayList_, today_.items, "x");
}

void LoginAwardScreen::update() {
    AwardList::setClaim(claim_, state == 0 ? kClaim : kClaimed, state == 0 && level_ >= kClaimLevel);
}

rt::DisplayObjectPtr LoginAwardScreen::drawDay(const LoginAwardData& day, const std::string& symbol) {
    auto row = layoutSprite(kLayout, symbol);
    if (auto* t = row->getTextField("label")) t->setText(dayText(day.count));
    AwardList::fill(*this, kLayout, row->getChild<FendraList>("list"), day.items, "x");
    return row;
}

}  // namespace game
