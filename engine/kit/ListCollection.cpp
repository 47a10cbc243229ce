#include "engine/kit/ListCollection.hpp"
#include "engine/core/ErrorReport.hpp"
#include "engine/kit/KitEvent.hpp"

#include <algorithm>
#include <string>

namespace engine {
namespace {

bool inRange(size_t index, size_t size, const char* what) {
    if (index < size) return true;
    reportError("ListCollection", std::string(what) + ": index " + std::to_string(index) + " out of range (" +
                                      std::to_string(size) + ")");
    return false;
}

} // namespace

ListItem ListCollection::itemAt(size_t index) const {
    return index < items_.size() ? items_[index] : ListItem{};
}

int ListCollection::indexOf(const ListItem& item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void ListCollection::announce(const char* type, bool withIndex, size_t index) {
    if (withIndex) {
        dispatchEventWith(type, false, index);
    } else {
        dispatchEventWith(type);
    }
    dispatchEventWith(KitEvent::CHANGE);
}

void ListCollection::push(ListItem item) {
    addItemAt(std::move(item), items_.size());
}

void ListCollection::unshift(ListItem item) {
    addItemAt(std::move(item), 0);
}

void ListCollection::addItemAt(ListItem item, size_t index) {
    if (index > items_.size()) {
        inRange(index, items_.size() + 1, "addItemAt");
        return;
    }
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
    announce(ADD_ITEM, true, index);
}

ListItem ListCollection::removeItemAt(size_t index) {
    if (!inRange(index, items_.size(), "removeItemAt")) return {};
    ListItem removed = items_[index];
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    announce(REMOVE_ITEM, true, index);
    return removed;
}

bool ListCollection::removeItem(const ListItem& item) {
    int i = indexOf(item);
    if (i < 0) return false;
    removeItemAt(static_cast<size_t>(i));
    return true;
}

void ListCollection::removeAll() {
    if (items_.empty()) return;
    items_.clear();
    announce(RESET, false, 0);
}

void ListCollection::setItemAt(ListItem item, size_t index) {
    if (!inRange(index, items_.size(), "setItemAt")) return;
    items_[index] = std::move(item);
    announce(REPLACE_ITEM, true, index);
}

void ListCollection::updateItemAt(size_t index) {
    if (!inRange(index, items_.size(), "updateItemAt")) return;
    announce(UPDATE_ITEM, true, index);
}

void ListCollection::updateAll() {
    announce(UPDATE_ALL, false, 0);
}

void ListCollection::setItems(std::vector<ListItem> items) {
    items_ = std::move(items);
    announce(RESET, false, 0);
}

} // namespace engine
