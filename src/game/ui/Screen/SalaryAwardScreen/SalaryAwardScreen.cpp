/*
 * Shows the player's title with its rewards and claim button, and the other titles in a list.
 * setCollection splits its input by position: the first entry fills the top rewards, the rest go
 * to list_ and are drawn by drawTitle. The button depends on state alone, so state must be set
 * before setCollection or update. A press only raises xzSignal and leaves state unchanged.
 */
#include "game/ui/Screen/SalaryAwardScreen/SalaryAwardScreen.h"

#include <any>

#include "game/components/FendraButton.h"
#include "game/components/FendraList.h"
#include "game/components/KiroSprite.h"
#include "game/model/csvData/Salary.h"
#include "game/ui/Screen/LoginAwardScreen/AwardList.h"
#include "game/ui/Screen/LoginAwardScreen/LoginAwardScreen.h"
#include "runtime/controls/ListCollection.h"
#include "runtime/display/TextField.h"

namespace game {

namespace {
constexpr const char* kLayout = LoginAwardScreen::kLayout;
}

SalaryAwardScreen::SalaryAwardScreen() : BaseScreen(NAME, LoginAwardScreen::kGroup) { xzSignal = creatSignal<>(); }

void SalaryAwardScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_SalaryAwardScreen", LAYOUT_ALLTOP);
    if (auto* close = find<FendraButton>("btn_close")) setCloseBtn(*close);
    // The layout has two controls called "list"; the "one/" path picks the one inside the player's
    // title.
    claim_ = find<FendraButton>("one/Btn_xz");
    topList_ = find<FendraList>("one/list");
    list_ = find<FendraList>("list");
    onTap(claim_, [this] { xzSignal->dispatch(); });
    if (list_)
        list_->drawRowsWith([this](const std::any& data, const std::string& symbol) -> rt::DisplayObjectPtr {
            const auto* title = std::any_cast<SalaryAwardData>(&data);
            // drawTitle reads the table row through sig without a check, so entries lacking it are
            // stopped here.
            return title && title->sig ? drawTitle(*title, symbol) : nullptr;
        });
}

void SalaryAwardScreen::setCollection(std::vector<SalaryAwardData> titles) {
    // A call before initialize is dropped and the titles are not kept, so they have to be passed
    // again afterwards.
    if (!isInitialized()) return;
    std::vector<std::any> others;
    // Starts at 1 to leave out the player's own title; with no titles or just one, the list is
    // emptied.
    for (std::size_t i = 1; i < titles.size(); ++i) others.emplace_back(titles[i]);
    if (list_) list_->setDataProvider(std::make_shared<rt::ListCollection>(std::move(others)));
    // An empty collection clears the top rewards, and front() is not reached in that case.
    AwardList::fill(*this, kLayout, topList_, titles.empty() ? std::vector<AwardData>{} : titles.front().items, "x");
    update();
}

// State 0 gives the claim text and passes true; other values give the claimed text and false.
void SalaryAwardScreen::update() { AwardList::setClaim(claim_, state == 0 ? kClaim : kClaimed, state == 0); }

rt::DisplayObjectPtr SalaryAwardScreen::drawTitle(const SalaryAwardData& title, const std::string& symbol) {
    auto row = layoutSprite(kLayout, symbol);
    if (auto* t = row->getTextField("label_pw")) t->setText(std::to_string(title.sig->Rank()) + "排位之前");
    if (auto* t = row->getTextField("label_dj")) t->setText(std::to_string(title.sig->Level()) + "级");
    if (auto* t = row->getTextField("label_ch")) t->setText(std::string(title.sig->Name()));
    AwardList::fill(*this, kLayout, row->getChild<FendraList>("list"), title.items, "x");
    return row;
}

}  // namespace game
