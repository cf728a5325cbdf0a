/*
 * Runs a card game: a board is shown face up, its free cards are turned down and shuffled, and the
 * player flips them for keys or diamonds. setData lays out a board, press starts the shuffle, and
 * once that ends touchable_ lets one card be picked. touched pushes the card on flipped_ and sends
 * fanSignal; setFan then shows the answer on the last pushed card, or cancelfan takes the pick
 * back. An "all" request is answered by setAllFan. Timed turns share turnName_, so a new start can
 * cancel them together.
 */
#include "game/ui/Screen/AirBorneScreen/AirBorneScreen.h"

#include <algorithm>

#include "game/components/FendraButton.h"
#include "game/components/KiroSprite.h"
#include "game/manager/CsvManager.h"
#include "game/manager/IntegrateManager.h"
#include "game/manager/UIManager.h"
#include "game/manager/VipManager.h"
#include "game/manager/ShowTipManager.h"
#include "game/model/csvData/Airborne.h"
#include "game/model/csvData/Item.h"
#include "game/model/csvData/Vip.h"
#include "game/model/networkData/UserData.h"
#include "runtime/context/Injector.h"
#include "runtime/display/TextField.h"
#include "runtime/display/Touch.h"
#include "runtime/layout/LayoutMovieClip.h"
#include "runtime/tween/TweenManager.h"

namespace game {

AirBorneScreen::AirBorneScreen() : BaseScreen(NAME, "ActiveScreen") {
    fanSignal = creatSignal<std::string>();
    refreshSignal = creatSignal<>();
    shuffler_ = [this](std::vector<rt::Point>& p) { std::shuffle(p.begin(), p.end(), random_); };
    // The object's address makes the name its own, so cancelling one screen's turns leaves
    // another's alone.
    turnName_ = "AirBorneScreen.turn." + std::to_string(reinterpret_cast<std::uintptr_t>(this));
}

void AirBorneScreen::initialize() {
    BaseScreen::initialize();
    KiroSprite& page = buildLayout(kLayout, "spr_AirBorneScreen", LAYOUT_ALLTOP);
    // The order of the clips among the children gives the card index that cards_, items_,
    // dragged_, homes_ and flipped_ share.
    for (const auto& child : page.children())
        if (auto* clip = dynamic_cast<rt::LayoutMovieClip*>(child.get())) cards_.push_back(clip);
    items_.assign(cards_.size(), nullptr);
    dragged_.assign(cards_.size(), false);
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        auto* card = cards_[i];
        card->gotoAndStop("none");
        forFrames(*card, [](KiroSprite& f) {
            if (auto* t = f.getTextField("label")) t->setText(CHOU);
        });
        homes_.push_back({card->x(), card->y()});
        listeners() += card->onTouch().add([this, i](rt::TouchEvent& e) { touched(int(i), e); });
    }
    start_ = find<FendraButton>("btn_start");
    refresh_ = find<FendraButton>("btn_refresh");
    count_ = find<rt::TextField>("label_count");
    one_ = find<rt::TextField>("label_one");
    all_ = find<rt::TextField>("label_All");
    onTap(start_, [this] { press(start_); });
    onTap(refresh_, [this] { press(refresh_); });
    update();
    if (board_) setData(*board_);
}

void AirBorneScreen::forFrames(rt::LayoutMovieClip& card, const std::function<void(KiroSprite&)>& fn) {
    // Each frame has content of its own, so a text written to one frame only would be missing
    // after the next gotoAndStop.
    for (int f = 0; f < card.totalFrames(); ++f)
        if (auto* s = frameSprite(&card, f)) fn(*s);
}

std::string AirBorneScreen::cardText(rt::LayoutMovieClip& card) {
    // Frame 0 can speak for the whole card because labels are written to every frame alike.
    // touched relies on it: CHOU means a face-down card that can be picked.
    auto* frame = dynamic_cast<KiroSprite*>(card.frameContent(0));
    auto* t = frame ? frame->getTextField("label") : nullptr;
    return t ? t->text() : std::string();
}

std::int32_t AirBorneScreen::keys() const { return userData ? userData->findItemCount(kKeyItem) : 0; }

void AirBorneScreen::update() {
    if (count_) count_->setText(std::to_string(keys()));
}

bool AirBorneScreen::isFlipped(int card) const { return std::find(flipped_.begin(), flipped_.end(), card) != flipped_.end(); }

void AirBorneScreen::dress(int card, std::int32_t airborneID) {
    // airborneID leads to an Airborne row, and its Content to the Item. A miss at either step
    // leaves item null; the card is then emptied and shows no tip.
    const CsvManager* tables = userData ? userData->tables() : nullptr;
    const Airborne* row = tables ? tables->getAppointData<Airborne, "ID">(CsvValue(airborneID)) : nullptr;
    const Item* item = row ? tables->getAppointData<Item, "ItemID">(CsvValue(row->Content())) : nullptr;
    if (card < 0 || std::size_t(card) >= cards_.size()) return;
    items_[std::size_t(card)] = item;
    forFrames(*cards_[std::size_t(card)], [&](KiroSprite& f) {
        // Clearing the label also removes CHOU, so touched stops taking the card for a pick until
        // press writes it back.
        if (auto* t = f.getTextField("label")) t->setText({});
        auto* contain = f.getSprite("contain");
        if (!contain) return;
        contain->removeChildren();
        if (!item) return;
        auto face = IntegrateManager::getQZitem(*item);
        if (!face) return;
        if (auto* name = face->getTextField("label_name"))
            name->setText(std::string(item->Name()) + "x" + std::to_string(row->Number()));
        contain->addChild(face);
    });
}

void AirBorneScreen::setData(const Board& board) {
    board_ = board;
    if (!isInitialized()) return;
    if (start_) start_->setVisible(true);
    touchable_ = false;
    // Rebuilt from the board's flags, so a half-played board resumes with its taken cards in
    // "over" and the labels GOON and GIVEUP instead of START and REFRESH.
    flipped_.clear();
    if (one_) one_->setText({});
    if (all_) all_->setText({});
    for (std::size_t i = 0; i < cards_.size() && i < board.size(); ++i) {
        dress(int(i), board[i].dwCardID);
        if (board[i].dwCardsFlag == 1) {
            cards_[i]->gotoAndStop("over");
            flipped_.push_back(int(i));
        } else {
            cards_[i]->gotoAndStop("fan");
        }
    }
    if (start_) start_->setLabel(flipped_.empty() ? START : GOON);
    if (refresh_) refresh_->setLabel(flipped_.empty() ? REFRESH : GIVEUP);
    if (start_ && flipped_.size() >= std::size_t(kCards)) start_->setVisible(false);
}

std::string AirBorneScreen::oneText(std::int32_t k) {
    const std::string head = "单次抽牌需要消耗";
    // Missing keys are paid at _Gold diamonds each. If _key were 3 and _Gold 20, holding 3 keys
    // would read as 3 keys, none as 60 diamonds, and 1 as 1 key and 40 diamonds.
    if (k >= _key) return head + std::to_string(_key) + "个钥匙";
    if (k <= 0) return head + std::to_string(_key * _Gold) + "钻石";
    return head + std::to_string(k) + "个钥匙和" + std::to_string((_key - k) * _Gold) + "钻石";
}

std::string AirBorneScreen::allText(std::int32_t k, std::size_t flipped) {
    const std::string head = "一键全开抽牌需要消耗";
    const std::int32_t r = allKeys(flipped);
    if (k >= r) return head + std::to_string(r) + "个钥匙";
    if (k <= 0) return head + std::to_string(r * _Gold) + "钻石";
    return head + std::to_string(k) + "个钥匙和" + std::to_string((r - k) * _Gold) + "钻石";
}

void AirBorneScreen::press(FendraButton* pressed) {
    if (!pressed) return;
    // The label at the tap, not the button, picks the branch, so setLabel is what moves the game
    // on: start_ goes from START or GOON to ALL, and refresh_ from REFRESH to GIVEUP.
    const std::string label = pressed->label();
    if (one_) one_->setText({});
    if (all_) {
        all_->setText({});
        all_->setVisible(true);
    }
    if (start_) start_->setVisible(true);
    if (label == START || label == GOON) {
        // A start before the last flip's turns played out: they end now, taken cards taken.
        if (auto* tw = tweens()) tw->cancel(turnName_);
        for (int c : flipped_) cards_[std::size_t(c)]->gotoAndStop("over");
        if (one_) one_->setText(oneText(keys()));
        if (all_) all_->setText(allText(keys(), flipped_.size()));
        for (std::size_t i = 0; i < cards_.size(); ++i) {
            if (isFlipped(int(i))) continue;
            cards_[i]->gotoAndStop("hui");
            forFrames(*cards_[i], [](KiroSprite& f) {
                if (auto* t = f.getTextField("label")) t->setText(CHOU);
            });
        }
        // Off until the last delayed call of shuffle, so no card is picked while it moves and ALL
        // does nothing before then.
        touchable_ = false;
        if (auto* tw = tweens()) life().delayedCall(*tw, "AirBorneScreen.shuffle", kShuffleDelaySec, [this] { shuffle(); });
        if (refresh_) refresh_->setLabel(GIVEUP);
        if (start_) start_->setLabel(ALL);
        const Vip* vip = nullptr;
        if (auto* ui = screens())
            if (auto* vips = ui->injector().tryGetInstance<VipManager>()) vip = vips->getVip();
        // Opening all at once needs a VIP row with AirborneKeyOpen above 0; otherwise its button
        // and price are hidden.
        if (!vip || vip->AirborneKeyOpen() <= 0) {
            if (all_) all_->setVisible(false);
            if (start_) start_->setVisible(false);
        }
    } else if (label == GIVEUP || label == REFRESH) {
        for (auto* c : cards_) c->gotoAndStop("none");
        refreshSignal->dispatch();
    } else if (label == ALL) {
        if (touchable_) fanSignal->dispatch("all");
    }
}

void AirBorneScreen::shuffle() {
    auto* tw = tweens();
    if (!tw || cards_.empty()) return;
    rt::Point centre{0, 0};
    for (const auto& p : homes_) centre.x += p.x, centre.y += p.y;
    centre.x /= float(homes_.size());
    centre.y /= float(homes_.size());
    // homes_ is shuffled in place and so keeps the same set of places, one for each card. Step 4
    // gathers all cards at the centre instead.
    for (int i = 0; i < kSteps; ++i) {
        shuffler_(homes_);
        for (std::size_t j = 0; j < cards_.size(); ++j) {
            const rt::Point to = i == 4 ? centre : homes_[j];
            life().to(*tw, *cards_[j], kStepSec, {{rt::Prop::X, to.x}, {rt::Prop::Y, to.y}},
                      rt::TweenOptions().delay((i + 1) * kStepSec).transition("linear"));
        }
    }
    // Step i runs from (i + 1) to (i + 2) times kStepSec, so the last one ends at kSteps + 1 and
    // picks open one step later.
    life().delayedCall(*tw, "AirBorneScreen.shuffled", (kSteps + 2) * kStepSec, [this] { touchable_ = true; });
}

void AirBorneScreen::touched(int card, rt::TouchEvent& e) {
    auto* clip = cards_[std::size_t(card)];
    const rt::Touch* t = e.getTouch(clip);
    if (!t) return;
    if (t->phase == rt::TouchPhase::Began) dragged_[std::size_t(card)] = false;
    if (t->phase == rt::TouchPhase::Moved) {
        // Measured per event and compared squared, without a root: a move of 3 by 4 gives 25. One
        // long enough move marks the touch as a drag until the next Began.
        const float dx = t->globalX - t->previousGlobalX, dy = t->globalY - t->previousGlobalY;
        if (dx * dx + dy * dy > ShowTipManager::kDragStepSquared) dragged_[std::size_t(card)] = true;
    }
    if (t->phase != rt::TouchPhase::Ended) return;
    if (cardText(*clip) != CHOU) {
        if (dragged_[std::size_t(card)]) return;
        auto* ui = screens();
        if (ui && ui->catalogue().popUps.showTip && items_[std::size_t(card)])
            ui->catalogue().popUps.showTip(*ui, TipEntry{.item = items_[std::size_t(card)]});
        return;
    }
    if (!touchable_) return;
    // Picks are closed and the card is pushed before the signal, so whatever answers it finds the
    // card at the back of flipped_ with no second pick waiting.
    touchable_ = false;
    flipped_.push_back(card);
    fanSignal->dispatch("");
}

void AirBorneScreen::cancelfan() {
    touchable_ = true;
    if (!flipped_.empty()) flipped_.pop_back();
}

void AirBorneScreen::revealRest(bool take) {
    if (!board_) return;
    std::size_t next = 0;
    auto* tw = tweens();
    // Pairs the records of flag 0 with the cards outside flipped_, both in order. With three
    // cards, card 1 flipped and flags 1, 0, 0, record 1 goes to card 0 and record 2 to card 2.
    for (const auto& record : *board_) {
        if (record.dwCardsFlag != 0) continue;
        while (next < cards_.size() && isFlipped(int(next))) ++next;
        if (next >= cards_.size()) break;
        const int c = int(next++);
        dress(c, record.dwCardID);
        // A taken card turns now and goes to "over" after kTurnSec; one merely shown waits
        // kTurnSec first, which lets the picked card turn before it.
        if (take) {
            cards_[std::size_t(c)]->gotoAndStop("fan");
            if (tw) life().delayedCall(*tw, turnName_, kTurnSec, [this, c] { cards_[std::size_t(c)]->gotoAndStop("over"); });
        } else if (tw) {
            life().delayedCall(*tw, turnName_, kTurnSec, [this, c] { cards_[std::size_t(c)]->gotoAndStop("fan"); });
        } else {
            cards_[std::size_t(c)]->gotoAndStop("fan");
        }
    }
}

void AirBorneScreen::setAllFan() {
    // Has to run before the flags are set, as revealRest skips records whose flag is not 0.
    revealRest(true);
    if (board_)
        for (auto& r : *board_) r.dwCardsFlag = 1;
    if (refresh_) refresh_->setLabel(GIVEUP);
    if (start_) start_->setVisible(false);
    touchable_ = false;
}

void AirBorneScreen::setFan(std::int32_t airborneID) {
    // The answer names a row, not a card, and goes to the card pushed last; without a pick there
    // is nothing to turn.
    if (flipped_.empty() || !board_) return;
    const int waiting = flipped_.back();
    dress(waiting, airborneID);
    cards_[std::size_t(waiting)]->gotoAndStop("fan");
    if (auto* tw = tweens())
        life().delayedCall(*tw, turnName_, kTurnSec, [this, waiting] { cards_[std::size_t(waiting)]->gotoAndStop("over"); });
    if (start_) {
        start_->setLabel(GOON);
        start_->setVisible(true);
    }
    if (refresh_) refresh_->setLabel(GIVEUP);
    // Two cards of one row: only the first unflipped one is taken, so each free card keeps a face.
    for (auto& r : *board_)
        if (r.dwCardID == airborneID && r.dwCardsFlag == 0) {
            r.dwCardsFlag = 1;
            break;
        }
    revealRest(false);
    // Hides the button shown again above once kCards cards are flipped and no pick is left.
    if (start_ && flipped_.size() >= std::size_t(kCards)) start_->setVisible(false);
}

}  // namespace game
