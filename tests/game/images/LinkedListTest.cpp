/*
 * Checks the doubly linked `LinkedList` by walking it from both ends after each change, since a
 * broken link may show in one direction only. `addLast()` returns a shared node that serves as the
 * handle for `remove()`. The tests keep such handles to see that a node that has left its list no
 * longer points to it or to its neighbours.
 */
#include "game/data/LinkedList.hpp"

#include <gtest/gtest.h>

#include <vector>

using game::LinkedList;
using game::LinkNode;

namespace {

std::vector<int> contents(const LinkedList& list) {
    std::vector<int> values;
    // The nodes hold `std::any`, and the cast throws if the stored type isn't exactly `int`, so
    // these helpers suit only lists filled with ints.
    for (LinkNode* n = list.head(); n; n = n->next()) values.push_back(std::any_cast<int>(n->data));
    return values;
}

std::vector<int> backwards(const LinkedList& list) {
    std::vector<int> values;
    for (LinkNode* n = list.tail(); n; n = n->prev()) values.push_back(std::any_cast<int>(n->data));
    return values;
}

TEST(LinkedListTest, RemovingFromEachPlaceKeepsBothDirectionsLinked) {
    struct Case {
        int removed; // index of the node to remove
        std::vector<int> left;
    };
    for (const Case& c : {Case{0, {2, 3}}, Case{1, {1, 3}}, Case{2, {1, 2}}}) {
        LinkedList list;
        // The handles keep the removed node alive, so its cleared links can be read after the list
        // has let go of it.
        std::vector<std::shared_ptr<LinkNode>> nodes = {list.addLast(1), list.addLast(2), list.addLast(3)};
        list.remove(nodes[c.removed]);
        EXPECT_EQ(contents(list), c.left);
        // Removing index 1 from 1, 2, 3 must give 1, 3 forwards and 3, 1 backwards.
        EXPECT_EQ(backwards(list), std::vector<int>(c.left.rbegin(), c.left.rend()));
        EXPECT_EQ(list.length(), 2u);
        EXPECT_EQ(nodes[c.removed]->owner(), nullptr);
        EXPECT_EQ(nodes[c.removed]->next(), nullptr);
        EXPECT_EQ(nodes[c.removed]->prev(), nullptr);
    }
}

TEST(LinkedListTest, ForeignOrRemovedNodesAreLeftAlone) {
    LinkedList list, other;
    auto a = list.addLast(1);
    auto b = list.addLast(2);
    auto foreign = other.addLast(9);
    // A node is removed only by the list that owns it; otherwise neither list changes.
    list.remove(foreign);
    EXPECT_EQ(other.length(), 1u);
    EXPECT_EQ(foreign->owner(), &other);
    list.remove(a);
    // The second removal finds a node without an owner and does nothing. If it counted down again,
    // the length below would be 0 instead of 1.
    list.remove(a);
    list.remove(nullptr);
    EXPECT_EQ(contents(list), std::vector<int>{2});
    EXPECT_EQ(list.length(), 1u);
}

TEST(LinkedListTest, RemoveFirstEmptiesInOrder) {
    LinkedList list;
    // An empty list gives null, and this is also what ends the loop below.
    EXPECT_EQ(list.removeFirst(), nullptr);
    for (int i = 1; i <= 3; ++i) list.addLast(i);
    std::vector<int> taken;
    while (auto node = list.removeFirst()) taken.push_back(std::any_cast<int>(node->data));
    EXPECT_EQ(taken, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list.head(), nullptr);
    EXPECT_EQ(list.tail(), nullptr);
    EXPECT_EQ(list.length(), 0u);
    list.addLast(4); // usable again
    EXPECT_EQ(contents(list), std::vector<int>{4});
}

TEST(LinkedListTest, NodesOutliveTheirList) {
    std::shared_ptr<LinkNode> kept;
    {
        LinkedList list;
        for (int i = 0; i < 100000; ++i) kept = list.addLast(i); // freed without deep recursion
    }
    // The node is the last one added and had a predecessor. Both pointers must be null now, as the
    // list and that neighbour are gone.
    EXPECT_EQ(kept->owner(), nullptr);
    EXPECT_EQ(kept->prev(), nullptr);
}

} // namespace
