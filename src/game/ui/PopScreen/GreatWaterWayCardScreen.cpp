/*
 * Runs a one-pick card draw. initialize collects the clips, setData resets them and loads the
 * prize items, tapped records the choice, and show deals the items out, starts the turning and
 * schedules the close. setData has to follow initialize because it works on cards_, and show does
 * nothing until a card is chosen. items_ and counts_ run in parallel and are used up while
 * dealing, so each draw needs a fresh setData.
 */
#include "game/ui/PopScreen/GreatWaterWayCardScreen.h"

#include "game/components/KiroSprite.h"
#include "game/manager/CsvManager.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/IntegrateManager.h"
#include "game/manager/LocalAssetManager.h"
#include "game/model/csvData/CardReward.h"
#include "game/model/csvData/CsvValue.h"
#include "game/model/csvData/Item.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "runtime/display/Touch.h"
#include "runtime/tween/TweenManager.h"

namespace game {

namespace {
constexpr const char* kNone = "none";
constexpr const char* kFan = "fan";

// A part of a card's frame: its text "label" or its face holder "contain".
template <class T>
T* partOf(const BaseUI& ui, rt::MovieClip* card, const char* label, std::string_view part) {
    // Looks in the frame that the label names, not the one on display, so a face can be filled
    // while the card is still face down.
    if (!card) return nullptr;
    KiroSprite* frame = ui.frameSprite(card, card->frameOfLabel(label));
    return frame ? frame->getChild<T>(part) : nullptr;
}
}  // namespace

GreatWaterWayCardScreen::GreatWaterWayCardScreen() {
    pressSignal = creatSignal<>();
    closedSignal = creatSignal<>();
}

void GreatWaterWayCardScreen::initialize() {
    BaseUI::initialize();
    // Shown over a screen of its group, whose loaded library it shares.
    if (!localAsset && LocalAssetManager::hasLoaclAsset(kGroup)) localAsset = LocalAssetManager::getLoaclAsset(kGroup, NAME);
    KiroSprite& root = buildLayout(kLayout, "spr_greatWaterWayAwardScreen");
    for (int i = 0; i < root.numChildren(); ++i)
        if (auto* clip = dynamic_cast<rt::MovieClip*>(root.getChildAt(i))) {
            // Taken before the push, so c is this clip's own index in cards_.
            const std::size_t c = cards_.size();
            cards_.push_back(clip);
            listeners() += clip->onTouch().add([this, clip, c](rt::TouchEvent& e) {
                if (e.getTouch(clip, rt::TouchPhase::Ended)) tapped(c);
            });
        }
}

void GreatWaterWayCardScreen::setData(std::int32_t cardRewardId) {
    chosen_ = -1;
    items_.clear();
    counts_.clear();
    // Kept as long as cards_: putFace checks its index against cards_ only and then writes to
    // shown_.
    shown_.assign(cards_.size(), nullptr);
    for (rt::MovieClip* card : cards_) {
        card->gotoAndStop(kNone);
        if (auto* t = partOf<rt::TextField>(*this, card, kNone, "label")) t->setText("点击抽取");
        if (auto* contain = partOf<KiroSprite>(*this, card, kFan, "contain")) contain->removeChildren();
    }
    const CsvManager* csv = assetManager ? &assetManager->csvManager() : nullptr;
    if (!csv) return;
    const auto* rows = csv->getTargetArr<CardReward>();
    const CardReward* row = nullptr;
    const CardReward* next = nullptr;
    if (rows)
        for (const CardReward& r : *rows) {
            if (r.ID() == cardRewardId) row = &r;
            // Compared in 64 bits so that adding 1 to the largest 32-bit id cannot overflow.
            if (std::int64_t(r.ID()) == std::int64_t(cardRewardId) + 1) next = &r;
        }
    // The label shows the last two digits of the following row's Conditions: 1205 would read 5.
    if (auto* t = find<rt::TextField>("label_checkpoint")) t->setText(next ? std::to_string(next->Conditions() % 100) : "无");
    // With an unknown id the item list stays empty, and show then turns just the chosen card, with
    // no face on it.
    if (!row) return;
    const auto counts = IntegrateManager::splitCells(row->Number(), "$");
    std::size_t i = 0;
    // Types "11$12$13" with numbers "5$2" give counts 5, 2 and 0. Each type cell takes one slot,
    // whatever its lookup returns, so the prize index passed to show still matches the cell order.
    for (std::string_view id : IntegrateManager::splitCells(row->Type(), "$")) {
        items_.push_back(csv->getAppointData<Item, "ItemID">(CsvValue(CsvValue::toInt32(id))));
        counts_.push_back(i < counts.size() ? CsvValue::toInt32(counts[i]) : 0);
        ++i;
    }
}

void GreatWaterWayCardScreen::tapped(std::size_t card) {
    if (chosen_ >= 0) return;
    chosen_ = int(card);
    pressSignal->dispatch();
}

void GreatWaterWayCardScreen::putFace(std::size_t card, const Item* item) {
    if (card >= cards_.size()) return;
    shown_[card] = item;
    KiroSprite* contain = partOf<KiroSprite>(*this, cards_[card], kFan, "contain");
    if (!contain || !item) return;
    contain->removeChildren();
    contain->addChild(IntegrateManager::getCard(*item));
}

// With items A, B, C, card 1 chosen and index 0, A goes on card 1. The rest are taken from the
// back and skip the chosen card: C lands on card 0 and B on card 2.
void GreatWaterWayCardScreen::show(std::int32_t index) {
    if (chosen_ < 0) return;
    const std::size_t chosen = std::size_t(chosen_);
    // A prize outside the row shows nothing on the chosen card; the rest still turn.
    if (index >= 0 && std::size_t(index) < items_.size()) {
        putFace(chosen, items_[std::size_t(index)]);
        items_.erase(items_.begin() + index);
        counts_.erase(counts_.begin() + index);
    }
    cards_[chosen]->gotoAndPlay(kFan);
    std::size_t next = 0;
    while (!items_.empty()) {
        while (next < cards_.size() && next == chosen) ++next;
        if (next >= cards_.size()) break;  // more items than cards: the rest are not shown
        const Item* item = items_.back();
        items_.pop_back();
        counts_.pop_back();
        putFace(next, item);
        rt::MovieClip* card = cards_[next];
        // Gives 300 to 599 ms, so the other cards turn after the chosen one and not all together.
        const std::int64_t delay = kTurnMinMs + std::int64_t(random_() % kTurnSpreadMs);
        if (loop()) life().setTimeout(*loop(), delay, [card] { card->gotoAndPlay(kFan); });
        else card->gotoAndPlay(kFan);
        ++next;
    }
    // The 2 s run from here, not from the last turn, which leaves a card turned at 599 ms about
    // 1.4 s on view.
    closeLater();
}

void GreatWaterWayCardScreen::closeLater() {
    if (!tweens()) return close();
    life().delayedCall(*tweens(), "GreatWaterWayCardScreen.close", kCloseSec, [this] {
        close();
        closedSignal->dispatch();
    });
}

}  // namespace game
