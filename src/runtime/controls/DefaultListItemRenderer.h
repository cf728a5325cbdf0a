#pragma once
#include <any>
#include <functional>

#include "runtime/controls/Button.h"
#include "runtime/signal/Connection.h"

namespace rt {

class List;

// One row (or tile) of a list: a toggle button showing one item. The list hands it an
// item and its index; the label and icon come from the item through the functions set.
// Without a label function an item that is a text shows that text.
class DefaultListItemRenderer : public Button {
public:
    using LabelFunction = std::function<std::string(const std::any&)>;
    using IconFunction = std::function<DisplayObjectPtr(const std::any&)>;

    DefaultListItemRenderer();

    const std::any& data() const { return data_; }
    int index() const { return index_; }
    List* owner() const { return owner_; }
    void setOwner(List* list) { owner_ = list; }
    // Shows `item` as item `index`; the taps of what it showed before end here.
    void setData(const std::any& item, int index);
    // The connections of what the row shows now (the taps of buttons drawn into it): the
    // row owns them, so they end when it shows an item again and when it goes with its list.
    ConnectionBag& taps() { return taps_; }

    void setLabelFunction(LabelFunction f) { labelFn_ = std::move(f); }
    const LabelFunction& labelFunction() const { return labelFn_; }
    void setIconFunction(IconFunction f) { iconFn_ = std::move(f); }
    const IconFunction& iconFunction() const { return iconFn_; }

protected:
    // Takes the label and icon from the data.
    virtual void commitData();
    // The icon for an item (the icon function's, or none).
    virtual DisplayObjectPtr itemToIcon(const std::any& item);

private:
    std::any data_;
    int index_ = -1;
    List* owner_ = nullptr;
    ConnectionBag taps_;
    LabelFunction labelFn_;
    IconFunction iconFn_;
};

}  // namespace rt
