#pragma once
#include "engine/core/EventDispatcher.hpp"
#include "engine/kit/ListItem.hpp"

#include <cstddef>
#include <vector>

namespace engine {

// The records a list shows, in order. Every change is announced on the collection: first its own
// event (the index as a size_t payload, none for updateAll and reset), then CHANGE. An index out
// of range is reported and the change is not made.
class ListCollection : public EventDispatcher {
public:
    static constexpr const char* ADD_ITEM = "addItem";
    static constexpr const char* REMOVE_ITEM = "removeItem";
    static constexpr const char* REPLACE_ITEM = "replaceItem";
    static constexpr const char* UPDATE_ITEM = "updateItem";
    static constexpr const char* UPDATE_ALL = "updateAll";
    static constexpr const char* RESET = "reset";

    ListCollection() = default;
    explicit ListCollection(std::vector<ListItem> items) : items_(std::move(items)) {}

    size_t length() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    // An empty item when out of range.
    ListItem itemAt(size_t index) const;
    // -1 when absent.
    int indexOf(const ListItem& item) const;
    const std::vector<ListItem>& items() const { return items_; }

    void push(ListItem item);
    void unshift(ListItem item); // at the front
    void addItemAt(ListItem item, size_t index);
    // The removed item, or an empty one when out of range.
    ListItem removeItemAt(size_t index);
    bool removeItem(const ListItem& item);
    void removeAll();
    void setItemAt(ListItem item, size_t index);
    // The record at the index (or every record) changed inside: its rows show it again.
    void updateItemAt(size_t index);
    void updateAll();
    // Replaces all records.
    void setItems(std::vector<ListItem> items);

private:
    void announce(const char* type, bool withIndex, size_t index);

    std::vector<ListItem> items_;
};

} // namespace engine
