#pragma once
#include "game/data/LinkNode.hpp"

#include <any>
#include <cstddef>
#include <memory>

namespace game {

// A doubly linked list: head first, tail last. Used as an order of use (head: least recently used).
class LinkedList {
public:
    LinkedList() = default;
    ~LinkedList();
    LinkedList(const LinkedList&) = delete;
    LinkedList& operator=(const LinkedList&) = delete;

    // Appends a new node holding the data at the tail.
    std::shared_ptr<LinkNode> addLast(std::any data);
    // Unlinks a node of this list; a node of another list, or one already removed, is left alone.
    void remove(const std::shared_ptr<LinkNode>& node);
    // Removes and returns the head; null when the list is empty.
    std::shared_ptr<LinkNode> removeFirst();

    LinkNode* head() const { return head_.get(); }
    LinkNode* tail() const { return tail_; }
    std::size_t length() const { return length_; }

private:
    std::shared_ptr<LinkNode> head_;
    LinkNode* tail_ = nullptr;
    std::size_t length_ = 0;
};

} // namespace game
