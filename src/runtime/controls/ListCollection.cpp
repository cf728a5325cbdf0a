/*
 * Edits change the vector first and signal afterwards, so handlers see the new items: a replaced
 * item sends its index, while additions, removals and a new set send the general change.
 */
#include "runtime/controls/ListCollection.h"

namespace rt {

const std::any& ListCollection::getItemAt(int index) const {
    // Lets an out-of-range index, such as -1 for no selection, still return a valid reference.
    static const std::any none;
    if (index < 0 || index >= length()) return none;
    return items_[std::size_t(index)];
}

void ListCollection::setItemAt(int index, std::any item) {
    if (index < 0 || index >= length()) return;
    items_[std::size_t(index)] = std::move(item);
    update_.dispatch(index);
}

void ListCollection::addItem(std::any item) {
    items_.push_back(std::move(item));
    change_.dispatch();
}

void ListCollection::addItemAt(int index, std::any item) {
    // An index equal to the length is allowed and appends.
    if (index < 0 || index > length()) return;
    items_.insert(items_.begin() + index, std::move(item));
    change_.dispatch();
}

void ListCollection::removeItemAt(int index) {
    if (index < 0 || index >= length()) return;
    items_.erase(items_.begin() + index);
    change_.dispatch();
}

void ListCollection::removeAll() {
    if (items_.empty()) return;
    items_.clear();
    change_.dispatch();
}

void ListCollection::setItems(std::vector<std::any> items) {
    items_ = std::move(items);
    change_.dispatch();
}

void ListCollection::updateItemAt(int index) {
    if (index >= 0 && index < length()) update_.dispatch(index);
}

}  // namespace rt
