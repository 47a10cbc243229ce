/*
 * Checks that a ListenerMap owns the mappings it makes between dispatchers, event types and
 * handlers, and undoes them at the right moment. Handlers write what they hear into a log or a
 * counter, so after a dispatch a test can tell a mapping that still works from one that is gone.
 * Mappings end in three ways here: by removal, by the map going out of scope, and by the target
 * dispatcher going first. The return values of add and remove tell whether the map changed.
 */
#include "engine/wiring/ListenerMap.hpp"
#include "engine/core/EventDispatcher.hpp"

#include <gtest/gtest.h>

#include <memory>

using engine::Event;
using engine::EventDispatcher;
using engine::ListenerMap;

namespace {

class CountEvent : public Event {
public:
    CountEvent(std::string type, int n) : Event(std::move(type)), count(n) {}
    int count;
};

// Members are destroyed in reverse order, so map ends its mappings while heard still exists.
struct Handler {
    std::vector<std::string> heard;
    ListenerMap map;
    void onEvent(Event& e) { heard.push_back("a:" + e.type()); }
    void onOther(Event& e) { heard.push_back("b:" + e.type()); }
    void onCount(CountEvent& e) { heard.push_back("count " + std::to_string(e.count)); }
};

} // namespace

TEST(ListenerMap, AMappingIsHeldOncePerTargetTypeAndHandler) {
    EventDispatcher shared, view;
    Handler h;
    EXPECT_TRUE(h.map.add(shared, "USER_MODEL_UPDATED", &h, &Handler::onEvent));
    EXPECT_FALSE(h.map.add(shared, "USER_MODEL_UPDATED", &h, &Handler::onEvent));  // the same triple
    EXPECT_TRUE(h.map.add(shared, "USER_MODEL_UPDATED", &h, &Handler::onOther));   // another handler
    EXPECT_TRUE(h.map.add(shared, "HIDE_BATTLE_QUESTION", &h, &Handler::onEvent)); // another type
    EXPECT_TRUE(h.map.add(view, "USER_MODEL_UPDATED", &h, &Handler::onEvent));     // another target
    EXPECT_EQ(h.map.size(), 4u);

    shared.dispatchEventWith("USER_MODEL_UPDATED");
    // One "a:" entry shows that the refused duplicate left no second listener behind. The mapping
    // on view stays silent because only shared dispatched, and the two handlers ran in the order
    // they were added.
    EXPECT_EQ(h.heard, (std::vector<std::string>{"a:USER_MODEL_UPDATED", "b:USER_MODEL_UPDATED"}));
}

TEST(ListenerMap, RemoveOneAndRemoveAll) {
    EventDispatcher shared;
    Handler h;
    h.map.add(shared, "A", &h, &Handler::onEvent);
    h.map.add(shared, "B", &h, &Handler::onEvent);
    int keyed = 0;
    // A lambda cannot be compared with another, so the address of keyed stands for the handler.
    // The next add has a different body but the same target, type and key, and is refused; had it
    // replaced this one, keyed would jump by 100.
    h.map.add(shared, "A", &keyed, [&](Event&) { ++keyed; });
    EXPECT_FALSE(h.map.add(shared, "A", &keyed, [&](Event&) { keyed += 100; }));

    EXPECT_TRUE(h.map.remove(shared, "A", &h, &Handler::onEvent));
    EXPECT_FALSE(h.map.remove(shared, "A", &h, &Handler::onEvent)); // no longer held
    EXPECT_FALSE(h.map.remove(shared, "C", &h, &Handler::onEvent)); // never held
    shared.dispatchEventWith("A");
    shared.dispatchEventWith("B");
    EXPECT_EQ(h.heard, std::vector<std::string>{"a:B"});
    // Removing the method handler for "A" left the keyed mapping of the same type in place.
    EXPECT_EQ(keyed, 1);

    h.map.removeAll();
    EXPECT_EQ(h.map.size(), 0u);
    shared.dispatchEventWith("A");
    shared.dispatchEventWith("B");
    EXPECT_EQ(h.heard.size(), 1u);
    EXPECT_EQ(keyed, 1);
    EXPECT_TRUE(h.map.add(shared, "B", &h, &Handler::onEvent)); // can be mapped again
}

TEST(ListenerMap, LeavingScopeEndsEveryMapping) {
    EventDispatcher shared;
    int heard = 0;
    {
        ListenerMap map;
        map.add(shared, "A", &heard, [&](Event&) { ++heard; });
        shared.dispatchEventWith("A");
    }
    shared.dispatchEventWith("A");
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(shared.hasEventListener("A"));
}

TEST(ListenerMap, ATargetThatGoesFirstLeavesNoMapping) {
    Handler h;
    auto target = std::make_unique<EventDispatcher>();
    h.map.add(*target, "A", &h, &Handler::onEvent);
    target.reset();
    EXPECT_EQ(h.map.size(), 0u);
    auto next = std::make_unique<EventDispatcher>(); // may well sit at the same address
    // An entry left over from the dead dispatcher could match this one by address and make add
    // return false.
    EXPECT_TRUE(h.map.add(*next, "A", &h, &Handler::onEvent));
    next->dispatchEventWith("A");
    EXPECT_EQ(h.heard, std::vector<std::string>{"a:A"});
}

TEST(ListenerMap, AHandlerMayRemoveAllDuringADispatch) {
    EventDispatcher shared;
    ListenerMap map;
    int later = 0;
    // The map is emptied while shared is still going through the listeners of "A", and the running
    // handler's own mapping goes with it.
    map.add(shared, "A", &map, [&](Event&) { map.removeAll(); });
    map.add(shared, "A", &later, [&](Event&) { ++later; });
    shared.dispatchEventWith("A");
    shared.dispatchEventWith("A");
    EXPECT_EQ(later, 0); // removed before its turn came
}

TEST(ListenerMap, TypedHandlersGetTheirEventClassOnly) {
    EventDispatcher shared;
    Handler h;
    std::vector<std::string> reports;
    // The new handler refers to the local reports, so the previous one is put back before the test
    // ends.
    auto previous = engine::setErrorHandler(
        [&](std::string_view, std::string_view message) { reports.push_back(std::string(message)); });
    h.map.add(shared, "MONEY_GAIN_ANIM", &h, &Handler::onCount);
    CountEvent money("MONEY_GAIN_ANIM", 40);
    shared.dispatchEvent(money);
    shared.dispatchEventWith("MONEY_GAIN_ANIM"); // a plain event: reported, not delivered
    engine::setErrorHandler(std::move(previous));
    EXPECT_EQ(h.heard, std::vector<std::string>{"count 40"});
    EXPECT_EQ(reports.size(), 1u);
}
