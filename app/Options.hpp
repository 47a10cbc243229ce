#pragma once
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the command line asks for. Defaults are those of a player's normal run.
struct Options {
    bool headless = false;
    std::optional<long> frames;    // quit after this many frames
    std::optional<double> seconds; // quit after this much game time
    bool unpaced = false;          // run frames as fast as possible
    std::string screenshot;        // PNG of the last frame, written before quitting
    int width = 960;
    int height = 640;
    std::string server = "http://127.0.0.1:8470/";
    bool serverGiven = false;    // --server was given (it wins over the settings file)
    std::string settings;        // the deployment's settings file (JSON)
    std::string dataDir;         // empty: the per-user preference path
    std::string input;           // timed input script (JSON lines)
    std::string demo;            // a demo scene instead of the game
    std::string device;          // "phone", "tablet" or empty (decided by the screen)
    std::string until;           // quit once the game has sent this event and gone quiet
    std::string stats;           // frame figures, one JSON line per frame (see FrameStats)
    double linger = 0.5;         // with until: game seconds that pass after the event before quitting
    bool devServerClock = false; // keep the local game server's manual clock at the game's time
};

struct ParseResult {
    Options options;
    bool ok = true;
    bool help = false;
    std::string error; // what was wrong, when !ok
};

ParseResult parseOptions(const std::vector<std::string>& args);
// Why a screenshot cannot be written to `file` (no such folder, not a folder, not writable), or
// empty when it can.
std::string screenshotProblem(const std::string& file);
std::string usage(const std::string& program);

// Frames of game time: a fixed 1/60 s step.
inline constexpr double kFrameSeconds = 1.0 / 60.0;
// Unpaced runs wait for the driver to finish its work after every this many frames.
inline constexpr long kFramesBetweenDriverWaits = 3;

} // namespace app
