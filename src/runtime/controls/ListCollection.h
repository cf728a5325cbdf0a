#pragma once
#include <any>
#include <vector>

#include "runtime/signal/Signal.h"

namespace rt {

// The items a list shows, of any type. Every change is signalled so the list can show it.
class ListCollection {
public:
    ListCollection() = default;
    explicit ListCollection(std::vector<std::any> items) : items_(std::move(items)) {}

    int length() const { return int(items_.size()); }
    // Empty when the index is out of range.
    const std::any& getItemAt(int index) const;
    void setItemAt(int index, std::any item);
    void addItem(std::any item);
    void addItemAt(int index, std::any item);
    void removeItemAt(int index);
    void removeAll();
    void setItems(std::vector<std::any> items);
    const std::vector<std::any>& items() const { return items_; }
    // Tells the list that an item changed in place.
    void updateItemAt(int index);

    Signal<>& onChange() { return change_; }
    Signal<int>& onUpdateItem() { return update_; }

private:
    std::vector<std::any> items_;
    Signal<> change_;
    Signal<int> update_;
};

}  // namespace rt
