/*
 * Keeps a page list and an icon strip on the same hero by giving both one collection. The strip's
 * selection is the leading state: a change there scrolls the pages and tells the listener, and a
 * page the player scrolled to is turned into a strip selection. Call bind before fill, since fill
 * works on the lists that bind stored.
 */
#include "game/ui/Screen/HerosScreen/HeroPages.h"

#include <any>

#include "game/components/FendraList.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/ui/Screen/ChooseScreen/PickerRows.h"
#include "runtime/controls/ListCollection.h"

namespace game {

namespace {
// The pointer form of any_cast gives null for another type instead of throwing. The result points
// into `data` and is good only while that value lives.
const HeroPages::HeroPtr* heroOf(const std::any& data) { return std::any_cast<HeroPages::HeroPtr>(&data); }
}  // namespace

HeroPages::HeroPages() : data_(std::make_shared<rt::ListCollection>()) {}

void HeroPages::bind(FendraList* pages, FendraList* strip, DrawPage page, Draw entry,
                     std::function<void(const HeroPtr&)> selected, rt::ConnectionBag& listeners) {
    pages_ = pages;
    strip_ = strip;
    selected_ = std::move(selected);
    if (pages_) {
        // The slots and the card take their own taps.
        pages_->drawRowsWith([page = std::move(page)](const std::any& data, const std::string&,
                                                      rt::ConnectionBag& taps) -> rt::DisplayObjectPtr {
            const auto* hero = heroOf(data);
            return hero && *hero ? page(*hero, taps) : nullptr;
        });
        pages_->setDataProvider(data_);
        // The handler captures this object, so `listeners` must not outlive it.
        listeners += pages_->onScroll().add([this] { pagesScrolled(); });
    }
    if (strip_) {
        strip_->drawRowsWith(
            [entry = std::move(entry)](const std::any& data, const std::string&) -> rt::DisplayObjectPtr {
                const auto* hero = heroOf(data);
                return hero && *hero ? entry(*hero) : nullptr;
            },
            FendraList::RowTap::Row);
        strip_->setRequiresSelection(true);
        strip_->setDataProvider(data_);
        listeners += strip_->onChange().add([this] { stripChanged(); });
    }
}

void HeroPages::fill(std::vector<HeroPtr> heroes, int index) {
    data_->setItems(std::vector<std::any>(heroes.begin(), heroes.end()));
    // Resetting the factories has the rows built anew, so a hero whose values changed is redrawn
    // even at the same index.
    if (pages_) pages_->resetItemRendererFactory();
    if (strip_) strip_->resetItemRendererFactory();
    if (!strip_) return;
    // With four heroes index 3 is kept and 6 becomes 0; an empty collection selects -1.
    strip_->setSelectedIndex(data_->length() ? (index >= 0 && index < data_->length() ? index : 0) : -1);
    // Called directly so the pages and the listener catch up even if the index is the same as
    // before.
    stripChanged();
}

// An index out of range is ignored, leaving the selection as it was.
void HeroPages::select(int index, bool scrollStrip) {
    if (!strip_ || index < 0 || index >= data_->length()) return;
    strip_->setSelectedIndex(index);
    if (scrollStrip) strip_->scrollToDisplayIndex(index, kScrollSec);
}

bool HeroPages::selectWhere(const std::function<bool(const HeroFightInfo&)>& is) {
    for (int i = 0; i < data_->length(); ++i) {
        const auto* hero = heroOf(data_->getItemAt(i));
        if (hero && *hero && is(**hero)) {
            select(i);
            return true;
        }
    }
    return false;
}

// Stops at an empty collection or no selection, so the listener is not called for them.
void HeroPages::stripChanged() {
    const int index = selectedIndex();
    if (data_->length() == 0 || index < 0) return;
    if (pages_) pages_->scrollToPageIndex(index, 0, kScrollSec);
    if (selected_) selected_(selected());
}

// Waits until the scroll has settled, so pages passed on the way are not selected. The comparison
// with the strip's index ends the circle: a scroll started by the strip arrives at the page
// already selected.
void HeroPages::pagesScrolled() {
    if (!pages_ || !strip_ || data_->length() == 0 || pages_->isScrolling()) return;
    const int page = pages_->horizontalPageIndex();
    if (page < 0 || page >= data_->length() || page == strip_->selectedIndex()) return;
    select(page, true);
}

// Null without a strip, without a selection or when the index no longer fits the collection.
HeroPages::HeroPtr HeroPages::selected() const {
    const int i = selectedIndex();
    const auto* hero = i >= 0 && i < data_->length() ? heroOf(data_->getItemAt(i)) : nullptr;
    return hero ? *hero : nullptr;
}

int HeroPages::selectedIndex() const { return strip_ ? strip_->selectedIndex() : -1; }
int HeroPages::length() const { return data_->length(); }
KiroSprite* HeroPages::page(int index) const { return PickerRows::rowAt(pages_, index); }

}  // namespace game
