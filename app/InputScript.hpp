#pragma once
#include <string>
#include <vector>

namespace app {

// One step of a timed input script: what a person would do at game time `t`.
struct InputStep {
    enum class Kind { Tap, Down, Move, Up, Key, Text, Screenshot, Alert, Wait, Quit };
    double t = 0;
    Kind kind = Kind::Tap;
    float x = 0, y = 0; // design-stage units (480 x 320 stage)
    std::string text;   // key name, typed text, screenshot file or the event waited for
    int button = 0;     // Alert: the button of the open native alert to press (headless runs)
    int count = 1;      // Wait: how many times the event must have been sent
};

struct InputScriptResult {
    std::vector<InputStep> steps; // in time order, as written
    std::string error;            // "line N: why" when the script is bad
    bool ok() const { return error.empty(); }
};

// JSON lines such as {"t": 2.5, "tap": [240, 160]}, {"t": 6, "screenshot": "a.png"} or
// {"t": 1, "alert": 0} (press the first button of the native alert on screen), in time order
// (equal times keep their order). Blank lines and lines starting with '#' are skipped.
//
// {"t": 1, "wait": "NAVIGATION_COMPLETE"} holds the script from its time until the game has sent
// that event (at any time since the start) and no request is in flight; the steps after it are
// timed from the moment the wait ended, so a script can act on a screen however long the network
// took to bring it; with "count": N it holds until the event has been sent N times, for an event
// that a screen sends again and again. A wait after a tap begins once the tap is released. {"t": 9, "quit":
// true} ends the run, as closing the window does.
InputScriptResult parseInputScript(const std::string& content);
InputScriptResult loadInputScript(const std::string& file);

} // namespace app
