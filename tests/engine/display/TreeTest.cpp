/*
 * Builds small trees of named sprites, changes them, and checks which events fire, in what order,
 * and how the parent, stage and index links end up. Tests that compare whole event sequences share
 * EventLog, which turns events into "name:type" lines; the others count or collect with their own
 * listeners. Listeners are attached only after the setup calls whose events should not be counted.
 * No frame is run here, so each expected effect has to be in place when the tree call returns.
 */
#include "engine/display/DisplayEvent.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/Stage.hpp"
#include "tests/support/ErrorCapture.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Records every display event that reaches the objects it watches, as "name:type".
class EventLog {
public:
    void watch(DisplayObject& o) {
        for (const char* type : {DisplayEvent::ADDED, DisplayEvent::REMOVED, DisplayEvent::ADDED_TO_STAGE,
                                 DisplayEvent::REMOVED_FROM_STAGE}) {
            // The listener holds the log and the object by address, so both must stay where they
            // are while events can still arrive. The target check matters because "added" also
            // bubbles: without it a watched parent would log its child's event under its own name.
            subs_.push_back(o.addEventListener(type, [this, &o](Event& e) {
                // Bubbled copies are logged only where they were sent.
                if (e.target() == &o) lines.push_back(o.name() + ":" + e.type());
            }));
        }
    }
    std::vector<std::string> lines;

private:
    std::vector<Subscription> subs_;
};

std::shared_ptr<Sprite> sprite(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    return s;
}

TEST(Tree, StageNotificationsReachTheWholeSubtree) {
    auto stage = std::make_shared<Stage>();
    auto a = sprite("a");
    auto b = sprite("b");
    auto c = sprite("c");
    a->addChild(b);
    b->addChild(c);
    EventLog log;
    // Watching starts after b and c are attached, so the "added" events from building the tree are
    // not in the log.
    for (auto* o : {a.get(), b.get(), c.get()}) log.watch(*o);

    stage->addChild(a);
    // Only a gets a new parent, so only a reports "added". The stage is new to all three, and they
    // hear of it parent first.
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"a:added", "a:addedToStage", "b:addedToStage", "c:addedToStage"}));
    EXPECT_EQ(c->stage(), stage.get());

    log.lines.clear();
    a->removeFromParent();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a:removed", "a:removedFromStage", "b:removedFromStage",
                                                   "c:removedFromStage"}));
    // c was never detached itself and b is still its parent, so its stage has to be cleared
    // through the removal of a.
    EXPECT_EQ(c->stage(), nullptr);
}

TEST(Tree, AddedBubblesSoARootSeesEveryAttach) {
    auto root = sprite("root");
    auto panel = sprite("panel");
    root->addChild(panel);
    std::vector<std::string> seen;
    // The panel is already attached here, so only the button counts. Its event starts at the
    // button and passes the panel to reach root, while target() still names the button.
    auto sub = root->addEventListener(DisplayEvent::ADDED, [&](Event& e) {
        seen.push_back(static_cast<DisplayObject*>(e.target())->name());
    });
    auto button = sprite("button");
    panel->addChild(button);
    EXPECT_EQ(seen, std::vector<std::string>{"button"});
}

TEST(Tree, ReparentingKeepsTheObjectAndTellsBothSides) {
    auto stage = std::make_shared<Stage>();
    auto first = sprite("first");
    auto second = sprite("second");
    stage->addChild(first);
    auto item = std::make_shared<Quad>(10, 10);
    item->setName("item");
    item->setPosition(3, 4);
    item->setAlpha(0.5);
    first->addChild(item);
    EventLog log;
    log.watch(*item);

    second->addChild(item); // second is not on the stage
    // The old parent is left completely before the new one is entered. No "addedToStage" follows,
    // because the new parent is off the stage.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"item:removed", "item:removedFromStage", "item:added"}));
    EXPECT_EQ(item->parent(), second.get());
    EXPECT_EQ(first->numChildren(), 0u);
    EXPECT_DOUBLE_EQ(item->x(), 3);
    EXPECT_DOUBLE_EQ(item->alpha(), 0.5);

    // Adding to its own parent only moves it to the top.
    auto other = std::make_shared<Quad>(1, 1);
    second->addChild(other);
    log.lines.clear();
    // The item is at 0 and other at 1, so this moves the item to 1 without a remove and add pair.
    second->addChild(item);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(second->childIndex(item.get()), 1);
}

TEST(Tree, ChildIndexOperations) {
    auto s = sprite("s");
    auto a = sprite("a"), b = sprite("b"), c = sprite("c");
    s->addChild(a);
    s->addChild(b);
    // The order is now c, a, b.
    s->addChildAt(c, 0);
    EXPECT_EQ(s->childAt(0), c);
    s->addChildAt(sprite("far"), 99); // clamped to the end
    EXPECT_EQ(s->childAt(3)->name(), "far");
    // With "far" at the end, c moves from 0 to 2 and the order becomes a, b, c, far.
    s->setChildIndex(c.get(), 2);
    EXPECT_EQ(s->childIndex(c.get()), 2);
    // Trades places 0 and 2, giving c, b, a, far.
    s->swapChildren(a.get(), c.get());
    EXPECT_EQ(s->childIndex(a.get()), 2);
    EXPECT_EQ(s->childByName("b"), b);
    EXPECT_EQ(s->childAt(42), nullptr);
    s->removeChildren();
    EXPECT_EQ(s->numChildren(), 0u);
    EXPECT_EQ(a->parent(), nullptr);
}

TEST(Tree, CyclesAreRefused) {
    testing_support::ErrorCapture errors;
    auto a = sprite("a"), b = sprite("b");
    a->addChild(b);
    b->addChild(a);
    a->addChild(a);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->numChildren(), 0u);
    // One report for adding a to its own child and one for adding a to itself; both calls leave
    // the tree as it was.
    EXPECT_EQ(errors.reports.size(), 2u);
}

TEST(Tree, ListenerThatRemovesTheChildOnAddIsSafe) {
    auto stage = std::make_shared<Stage>();
    auto item = sprite("item");
    auto inner = sprite("inner");
    item->addChild(inner);
    int innerOnStage = 0;
    // This runs inside stage->addChild(), between "added" and the stage notification. The item is
    // off the stage again by then, so inner must not be told that it arrived.
    auto s1 = item->addEventListener(DisplayEvent::ADDED, [&](Event&) { item->removeFromParent(); });
    auto s2 = inner->addEventListener(DisplayEvent::ADDED_TO_STAGE, [&](Event&) { ++innerOnStage; });
    stage->addChild(item);
    EXPECT_EQ(item->parent(), nullptr);
    EXPECT_EQ(innerOnStage, 0);
}

TEST(Tree, DisposeTwiceIsHarmless) {
    auto s = sprite("s");
    auto child = sprite("child");
    s->addChild(child);
    int calls = 0;
    auto sub = s->addEventListener("x", [&](Event&) { ++calls; });
    s->dispose();
    s->dispose();
    // Dispatching after disposal must find no listener, although sub is still held.
    s->dispatchEventWith("x");
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(s->numChildren(), 0u);
    EXPECT_TRUE(child->isDisposed());
}

} // namespace
