/*
 * Gathers items into a list collection and draws one row for each, adding repeats to the row
 * already there. setCollection edits the collection whether or not the layout exists yet;
 * initialize binds that same collection to the list, whose row callback hands each entry to
 * drawRow. Closing empties the collection, so the next batch starts from nothing.
 */
#include "game/ui/PopScreen/DropItemScreen.h"

#include <any>
#include <string>

#include "game/command/audio/PlayEffectSoundSignal.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/FendraList.h"
#include "game/components/KiroSprite.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/IntegrateManager.h"
#include "game/manager/ShowTipManager.h"
#include "game/manager/ViewServices.h"
#include "game/model/csvData/Item.h"
#include "game/ui/base/FirstLoadLayout.h"
#include "runtime/controls/Button.h"
#include "runtime/controls/ListCollection.h"
#include "runtime/display/TextField.h"
#include "runtime/tween/TweenManager.h"

namespace game {

namespace {
using RowPtr = std::shared_ptr<DropItemScreen::Row>;
}

// Created here rather than in initialize, because setCollection writes to it without checking that
// the layout has been built.
DropItemScreen::DropItemScreen() : data_(std::make_shared<rt::ListCollection>()) {}

void DropItemScreen::initialize() {
    BaseUI::initialize();
    KiroSprite& spr = buildLayout(FirstLoadLayout::kLibrary, "spr_DropItemScreen");
    rt::Rectangle b = spr.getBounds(this);
    setPivotX(b.width / 2);
    setPivotY(b.height / 2);
    ok_ = find<rt::Button>("btn_queding");
    onTap(ok_, [this] { close(); });
    list_ = find<FendraList>("list");
    if (list_) {
        // A tap on a row's icon inspects its item.
        list_->drawRowsWith(
            [this](const std::any& data, const std::string& symbol) -> rt::DisplayObjectPtr {
                const auto* row = std::any_cast<RowPtr>(&data);
                return row && *row ? drawRow(**row, symbol) : nullptr;
            },
            FendraList::RowTap::ButtonsAndRow);
        list_->setDataProvider(data_);
    }
}

std::shared_ptr<rt::DisplayObject> DropItemScreen::drawRow(Row& row, const std::string& symbol) {
    if (!row.item) return nullptr;
    auto spr = layoutSprite(FirstLoadLayout::kLibrary, symbol);
    if (auto* icon = spr->getImageLoader("icon")) {
        icon->addChild(IntegrateManager::getIcon(row.item));
        ShowTipManager::setItem(*icon, row.item);
    }
    IntegrateManager::GetClassQualItemName(std::string(row.item->Name()) + "x" + std::to_string(row.count), 0,
                                           row.item->Qual(), spr->getTextField("label"));
    // The flag lives in the shared Row, not in the sprite, so drawing the same row again after a
    // count change builds a new sprite without repeating the fade.
    if (!row.drawn) {
        row.drawn = true;
        if (auto* t = tweens()) {
            spr->setAlpha(0);
            t->to(*spr, kRowFadeSec, {{rt::Prop::Alpha, 1}});
        }
    }
    return spr;
}

void DropItemScreen::addedToStage() {
    BaseUI::addedToStage();
    if (services())
        if (auto* s = services()->effectSignal()) s->dispatch("getItem");
    setAlpha(0);
    // Without a tween manager nothing would raise the alpha from 0, so it is set to 1 at once.
    if (tweens()) tweens()->to(*this, 0.5, {{rt::Prop::Alpha, 1}});
    else setAlpha(1);
}

std::vector<DropItemScreen::Row> DropItemScreen::rows() const {
    std::vector<Row> out;
    for (const auto& a : data_->items())
        if (const auto* r = std::any_cast<RowPtr>(&a)) out.push_back(**r);
    return out;
}

// Adding 2 of an item and then 3 more leaves one row with count 5; only a new row scrolls the
// list. Refusing null here is what lets the loop read row->item unchecked.
void DropItemScreen::setCollection(const Item* item, std::int32_t count) {
    if (!item) return;
    for (int i = 0; i < data_->length(); ++i) {
        const auto& row = std::any_cast<const RowPtr&>(data_->getItemAt(i));
        if (row->item->ItemID() == item->ItemID()) {
            row->count += count;
            data_->updateItemAt(i);
            return;
        }
    }
    data_->addItem(std::make_shared<Row>(Row{item, count, false}));
    if (list_) list_->scrollToDisplayIndex(data_->length() - 1, kScrollSec);
}

void DropItemScreen::close() {
    // Holds a reference so that the members used after BaseUI::close() are still alive.
    auto keep = self();
    BaseUI::close();  // kept for the next drop
    data_->removeAll();
    if (tweens()) tweens()->resume(kResumeDelay);
}

}  // namespace game
