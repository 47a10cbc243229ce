#pragma once
#include <any>
#include <memory>

namespace game {

class LinkedList;

// One node of a LinkedList. The list owns its nodes; `owner` is the list that holds the node, or
// null once it has been removed.
class LinkNode {
public:
    explicit LinkNode(std::any data) : data(std::move(data)) {}
    LinkNode(const LinkNode&) = delete;
    LinkNode& operator=(const LinkNode&) = delete;

    LinkNode* prev() const { return prev_; }
    LinkNode* next() const { return next_.get(); }
    const LinkedList* owner() const { return owner_; }

    std::any data;

private:
    friend class LinkedList;
    LinkNode* prev_ = nullptr;
    std::shared_ptr<LinkNode> next_;
    LinkedList* owner_ = nullptr;
};

} // namespace game
