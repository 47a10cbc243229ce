/*
 * Tests event delivery: who hears an event, in which order, and what happens when listeners change
 * the setup while it is being delivered. A listener stays connected for as long as its
 * subscription object lives, so the tests keep each returned handle in a variable even where it is
 * never read again. The bubbling tests build a chain of three nodes and follow an event from the
 * leaf to the root. Several cases destroy or detach objects in the middle of a dispatch, so
 * lifetimes matter as much as order here.
 */
#include "engine/core/EventDispatcher.hpp"

#include "tests/support/ErrorCapture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using engine::Event;
using engine::EventDispatcher;
using engine::Subscription;

namespace {

// A dispatcher with a parent, as the display tree will have.
class Node : public EventDispatcher {
public:
    explicit Node(std::string name) : name(std::move(name)) {}
    std::string name;
    // Weak, so that a node does not keep its parent alive. The chain test depends on this to let
    // the middle node go.
    std::weak_ptr<Node> parent;

protected:
    // Locking hands the dispatch a shared hold on the parent. With no parent, or one already
    // destroyed, the result is null and the climb ends.
    std::shared_ptr<EventDispatcher> bubbleParent() const override { return parent.lock(); }
};

// Carries its payload as a typed member, unlike the generic data that dispatchEventWith attaches
// to a plain event.
class ScoreEvent : public Event {
public:
    ScoreEvent(std::string type, int points) : Event(std::move(type)), points(points) {}
    int points;
};

} // namespace

TEST(EventDispatcherTest, ListenersRunInSubscriptionOrderWithTargetAndPayload) {
    EventDispatcher dispatcher;
    std::vector<std::string> log;
    auto a = dispatcher.addEventListener("PING", [&](Event& e) {
        EXPECT_EQ(e.target(), &dispatcher);
        EXPECT_EQ(e.currentTarget(), &dispatcher);
        log.push_back("a" + std::to_string(*e.dataAs<int>()));
    });
    auto b = dispatcher.addEventListener("PING", [&](Event&) { log.push_back("b"); });
    auto other = dispatcher.addEventListener("PONG", [&](Event&) { log.push_back("pong"); });
    // The 7 travels as the event's data and comes back through dataAs, giving "a7". The PONG
    // listener must stay silent.
    dispatcher.dispatchEventWith("PING", false, 7);
    EXPECT_EQ(log, (std::vector<std::string>{"a7", "b"}));
}

TEST(EventDispatcherTest, RemovedDuringDispatchDoesNotRunAndAddedRunsFromNextDispatch) {
    EventDispatcher dispatcher;
    std::vector<std::string> log;
    Subscription second, late;
    auto first = dispatcher.addEventListener("GO", [&](Event&) {
        log.push_back("first");
        // The second listener is already registered for this dispatch but has not had its turn, so
        // ending its subscription now must still keep it from running.
        second.reset();
        // Without this check the second dispatch would replace the late subscription while it is
        // in use.
        if (!late.connected())
            late = dispatcher.addEventListener("GO", [&](Event&) { log.push_back("late"); });
    });
    second = dispatcher.addEventListener("GO", [&](Event&) { log.push_back("second"); });
    dispatcher.dispatchEventWith("GO");
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    log.clear();
    dispatcher.dispatchEventWith("GO");
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
}

TEST(EventDispatcherTest, ListenerMayRemoveItselfWhileRunning) {
    EventDispatcher dispatcher;
    int runs = 0;
    // Declared before the listener is added, so that the callback can refer to its own
    // subscription.
    Subscription self;
    self = dispatcher.addEventListener("ONCE", [&](Event&) {
        self.reset(); // destroys nothing the running call still needs
        ++runs;
    });
    dispatcher.dispatchEventWith("ONCE");
    dispatcher.dispatchEventWith("ONCE");
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(dispatcher.hasEventListener("ONCE"));
}

TEST(EventDispatcherTest, NestedDispatchRunsToItsEndFirst) {
    EventDispatcher dispatcher;
    std::vector<std::string> log;
    auto outer1 = dispatcher.addEventListener("OUTER", [&](Event&) {
        log.push_back("outer1");
        // The inner dispatch is an ordinary call and not a queued one, so both INNER listeners
        // finish before outer2 gets its turn.
        dispatcher.dispatchEventWith("INNER");
    });
    auto outer2 = dispatcher.addEventListener("OUTER", [&](Event&) { log.push_back("outer2"); });
    auto inner1 = dispatcher.addEventListener("INNER", [&](Event&) { log.push_back("inner1"); });
    auto inner2 = dispatcher.addEventListener("INNER", [&](Event&) { log.push_back("inner2"); });
    dispatcher.dispatchEventWith("OUTER");
    EXPECT_EQ(log, (std::vector<std::string>{"outer1", "inner1", "inner2", "outer2"}));
}

TEST(EventDispatcherTest, SubscriptionsDisconnectWhenTheyEndAndOutliveTheirDispatcher) {
    int runs = 0;
    Subscription kept;
    {
        EventDispatcher dispatcher;
        {
            auto scoped = dispatcher.addEventListener("E", [&](Event&) { ++runs; });
            Subscription moved = std::move(scoped);
            // Moving hands the connection over and leaves the source empty, so the end of the
            // source variable disconnects nothing.
            EXPECT_FALSE(scoped.connected());
            EXPECT_TRUE(moved.connected());
            dispatcher.dispatchEventWith("E");
        }
        // The moved handle ended with the inner block, so this dispatch finds no listener and the
        // count stays at 1.
        dispatcher.dispatchEventWith("E");
        EXPECT_EQ(runs, 1);
        kept = dispatcher.addEventListener("E", [&](Event&) { ++runs; });
    }
    EXPECT_FALSE(kept.connected());
    kept.reset(); // the dispatcher is gone: nothing to do
}

TEST(EventDispatcherTest, RemovingListenersByTypeAndAll) {
    EventDispatcher dispatcher;
    int a = 0, b = 0;
    auto sa = dispatcher.addEventListener("A", [&](Event&) { ++a; });
    auto sb = dispatcher.addEventListener("B", [&](Event&) { ++b; });
    // Removal from the dispatcher's side also shows in the handles that the listeners' owners
    // still hold.
    dispatcher.removeEventListeners("A");
    EXPECT_FALSE(sa.connected());
    EXPECT_TRUE(sb.connected());
    dispatcher.dispatchEventWith("A");
    dispatcher.dispatchEventWith("B");
    dispatcher.removeEventListeners();
    dispatcher.dispatchEventWith("B");
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(dispatcher.hasEventListener("B"));
}

TEST(EventDispatcherTest, TypedListenerDowncastsAndSkipsOtherEventClasses) {
    testing_support::ErrorCapture errors;
    EventDispatcher dispatcher;
    std::vector<int> points;
    auto s = dispatcher.on<ScoreEvent>("SCORE", [&](ScoreEvent& e) { points.push_back(e.points); });
    ScoreEvent score("SCORE", 5);
    dispatcher.dispatchEvent(score);
    // The listener asks for a ScoreEvent, so this one is reported and not delivered. A wrong cast
    // would read a points member that does not exist.
    dispatcher.dispatchEventWith("SCORE"); // a plain event of the same type
    EXPECT_EQ(points, std::vector<int>{5});
    ASSERT_EQ(errors.reports.size(), 1u);
    EXPECT_NE(errors.reports[0].find("SCORE"), std::string::npos);
}

TEST(EventDispatcherTest, ThrowingListenerIsReportedAndTheOthersStillRun) {
    testing_support::ErrorCapture errors;
    EventDispatcher dispatcher;
    int after = 0;
    // Subscribed first, so that the throw comes before the other listener's turn.
    auto bad = dispatcher.addEventListener("E", [](Event&) { throw std::runtime_error("boom"); });
    auto good = dispatcher.addEventListener("E", [&](Event&) { ++after; });
    dispatcher.dispatchEventWith("E");
    EXPECT_EQ(after, 1);
    ASSERT_EQ(errors.reports.size(), 1u);
    EXPECT_NE(errors.reports[0].find("boom"), std::string::npos);
}

TEST(EventDispatcherTest, DestroyingTheDispatcherDuringDispatchSkipsTheRest) {
    auto dispatcher = std::make_unique<EventDispatcher>();
    std::vector<std::string> log;
    auto first = dispatcher->addEventListener("E", [&](Event&) {
        log.push_back("first");
        dispatcher.reset();
    });
    auto second = dispatcher->addEventListener("E", [&](Event&) { log.push_back("second"); });
    // The listener empties the unique_ptr while the dispatch is running, so the call goes through
    // a plain pointer. After that listener returns, the dispatch must not touch the dispatcher's
    // members any more.
    EventDispatcher* raw = dispatcher.get();
    raw->dispatchEventWith("E");
    EXPECT_EQ(log, std::vector<std::string>{"first"});
}

// Builds leaf, mid and root, each logging its name on TAP. Each listener also checks that the
// target stays the leaf while the current target moves up the chain.
class BubblingTest : public ::testing::Test {
protected:
    void SetUp() override {
        mid->parent = root;
        leaf->parent = mid;
        for (auto* node : {leaf.get(), mid.get(), root.get()}) {
            subs.push_back(node->addEventListener("TAP", [this, node](Event& e) {
                EXPECT_EQ(e.target(), leaf.get());
                EXPECT_EQ(e.currentTarget(), node);
                log.push_back(node->name);
                if (node->name == stopAt) e.stopPropagation();
            }));
        }
        // A second listener on the same node shows whether stopping the event still lets the rest
        // of that node's listeners run.
        subs.push_back(mid->addEventListener("TAP", [this](Event&) { log.push_back("mid again"); }));
    }

    std::shared_ptr<Node> root = std::make_shared<Node>("root");
    std::shared_ptr<Node> mid = std::make_shared<Node>("mid");
    std::shared_ptr<Node> leaf = std::make_shared<Node>("leaf");
    std::vector<Subscription> subs;
    std::vector<std::string> log;
    // Name of the node whose listener stops the event. No node matches until a test sets it.
    std::string stopAt;
};

TEST_F(BubblingTest, BubblingEventsClimbTheChainAndOthersStayAtTheTarget) {
    leaf->dispatchEventWith("TAP", true);
    EXPECT_EQ(log, (std::vector<std::string>{"leaf", "mid", "mid again", "root"}));
    log.clear();
    leaf->dispatchEventWith("TAP", false);
    EXPECT_EQ(log, std::vector<std::string>{"leaf"});
}

TEST_F(BubblingTest, StopPropagationFinishesTheCurrentTargetOnly) {
    stopAt = "mid";
    Event tap("TAP", true);
    leaf->dispatchEvent(tap);
    EXPECT_EQ(log, (std::vector<std::string>{"leaf", "mid", "mid again"}));
    // The current target is meaningful only during a dispatch and is null again afterwards, even
    // when the climb was cut short.
    EXPECT_EQ(tap.currentTarget(), nullptr);

    // The same object dispatched again starts afresh.
    log.clear();
    // Only the fixture's wish to stop is cleared here. The stop recorded in the event itself must
    // be reset by the new dispatch, or root would be missing from the log.
    stopAt.clear();
    leaf->dispatchEvent(tap);
    EXPECT_EQ(log, (std::vector<std::string>{"leaf", "mid", "mid again", "root"}));
}

TEST_F(BubblingTest, ChainIsKeptAliveWhenAListenerDetachesIt) {
    // Runs after the leaf's own logging listener and before the climb reaches mid. Since mid and
    // root still log, the dispatch must hold the chain itself instead of looking up each parent as
    // it goes.
    auto detach = leaf->addEventListener("TAP", [this](Event&) {
        leaf->parent.reset();
        mid.reset(); // the last owner of mid goes away mid-dispatch
    });
    std::weak_ptr<Node> watchMid = mid;
    leaf->dispatchEventWith("TAP", true);
    EXPECT_EQ(log, (std::vector<std::string>{"leaf", "mid", "mid again", "root"}));
    // The hold lasts only as long as the dispatch, so mid is freed once it returns.
    EXPECT_TRUE(watchMid.expired());
}

TEST(EventDispatcherTest, RedispatchingTheEventInsideAListenerRestoresItsState) {
    EventDispatcher first, second;
    Event event("E");
    std::vector<EventDispatcher*> seen;
    // Sends the same event object through a second dispatcher, which changes its target for the
    // time of the inner dispatch.
    auto forward = first.addEventListener("E", [&](Event& e) { second.dispatchEvent(e); });
    auto check = first.addEventListener("E", [&](Event& e) {
        seen.push_back(e.target());
        seen.push_back(e.currentTarget());
    });
    auto onSecond = second.addEventListener("E", [&](Event& e) { seen.push_back(e.target()); });
    first.dispatchEvent(event);
    // The inner listener sees the second dispatcher. The check that follows in the outer dispatch
    // must find both target and current target set back to the first.
    EXPECT_EQ(seen, (std::vector<EventDispatcher*>{&second, &first, &first}));
}
