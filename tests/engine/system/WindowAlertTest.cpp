/*
 * Checks the alert that is drawn inside the game's own window, and the desktop alert that falls
 * back to it. The fixture opens an offscreen window, and the tests place input in the SDL event
 * queue before the alert waits for it. waitForPress() then returns the index of the chosen button.
 * The drawing is checked by taking a screenshot and sampling a few pixels.
 */
#include "engine/system/WindowAlert.hpp"

#include "engine/assets/ImageCodec.hpp"
#include "engine/render/RenderWindow.hpp"
#include "engine/system/DesktopNativeAlert.hpp"
#include "tests/support/Pixels.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <filesystem>

using engine::WindowAlert;
using testing_support::rgbAt;

namespace {

// An alert drawn in a real (offscreen) window; the player's presses are pushed as SDL events.
class WindowAlertTest : public ::testing::Test {
protected:
    // A machine that cannot open the window skips these tests instead of failing them. Flushing
    // the queue keeps leftover events from answering an alert before the test's own input does.
    void SetUp() override {
        std::string error;
        window = engine::RenderWindow::open({"alert", 960, 640, true, false}, &error);
        if (!window) GTEST_SKIP() << error;
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    void click(const SDL_Rect& r) {
        // The release of the left button is what is sent, at the centre of the rectangle and
        // addressed to this window by its id.
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONUP;
        e.button.windowID = SDL_GetWindowID(window->window());
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = r.x + r.w / 2;
        e.button.y = r.y + r.h / 2;
        SDL_PushEvent(&e);
    }
    static void key(SDL_Keycode code) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = code;
        SDL_PushEvent(&e);
    }

    std::unique_ptr<engine::RenderWindow> window;
};

} // namespace

// A picture of the alert for a person to look at: build/<preset>/shots/window-alert.png.
TEST_F(WindowAlertTest, DrawsThePanelWithItsTextsAndButtons) {
    WindowAlert alert(window->window(), "No network", "Connect to internet and play", {"Retry", "Later"});
    ASSERT_TRUE(alert.ok()) << alert.error();
    alert.draw();
    auto file = testing_support::shotsDir() / "window-alert.png";
    ASSERT_EQ(window->renderer().screenshot(file.string()), "");
    auto shot = engine::ImageCodec::decodeFile(file.string());
    ASSERT_TRUE(shot.ok()) << shot.error;
    SDL_Rect retry = alert.buttonRect(0), later = alert.buttonRect(1);
    EXPECT_GT(later.x, retry.x + retry.w) << "side by side";
    // Sampled just inside the left edge, away from the middle of the button. Green must lead red
    // by a margin, so small changes of shade do not break the test.
    auto green = rgbAt(*shot.bitmap, retry.x + 4, retry.y + retry.h / 2);
    EXPECT_GT(green.g, green.r + 40) << "a button";
    // 480 is the middle of the 960 wide window, and 8 pixels above the buttons is still inside the
    // panel.
    auto panel = rgbAt(*shot.bitmap, 480, retry.y - 8);
    EXPECT_GT(panel.sum(), 600) << "the light panel behind the texts";
    auto shade = rgbAt(*shot.bitmap, 5, 5);
    EXPECT_LT(shade.sum(), 200) << "the window is shaded around it";
}

TEST_F(WindowAlertTest, APressOfAButtonOrAKeyAnswers) {
    WindowAlert alert(window->window(), "Update", "A new version is out, get it from the store",
                      {"OK", "Later"});
    ASSERT_TRUE(alert.ok()) << alert.error();
    // The event is queued first because waitForPress() blocks this same thread, and nothing could
    // push it afterwards.
    click(alert.buttonRect(1));
    EXPECT_EQ(alert.waitForPress(), 1);
    key(SDLK_RETURN);
    EXPECT_EQ(alert.waitForPress(), 0);
    // Return chose the first button, and Escape chooses the last, which is index 1 of two here.
    key(SDLK_ESCAPE);
    EXPECT_EQ(alert.waitForPress(), 1);

    // Closing the window answers with the last button and still asks the app to quit.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_EQ(alert.waitForPress(), 1);
    SDL_Event left{};
    // SDL_PeepEvents returns the number of events it took out, so 1 means a quit event was still
    // in the queue after the alert had returned.
    EXPECT_EQ(SDL_PeepEvents(&left, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT), 1);
}

TEST_F(WindowAlertTest, TheDesktopAlertDrawsInTheWindowWhereTheSystemHasNoBox) {
    std::vector<std::string> reports;
    engine::DesktopNativeAlert alert(
        window->window(), [&](const engine::ErrorReport& r) { reports.push_back(r.message); }, false);
    int pressed = -1;
    // show() waits for the answer when it draws in the window, so the key must already be queued.
    // The callback has run by the time show() returns.
    key(SDLK_RETURN);
    EXPECT_TRUE(
        alert.show("No network", "Connect to internet and play", {"Retry"}, [&](int b) { pressed = b; }));
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(reports.empty());

    // With neither a system box nor a window there is nowhere to show the alert, so show() returns
    // false and the reporter is told which title was lost.
    engine::DesktopNativeAlert windowless(
        nullptr, [&](const engine::ErrorReport& r) { reports.push_back(r.message); }, false);
    EXPECT_FALSE(windowless.show("No network", "Connect to internet and play", {"Retry"}, [](int) {}));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("cannot show \"No network\""), std::string::npos) << reports[0];
}
