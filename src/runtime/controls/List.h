#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "runtime/controls/DefaultListItemRenderer.h"
#include "runtime/controls/ListCollection.h"
#include "runtime/controls/ListLayout.h"
#include "runtime/controls/Scroller.h"

namespace rt {

// A scrolling list of items. Renderers exist only for the items in view: scrolling hands
// the renderers of items that left the view to the items that came in. All items have
// the size of the first (the typical item), measured once per renderer factory.
// Tapping a renderer selects its item (tapping it again clears the selection unless a
// selection is required). The list owns its renderers and with them their taps: a row's
// taps end when it shows an item again, when the data changes and when the list goes.
// A linear list that snaps to pages has a page of one row (its step along the layout).
class List : public Scroller {
public:
    using RendererFactory = std::function<std::shared_ptr<DefaultListItemRenderer>()>;

    List();
    ~List() override;

    ListCollection* dataProvider() const { return data_.get(); }
    const std::shared_ptr<ListCollection>& dataProviderPtr() const { return data_; }
    void setDataProvider(std::shared_ptr<ListCollection> data);

    // Replacing the factory drops every renderer; the next layout builds them anew.
    void setItemRendererFactory(RendererFactory f);
    ListLayout* layout() const { return layout_.get(); }
    void setLayout(std::shared_ptr<ListLayout> layout);

    bool isSelectable() const { return selectable_; }
    void setSelectable(bool v);
    bool requiresSelection() const { return requiresSelection_; }
    void setRequiresSelection(bool v) { requiresSelection_ = v; }
    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index);
    const std::any& selectedItem() const;
    Signal<>& onChange() { return change_; }

    // Scrolls so the item is in view (its page, when paging).
    void scrollToDisplayIndex(int index, double seconds = 0);

    // Renderers made so far (in view and waiting), and those showing items now.
    int numRenderers() const { return int(active_.size() + pool_.size()); }
    int numActiveRenderers() const { return int(active_.size()); }
    DefaultListItemRenderer* rendererForIndex(int index) const;
    Point typicalItemSize();

protected:
    Point measureContent(float viewW, float viewH) override;
    void layoutContent() override;

private:
    struct Owned {
        std::shared_ptr<DefaultListItemRenderer> renderer;
        Connection change;
    };
    Owned makeRenderer();
    void rendererChanged(DefaultListItemRenderer* r);
    void dropRenderers();
    Point viewSize();

    std::shared_ptr<ListCollection> data_;
    ConnectionBag dataConns_;
    RendererFactory factory_;
    std::shared_ptr<ListLayout> layout_;
    std::map<int, Owned> active_;
    std::vector<Owned> pool_;
    Point typical_{-1, -1};
    bool selectable_ = true, requiresSelection_ = false;
    int selected_ = -1;
    bool syncing_ = false;
    bool dataDirty_ = true;
    Signal<> change_;
};

}  // namespace rt
