#pragma once
#include <memory>
#include <vector>

#include "runtime/controls/Button.h"

namespace rt {

// At most one selected button among its items. Selecting an item deselects the others;
// with selection required (the default) a tap cannot deselect the selected item.
// Code may still set the index to -1 (nothing selected).
class ToggleGroup {
public:
    ToggleGroup() = default;
    ~ToggleGroup();
    ToggleGroup(const ToggleGroup&) = delete;
    ToggleGroup& operator=(const ToggleGroup&) = delete;

    // The first item added to a group that requires a selection becomes selected.
    void addItem(const std::shared_ptr<Button>& item);
    void removeItem(Button* item);
    void removeAllItems();
    int numItems() const { return int(items_.size()); }
    Button* getItemAt(int i) const;

    int selectedIndex() const { return selected_; }
    // Out-of-range indexes other than -1 are ignored.
    void setSelectedIndex(int index);
    Button* selectedItem() const { return getItemAt(selected_); }

    bool isSelectionRequired() const { return required_; }
    void setSelectionRequired(bool v) { required_ = v; }

    Signal<>& onChange() { return change_; }

private:
    struct Item {
        std::weak_ptr<Button> button;
        Button* raw;
        Connection conn;
    };
    void itemChanged(Button* b);
    void apply();

    std::vector<Item> items_;
    int selected_ = -1;
    bool required_ = true;
    bool applying_ = false;
    Signal<> change_;
};

}  // namespace rt
