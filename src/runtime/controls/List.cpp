/*
 * Shows a collection through a small set of reused row renderers. A change in the data marks the
 * rows dirty and invalidates the list; layoutContent then asks the layout which indexes are in
 * view, moves the other renderers to a pool and fills the new rows from it. Selection is held as
 * an index, and rendererChanged turns a row's own toggle into a change of that index. While the
 * list itself sets the rows' selected state, syncing_ keeps those signals from coming back as user
 * input.
 */
#include "runtime/controls/List.h"

#include <algorithm>
#include <cmath>

#include "runtime/controls/TiledRowsLayout.h"

namespace rt {

List::List() {
    auto v = std::make_shared<VerticalLayout>();
    v->horizontalAlign = HorizontalAlign::Justify;
    layout_ = std::move(v);
    // From here on data_ is not null, since setDataProvider puts an empty collection in place of a
    // null one.
    setDataProvider(std::make_shared<ListCollection>());
    factory_ = [] { return std::make_shared<DefaultListItemRenderer>(); };
}

List::~List() = default;

void List::setDataProvider(std::shared_ptr<ListCollection> data) {
    if (!data) data = std::make_shared<ListCollection>();
    // The old collection's handlers go first, so its later changes no longer reach this list.
    dataConns_.clear();
    data_ = std::move(data);
    auto changed = [this] {
        // The rows' taps were for the items they showed: they end now, not at the next
        // layout that draws the rows again.
        for (auto& [i, o] : active_) o.renderer->taps().clear();
        for (auto& o : pool_) o.renderer->taps().clear();
        dataDirty_ = true;
        if (selected_ >= data_->length()) setSelectedIndex(-1);
        invalidate();
    };
    dataConns_ += data_->onChange().add(changed);
    // Only a row in view needs refreshing; an item out of view is read again when a renderer is
    // given to it.
    dataConns_ += data_->onUpdateItem().add([this](int index) {
        auto it = active_.find(index);
        if (it != active_.end()) it->second.renderer->setData(data_->getItemAt(index), index);
    });
    changed();
    // An index that still fits the new collection is cleared too, as it belonged to the old items.
    if (selected_ != -1) setSelectedIndex(-1);
}

void List::setItemRendererFactory(RendererFactory f) {
    factory_ = std::move(f);
    dropRenderers();
    invalidate();
}

void List::setLayout(std::shared_ptr<ListLayout> layout) {
    layout_ = std::move(layout);
    typical_ = {-1, -1};
    invalidate();
}

// Pooled renderers may have no parent: the one made to measure the typical item is not added to
// the viewport until a row uses it.
void List::dropRenderers() {
    for (auto& [i, o] : active_)
        if (o.renderer->parent()) o.renderer->removeFromParent();
    for (auto& o : pool_)
        if (o.renderer->parent()) o.renderer->removeFromParent();
    active_.clear();
    pool_.clear();
    typical_ = {-1, -1};
    dataDirty_ = true;
}

List::Owned List::makeRenderer() {
    Owned o;
    o.renderer = factory_ ? factory_() : nullptr;
    if (!o.renderer) o.renderer = std::make_shared<DefaultListItemRenderer>();
    o.renderer->setOwner(this);
    // Captured raw because the handler is stored in the renderer's own signal; a shared pointer
    // there would keep the renderer alive through itself.
    DefaultListItemRenderer* raw = o.renderer.get();
    o.change = o.renderer->onChange().add([this, raw] { rendererChanged(raw); });
    return o;
}

void List::setSelectable(bool v) {
    selectable_ = v;
    if (!v) setSelectedIndex(-1);
}

void List::setSelectedIndex(int index) {
    // Out-of-range values mean no selection. Clearing is allowed even when the list is not
    // selectable, which setSelectable(false) relies on.
    if (index < -1 || index >= data_->length()) index = -1;
    if (!selectable_ && index != -1) return;
    if (index == selected_) return;
    selected_ = index;
    syncing_ = true;
    for (auto& [i, o] : active_) o.renderer->setSelected(i == selected_);
    syncing_ = false;
    change_.dispatch();
}

const std::any& List::selectedItem() const { return data_->getItemAt(selected_); }

// Runs when a row's selected state changes by something other than the list. The row has already
// toggled, so a change that is not allowed is undone on the row, and selected_ and the change
// signal stay untouched.
void List::rendererChanged(DefaultListItemRenderer* r) {
    if (syncing_) return;
    const int index = r->index();
    if (!selectable_) {
        syncing_ = true;
        r->setSelected(false);
        syncing_ = false;
        return;
    }
    if (r->isSelected()) {
        setSelectedIndex(index);
    } else if (index == selected_) {
        if (requiresSelection_) {
            syncing_ = true;
            r->setSelected(true);
            syncing_ = false;
        } else {
            setSelectedIndex(-1);
        }
    }
}

DefaultListItemRenderer* List::rendererForIndex(int index) const {
    auto it = active_.find(index);
    return it == active_.end() ? nullptr : it->second.renderer.get();
}

// Measures item 0 once and keeps the size until the factory or layout is replaced; a negative x
// means not measured. With no items the renderer is measured with an empty value. It then waits in
// the pool for a row to use it.
Point List::typicalItemSize() {
    if (typical_.x >= 0) return typical_;
    Owned o = makeRenderer();
    o.renderer->setData(data_->getItemAt(0), 0);
    o.renderer->validate();
    typical_ = {o.renderer->actualWidth(), o.renderer->actualHeight()};
    pool_.push_back(std::move(o));
    return typical_;
}

Point List::viewSize() {
    return {explicitWidth() ? *explicitWidth() : -1.f, explicitHeight() ? *explicitHeight() : -1.f};
}

Point List::measureContent(float viewW, float viewH) {
    if (!layout_) return {0, 0};
    const Point item = typicalItemSize();
    // Rows one after another that snap to pages page a row at a time: the view may be wider
    // than a row (a layout's sample rows widen it), and a page is still one row.
    if (auto* linear = dynamic_cast<const LinearLayout*>(layout_.get()); linear && snapToPages()) {
        // With rows 80 high and a gap of 10 the page is 90, so each page starts at a row.
        if (linear->isVertical()) setPageSize(0, item.y + linear->gap);
        else setPageSize(item.x + linear->gap, 0);
    }
    return layout_->contentSize(data_->length(), item, {viewW, viewH});
}

void List::layoutContent() {
    if (!layout_) return;
    const int count = data_->length();
    const Point item = typicalItemSize();
    Point view = viewSize();
    if (view.x < 0) view.x = contentWidth();
    if (view.y < 0) view.y = contentHeight();
    const Point scroll{horizontalScrollPosition(), verticalScrollPosition()};
    auto [first, end] = layout_->visibleRange(count, item, view, scroll);

    // Rows that left the view are retired before new ones are filled, so one pass can reuse them.
    // If rows 0 to 4 were shown and 1 to 5 are now, the renderer of row 0 goes to the pool and
    // comes back as row 5.
    for (auto it = active_.begin(); it != active_.end();) {
        if (it->first < first || it->first >= end) {
            // Kept as a hidden child: a touch on it (a drag that scrolled it away) still
            // reaches the list.
            it->second.renderer->setVisible(false);
            pool_.push_back(std::move(it->second));
            it = active_.erase(it);
        } else {
            ++it;
        }
    }
    const Rectangle visible{scroll.x, scroll.y, view.x, view.y};
    const bool hide = layout_->hidesOutsideView();
    for (int i = first; i < end; ++i) {
        auto it = active_.find(i);
        bool fresh = false;
        if (it == active_.end()) {
            Owned o;
            if (!pool_.empty()) {
                o = std::move(pool_.back());
                pool_.pop_back();
            } else {
                o = makeRenderer();
            }
            it = active_.emplace(i, std::move(o)).first;
            if (it->second.renderer->parent() != viewport_.get()) viewport_->addChild(it->second.renderer);
            fresh = true;
        }
        auto& r = *it->second.renderer;
        // Rows that stay in view with unchanged data are not given their item again, so their taps
        // survive scrolling.
        if (fresh || dataDirty_ || r.index() != i) r.setData(data_->getItemAt(i), i);
        syncing_ = true;
        r.setSelected(i == selected_);
        syncing_ = false;
        const Rectangle rect = layout_->itemRect(i, count, item, view);
        r.setPosition(rect.x, rect.y);
        // A renderer with no explicit size yet compares unequal to any number, so it is sized here
        // the first time.
        if (r.explicitWidth() != rect.width || r.explicitHeight() != rect.height) r.setSize(rect.width, rect.height);
        if (hide) {
            const Rectangle in = visible.intersection(rect);
            // An item with half a unit or less inside the view counts as outside.
            r.setVisible(in.width > 0.5f && in.height > 0.5f);
        } else {
            r.setVisible(true);
        }
    }
    // Cleared only after the loop, since every row in view has to see it.
    dataDirty_ = false;
}

void List::scrollToDisplayIndex(int index, double seconds) {
    // Brings the sizes and scroll limits read below up to date.
    validate();
    if (!layout_ || index < 0 || index >= data_->length()) return;
    const Point item = typicalItemSize();
    Point view{actualWidth(), actualHeight()};
    const Rectangle rect = layout_->itemRect(index, data_->length(), item, view);
    float h = 0, v = 0;
    switch (layout_->paging()) {
        // Rounds down to the start of the item's page: an item at x 850 in a view 400 wide gives
        // floor(2.125) * 400 = 800.
        case Paging::Horizontal: h = view.x > 0 ? std::floor(rect.x / view.x) * view.x : 0; break;
        case Paging::Vertical: v = view.y > 0 ? std::floor(rect.y / view.y) * view.y : 0; break;
        case Paging::None:
            // An axis with nothing to scroll stays at 0. Taking off the padding makes the first
            // item of a start-aligned list scroll to 0.
            h = maxHorizontalScrollPosition() > 0 ? rect.x - layout_->paddingLeft : 0;
            v = maxVerticalScrollPosition() > 0 ? rect.y - layout_->paddingTop : 0;
            break;
    }
    scrollToPosition(h, v, seconds);
}

}  // namespace rt
