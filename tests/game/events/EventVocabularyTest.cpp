/*
 * Pins down the strings and payloads through which events link their senders and listeners.
 * Listeners are matched by a type's string value, so each value must be unique, and the one
 * constant whose value differs from its name is checked by a real dispatch. The general event
 * carries its payload as untyped data, while the typed events keep theirs in fields of their own
 * and leave the data empty.
 */
#include "game/events/MainGameEvent.hpp"

#include "engine/assets/AssetManager.hpp"
#include "engine/core/EventDispatcher.hpp"
#include "game/events/AssetsEvent.hpp"
#include "game/events/MoneyEvent.hpp"
#include "game/events/NavigationEvent.hpp"
#include "game/views/screens/HomeScreen.hpp"

#include <gtest/gtest.h>

#include <set>

using game::MainGameEvent;

TEST(EventVocabulary, EveryTypeEqualsItsNameButTheFriendSelectorClose) {
    std::set<std::string_view> values;
    for (const auto& c : MainGameEvent::typeConstants()) {
        SCOPED_TRACE(std::string(c.name));
        if (c.name == "CLOSE_FRIEND_SELECTOR_WIN")
            EXPECT_EQ(c.value, "CLOSE_FACEBOOK_WIN");
        else
            EXPECT_EQ(c.value, c.name);
        // insert() returns false in second for a value already in the set, which would make
        // listeners of one type hear another.
        EXPECT_TRUE(values.insert(c.value).second) << "two constants share a value";
    }
    EXPECT_EQ(values.count("CLOSE_FRIEND_SELECTOR_WIN"), 0u);
}

TEST(EventVocabulary, ListenersOfTheFriendSelectorCloseHearIt) {
    engine::EventDispatcher dispatcher;
    int heard = 0;
    // The literal is used in place of the constant, so the test fails if the constant's value
    // changes.
    auto sub = dispatcher.addEventListener("CLOSE_FACEBOOK_WIN", [&](engine::Event&) { ++heard; });
    MainGameEvent close(MainGameEvent::CLOSE_FRIEND_SELECTOR_WIN);
    dispatcher.dispatchEvent(close);
    EXPECT_EQ(heard, 1);
}

TEST(EventVocabulary, MainGameEventDefaultsAndPayload) {
    MainGameEvent plain(MainGameEvent::ADD_MAIN_MENU);
    EXPECT_FALSE(plain.bubbles());
    EXPECT_FALSE(plain.data().has_value());

    MainGameEvent tick(MainGameEvent::CONQUEST_HEART_TIMER_TICK, false, 42);
    // dataAs() gives a pointer, so the assertion has to stop the test before a null one is read.
    ASSERT_NE(tick.dataAs<int>(), nullptr);
    EXPECT_EQ(*tick.dataAs<int>(), 42);
}

TEST(EventVocabulary, TypedEventsCarryTheirFieldsAndNoData) {
    game::MoneyEvent money(game::MoneyEvent::MONEY_GAIN_ANIM, {120, 80}, 50, 0);
    EXPECT_FALSE(money.bubbles());
    EXPECT_FALSE(money.data().has_value());
    EXPECT_EQ(money.gold, 50);
    EXPECT_EQ(money.animationOrigin, engine::Point(120, 80));

    // A navigation event may be built without a view class, and viewClass() then tests as false.
    game::NavigationEvent nowhere(game::NavigationEvent::NAVIGATE_TO_VIEW, true);
    EXPECT_FALSE(nowhere.viewClass());
    EXPECT_FALSE(nowhere.data().has_value());
    game::NavigationEvent home(game::NavigationEvent::NAVIGATE_TO_VIEW, true,
                               engine::ViewClass::of<game::HomeScreen>());
    EXPECT_TRUE(home.viewClass().is<game::HomeScreen>());

    auto store = std::make_shared<engine::AssetManager>(2);
    game::AssetsEvent assets(game::AssetsEvent::SET_ASSETS_MANAGER, true, store);
    // The event hands back the very same manager, since comparing shared pointers compares the
    // objects they point to.
    EXPECT_EQ(assets.assetManager(), store);
    EXPECT_FALSE(assets.data().has_value());
}
