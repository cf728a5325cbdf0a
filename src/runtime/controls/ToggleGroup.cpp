/*
 * Keeps selected_ and the buttons' own states in step, in both directions. A button's change
 * signal reaches itemChanged(), which calls setSelectedIndex(); that writes the state to the live
 * buttons through apply() and then fires change_ if the index moved. applying_ is set while the
 * group itself changes buttons, so their signals are not taken for taps. Buttons are held weakly,
 * with the raw pointer serving to identify them.
 */
#include "runtime/controls/ToggleGroup.h"

namespace rt {

ToggleGroup::~ToggleGroup() = default;

void ToggleGroup::addItem(const std::shared_ptr<Button>& item) {
    if (!item) return;
    for (auto& i : items_)
        if (i.raw == item.get()) return;
    Button* raw = item.get();
    items_.push_back({item, raw, item->onChange().add([this, raw] { itemChanged(raw); })});
    if (selected_ < 0 && required_) {
        setSelectedIndex(int(items_.size()) - 1);
    } else if (item->isSelected()) {
        // The existing selection wins: a newcomer that arrives selected is deselected.
        if (selected_ >= 0) {
            applying_ = true;
            item->setSelected(false);
            applying_ = false;
        } else {
            setSelectedIndex(int(items_.size()) - 1);
        }
    }
}

void ToggleGroup::removeItem(Button* item) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].raw != item) continue;
        items_.erase(items_.begin() + std::ptrdiff_t(i));
        const int idx = int(i);
        if (selected_ == idx) {
            // Cleared first so that setSelectedIndex() sees a change even if the next button now
            // has the same index. Removing the last of three selects index 1.
            selected_ = -1;
            if (required_ && !items_.empty()) {
                setSelectedIndex(std::min(idx, int(items_.size()) - 1));
                return;
            }
            change_.dispatch();
        } else if (selected_ > idx) {
            // The same button stays selected and only its index shifts, so no signal is fired.
            --selected_;
        }
        return;
    }
}

void ToggleGroup::removeAllItems() {
    items_.clear();
    if (selected_ != -1) {
        selected_ = -1;
        change_.dispatch();
    }
}

Button* ToggleGroup::getItemAt(int i) const {
    if (i < 0 || i >= int(items_.size())) return nullptr;
    return items_[std::size_t(i)].button.expired() ? nullptr : items_[std::size_t(i)].raw;
}

void ToggleGroup::setSelectedIndex(int index) {
    if (index < -1 || index >= int(items_.size())) return;
    const bool changed = index != selected_;
    selected_ = index;
    // Runs even for an unchanged index, which brings buttons that drifted back in line.
    apply();
    if (changed) change_.dispatch();
}

void ToggleGroup::apply() {
    applying_ = true;
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (auto b = items_[i].button.lock()) b->setSelected(int(i) == selected_);
    applying_ = false;
}

void ToggleGroup::itemChanged(Button* b) {
    if (applying_) return;
    int index = -1;
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].raw == b) index = int(i);
    if (index < 0) return;
    if (b->isSelected()) {
        setSelectedIndex(index);
    } else if (index == selected_) {
        if (required_) {
            applying_ = true;
            b->setSelected(true);  // the selected item stays selected
            applying_ = false;
        } else {
            setSelectedIndex(-1);
        }
    }
}

}  // namespace rt
