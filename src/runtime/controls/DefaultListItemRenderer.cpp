/*
 * Turns a list item into a toggle button's label and icon each time the list hands the row new
 * data.
 */
#include "runtime/controls/DefaultListItemRenderer.h"

#include <string>

namespace rt {

DefaultListItemRenderer::DefaultListItemRenderer() { setToggle(true); }

void DefaultListItemRenderer::setData(const std::any& item, int index) {
    // Cleared before commitData(), whose label and icon functions may add connections for the new
    // item.
    taps_.clear();
    data_ = item;
    index_ = index;
    commitData();
    invalidate();
}

DisplayObjectPtr DefaultListItemRenderer::itemToIcon(const std::any& item) {
    return iconFn_ ? iconFn_(item) : nullptr;
}

void DefaultListItemRenderer::commitData() {
    if (labelFn_) {
        setLabel(labelFn_(data_));
    } else if (auto* s = std::any_cast<std::string>(&data_)) {
        setLabel(*s);
    }
    if (iconFn_) setDefaultIcon(itemToIcon(data_));
}

}  // namespace rt
