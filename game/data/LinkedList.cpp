#include "game/data/LinkedList.hpp"

namespace game {

LinkedList::~LinkedList() {
    // Unlink one by one, so a long list is not freed by deep recursion.
    while (head_) removeFirst();
}

std::shared_ptr<LinkNode> LinkedList::addLast(std::any data) {
    auto node = std::make_shared<LinkNode>(std::move(data));
    node->owner_ = this;
    node->prev_ = tail_;
    if (tail_)
        tail_->next_ = node;
    else
        head_ = node;
    tail_ = node.get();
    ++length_;
    return node;
}

void LinkedList::remove(const std::shared_ptr<LinkNode>& node) {
    if (!node || node->owner_ != this) return;
    std::shared_ptr<LinkNode> keep = node; // the link that holds it goes below
    LinkNode* before = node->prev_;
    std::shared_ptr<LinkNode> after = std::move(node->next_);
    if (after) after->prev_ = before;
    if (before)
        before->next_ = after;
    else
        head_ = after;
    if (tail_ == node.get()) tail_ = before;
    node->prev_ = nullptr;
    node->next_.reset();
    node->owner_ = nullptr;
    --length_;
}

std::shared_ptr<LinkNode> LinkedList::removeFirst() {
    std::shared_ptr<LinkNode> first = head_;
    remove(first);
    return first;
}

} // namespace game
