/*
 * Drives an alert that is answered by code instead of a player. show() puts an alert in a queue
 * and in the history, current() gives the one on screen, and press() answers it by running its
 * callback with the button index. Answering closes the alert and brings up the next one waiting,
 * if there is one. A callback may itself call show(), so the queue can grow while press() is still
 * running.
 */
#include "engine/system/ScriptedNativeAlert.hpp"

#include <gtest/gtest.h>

using engine::ScriptedNativeAlert;

TEST(ScriptedNativeAlert, RecordsAlertsAndAnswersTheOneOnScreen) {
    ScriptedNativeAlert alert;
    std::vector<int> pressed;
    ASSERT_TRUE(
        alert.show("Update", "Get the new version", {"OK", "Later"}, [&](int b) { pressed.push_back(b); }));
    ASSERT_TRUE(alert.isOpen());
    EXPECT_EQ(alert.current()->title, "Update");
    EXPECT_EQ(alert.current()->buttons, (std::vector<std::string>{"OK", "Later"}));

    // An index outside the button list is refused without closing the alert, which is why press(1)
    // below still finds it open.
    EXPECT_FALSE(alert.press(2)); // no third button
    EXPECT_FALSE(alert.press(-1));
    EXPECT_TRUE(pressed.empty());
    EXPECT_TRUE(alert.press(1));
    EXPECT_EQ(pressed, std::vector<int>{1});
    EXPECT_FALSE(alert.isOpen());
    EXPECT_FALSE(alert.press(0)); // answered once only
    EXPECT_EQ(pressed.size(), 1u);
    EXPECT_EQ(alert.history().size(), 1u);
}

TEST(ScriptedNativeAlert, ACallbackMayShowTheNextAlert) {
    // The no-network probe: each "Retry" tries again, and a failure shows the alert again.
    ScriptedNativeAlert alert;
    int probes = 0;
    // A named std::function lets the lambda call itself through the reference. Probes 1 and 2 each
    // show an alert and probe 3 shows none, so the loop below ends with two alerts in the history.
    std::function<void()> probe = [&] {
        ++probes;
        if (probes < 3)
            alert.show("No network", "Connect to internet and play", {"Retry"}, [&](int) { probe(); });
    };
    probe();
    while (alert.isOpen()) ASSERT_TRUE(alert.press(0));
    EXPECT_EQ(probes, 3);
    EXPECT_EQ(alert.history().size(), 2u);
}

TEST(ScriptedNativeAlert, LaterAlertsWaitBehindTheOpenOne) {
    ScriptedNativeAlert alert;
    std::vector<std::string> order;
    alert.show("first", "", {}, [&](int) { order.push_back("first"); });
    alert.show("second", "", {}, [&](int) { order.push_back("second"); });
    // An empty button list becomes a single OK, so press(0) is valid for these alerts.
    EXPECT_EQ(alert.current()->buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(alert.current()->title, "first");
    alert.press(0);
    EXPECT_EQ(alert.current()->title, "second");
    alert.press(0);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

TEST(ScriptedNativeAlert, UnsupportedShowsNothing) {
    ScriptedNativeAlert alert;
    alert.setSupported(false);
    bool called = false;
    EXPECT_FALSE(alert.show("No network", "x", {"Retry"}, [&](int) { called = true; }));
    EXPECT_FALSE(alert.isOpen());
    EXPECT_TRUE(alert.history().empty());
    EXPECT_FALSE(called);
}
