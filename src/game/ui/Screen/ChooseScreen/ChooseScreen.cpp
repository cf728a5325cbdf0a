/*
 * Wraps owned records as PickerRow items in one collection and lets the list draw them with the
 * builder chosen by renderer_. The three collection setters go through show(), which stores
 * builder, title and user before it replaces the items. drawRow() then ties a row's buttons to one
 * of the two signals, comparing the row's position with pos to tell the served slot from the
 * others, so pos has to be set before a setter is called. updata() later rewrites the same
 * collection in place from the player's store.
 */
#include "game/ui/Screen/ChooseScreen/ChooseScreen.h"

#include <any>
#include <utility>

#include "game/components/FendraButton.h"
#include "game/components/FendraList.h"
#include "game/components/KiroSprite.h"
#include "game/model/game/EquipmentFightInfo.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/model/game/TreasureFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "runtime/controls/DefaultListItemRenderer.h"
#include "runtime/controls/ListCollection.h"
#include "runtime/display/TextField.h"

namespace game {

namespace {
constexpr double kScrollSec = 0.3;

// The pointer form of any_cast gives null for an item of another type instead of throwing. The
// result points into the item, so it is good until that item is replaced or removed.
const PickerRow* rowOf(const std::any& data) { return std::any_cast<PickerRow>(&data); }
}  // namespace

ChooseScreen::ChooseScreen() : BaseScreen(NAME, kAssetGroup), data_(std::make_shared<rt::ListCollection>()) {
    ifOncePreviousScreen = true;
    changePosSignal = creatSignal<std::int32_t, std::int32_t>();
    pressBtnSignal = creatSignal<const PickerRow&, const std::string&>();
}

void ChooseScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_ChooseScreen", LAYOUT_ALLTOP);
    list_ = find<FendraList>("list");
    if (auto* back = find<FendraButton>("Btn_fanhui")) setCloseBtn(*back);
    if (list_) {
        // The rows' buttons take their own taps.
        list_->drawRowsWith([this](const std::any& data, const std::string&, rt::ConnectionBag& taps) -> rt::DisplayObjectPtr {
            const auto* row = rowOf(data);
            return row ? drawRow(*row, taps) : nullptr;
        });
        // The row drawer is set before the data arrives, so the first rows already go through it.
        list_->setDataProvider(data_);
    }
    // A setter may have run before the layout existed, when show() could do no more than keep the
    // title.
    if (auto* t = find<rt::TextField>("title")) t->setText(title_);
}

// Works before and after initialize(): the collection exists from construction, while the list and
// the title field are touched only when present.
void ChooseScreen::show(std::vector<PickerRow> rows, Renderer renderer, const char* title) {
    renderer_ = renderer;
    title_ = title;
    user_ = userData;
    std::vector<std::any> items;
    items.reserve(rows.size());
    for (auto& r : rows) items.emplace_back(std::move(r));
    data_->setItems(std::move(items));
    if (list_) {
        list_->resetItemRendererFactory();  // rows of another builder
        list_->setScrollPosition(0, 0);
    }
    if (auto* t = layout() ? layout()->optionalChild<rt::TextField>("title") : nullptr) t->setText(title_);
}

void ChooseScreen::setHeroCollection(const HeroList& list, Renderer renderer) {
    std::vector<PickerRow> rows;
    for (const auto& h : list) rows.push_back(PickerRow{h, nullptr, nullptr});
    show(std::move(rows), renderer, kHeroTitle);
}

void ChooseScreen::setEquipCollection(const EquipList& list, Renderer renderer) {
    std::vector<PickerRow> rows;
    for (const auto& e : list) {
        PickerRow row{nullptr, e, nullptr};
        // The other pieces keep their order: with pos 7, slots 3, 7, 9 become 7, 3, 9.
        if (row.pos() == pos)
            rows.insert(rows.begin(), std::move(row));
        else
            rows.push_back(std::move(row));
    }
    show(std::move(rows), renderer, kEquipTitle);
}

void ChooseScreen::setTreasureCollection(const TreasureList& list, Renderer renderer) {
    std::vector<PickerRow> rows;
    for (const auto& t : list) rows.push_back(PickerRow{nullptr, nullptr, t});
    show(std::move(rows), renderer, kTreasureTitle);
}

void ChooseScreen::listScroll() {
    if (!list_) return;
    for (int i = 0; i < data_->length(); ++i) {
        const auto* r = rowOf(data_->getItemAt(i));
        // Hero rows are passed over even when their position equals pos. The first match ends the
        // search, and without one the list stays where it is.
        if (r && !r->hero && r->pos() == pos) return list_->scrollToDisplayIndex(i, kScrollSec);
    }
}

void ChooseScreen::updata(const UserData& user) {
    // The index moves on only when a row stays. After a removal the next row slides into i: if row
    // 1 of 0, 1, 2 goes, the former row 2 is looked at next, again with i at 1.
    for (int i = 0; i < data_->length();) {
        const auto* r = rowOf(data_->getItemAt(i));
        if (!r || r->hero) {
            ++i;
            continue;
        }
        // Both lookups are finished while r still points at a living item; the removal or
        // replacement below ends its life.
        PickerRow fresh;
        if (r->equip) fresh.equip = user.getEquipmentInfoByPos(r->pos());
        if (r->treasure) fresh.treasure = user.getTreasureFromPos(r->pos());
        if (!fresh.equip && !fresh.treasure) {
            data_->removeItemAt(i);
            continue;
        }
        data_->setItemAt(i, std::move(fresh));
        ++i;
    }
}

std::string ChooseScreen::rowSymbol(int index) const {
    const auto* r = index >= 0 && index < data_->length() ? rowOf(data_->getItemAt(index)) : nullptr;
    return r ? symbolFor(*r) : std::string();
}

std::string ChooseScreen::symbolFor(const PickerRow& r) const {
    // drawRow() repeats this test to choose which buttons to wire, so the two have to stay in
    // step: a button name missing from the symbol is skipped there without a message.
    const bool served = r.pos() == pos;
    switch (renderer_) {
        case Renderer::Hero: return "spr_listHeroIcon";
        case Renderer::HeroAdvanced: return "spr_listHeroAdvancedIcon";
        case Renderer::Equip: return served ? "spr_equipIcon" : "spr_listEquipIcon";
        case Renderer::EquipAdvanced: return "spr_listEquipAdvancedIcon";
        case Renderer::Treasure: return served ? "spr_treasureIcon" : "spr_listTreasureIcon";
    }
    return {};
}

rt::DisplayObjectPtr ChooseScreen::drawRow(const PickerRow& row, rt::ConnectionBag& taps) {
    auto spr = layoutSprite(kLayout, symbolFor(row));
    // Copied out so that the choice handler does not refer to the row, which belongs to the
    // collection.
    const std::int32_t at = row.pos();
    auto link = [&](const char* button, std::function<void()> fn) {
        if (auto* b = spr->getButton<FendraButton>(button)) taps.add(b->onTriggered().add(std::move(fn)));
    };
    // The chosen position is fixed when the row is drawn, but pos is read through this at the tap.
    auto choice = [this, at] { changePosSignal->dispatch(pos, at); };
    switch (renderer_) {
        case Renderer::Hero: {
            PickerRows::drawHero(*spr, row.hero, true, false);
            // A hero already in the line-up shows the mark instead: the button is disabled and
            // gets no handler.
            const bool lineUp = at < UserData::kLineupSlots;
            if (auto* b = spr->getButton<FendraButton>("Btn_sz")) b->setEnabled(!lineUp);
            if (auto* mark = spr->getImage("sz_img")) mark->setVisible(lineUp);
            if (!lineUp) link("Btn_sz", choice);
            break;
        }
        case Renderer::HeroAdvanced:
            PickerRows::drawHero(*spr, row.hero, false, false);
            link("Btn_xz", choice);
            break;
        case Renderer::Equip:
        case Renderer::EquipAdvanced: {
            // The advanced builder offers the plain choice even for the piece at pos.
            const bool served = renderer_ == Renderer::Equip && at == pos;
            PickerRows::drawEquip(*spr, row.equip, "equipname", true, user_);
            if (served) {
                // The handlers hold a copy of the row, whose shared pointers keep the record alive
                // even if updata() drops the item.
                link("Btn_jl", [this, row] { pressBtnSignal->dispatch(row, "Btn_jl"); });
                link("Btn_qh", [this, row] { pressBtnSignal->dispatch(row, "Btn_qh"); });
            } else {
                link("Btn_xz", choice);
            }
            break;
        }
        case Renderer::Treasure:
            PickerRows::drawTreasure(*spr, row.treasure, "treasurename", user_);
            if (at == pos)
                link("Btn_jl", [this, row] { pressBtnSignal->dispatch(row, "Btn_jl"); });
            else
                link("Btn_xz", choice);
            break;
    }
    return spr;
}

std::string ChooseScreen::title() const {
    const auto* t = layout() ? layout()->optionalChild<rt::TextField>("title") : nullptr;
    return t ? t->text() : title_;
}

std::vector<std::int32_t> ChooseScreen::positions() const { return PickerRows::positions(*data_); }

KiroSprite* ChooseScreen::rowView(int index) const { return PickerRows::rowAt(list_, index); }

}  // namespace game
