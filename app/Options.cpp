/*
 * Turns the command line into an Options value, or into an error text for the first thing that is
 * wrong. One loop walks the arguments; options that take a value pull the next argument and pass
 * it through small strict parsers, which refuse a value with anything left over. Rules that tie
 * two options together are checked after the loop, so the order of the options does not matter.
 * The check of the screenshot's folder stands apart and asks the file system, which the parsing
 * never does.
 */
#include "app/Options.hpp"

#include <unistd.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <sstream>

namespace app {
namespace {

// Accepts only a string that is a number to its last character: "12" passes, "12x" stops early and
// is refused, and so is a value too big for a long. A minus sign is allowed, so callers check the
// range themselves. After a refusal `out` may already hold the leading digits.
bool parseLong(const std::string& text, long& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool parseDouble(const std::string& text, double& out) {
    if (text.empty()) return false;
    std::istringstream in(text);
    // The classic locale keeps the point as decimal sign, whatever locale the process has set.
    in.imbue(std::locale::classic());
    in >> out;
    // The stream is tested before peek(), since peeking at a stream that has already reached its
    // end sets its fail bit. "2.5" leaves nothing to read and passes; "2.5s" leaves the s and
    // fails.
    return in && in.peek() == EOF && std::isfinite(out);
}

// Splits at the first x, so "960x640" gives 960 and 640, while in "10x20x30" the second part is
// "20x30", which parseLong() refuses. An empty side, as in "x640", fails the same way.
bool parseSize(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    long lw = 0, lh = 0;
    if (!parseLong(text.substr(0, x), lw) || !parseLong(text.substr(x + 1), lh)) return false;
    // Checked while still long, so the casts below cannot lose anything. w and h are written only
    // once both sides have passed, so a refused size leaves them as they were.
    if (lw < 16 || lh < 16 || lw > 8192 || lh > 8192) return false;
    w = static_cast<int>(lw);
    h = static_cast<int>(lh);
    return true;
}

// Checks the spelling only: capitals, digits and underscores. A well-formed name that the game
// never sends passes too.
bool isEventType(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!(c >= 'A' && c <= 'Z') && c != '_' && !(c >= '0' && c <= '9')) return false;
    return true;
}

bool isHttpAddress(const std::string& url) {
    // rfind() with position 0 can match only at the start, which makes it a prefix test. It is
    // case-sensitive.
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

} // namespace

ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    bool lingerGiven = false;
    // Returns a copy of the result with the error set, so `return fail(...)` ends the parsing at
    // the first mistake. The options read up to then stay in that copy.
    auto fail = [&r](std::string why) {
        r.ok = false;
        r.error = std::move(why);
        return r;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the option and moves i onto it, so the loop's own ++i then
        // steps past the value. Returns false, with i unmoved, when the option is the last
        // argument.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // Does not end the loop: a mistake in a later argument still gives ok == false, with
            // help set as well.
            r.help = true;
        } else if (a == "--headless") {
            r.options.headless = true;
        } else if (a == "--unpaced") {
            r.options.unpaced = true;
        } else if (a == "--devserver-clock") {
            r.options.devServerClock = true;
        } else if (a == "--frames") {
            long n = 0;
            if (!value(v) || !parseLong(v, n) || n < 1)
                return fail("--frames needs a whole number of at least 1");
            r.options.frames = n;
        } else if (a == "--seconds") {
            double s = 0;
            if (!value(v) || !parseDouble(v, s) || s <= 0) return fail("--seconds needs a positive number");
            r.options.seconds = s;
        } else if (a == "--screenshot") {
            if (!value(v) || v.empty()) return fail("--screenshot needs a file name");
            r.options.screenshot = v;
        } else if (a == "--size") {
            if (!value(v) || !parseSize(v, r.options.width, r.options.height))
                return fail("--size needs WIDTHxHEIGHT, each 16 to 8192");
        } else if (a == "--server") {
            if (!value(v) || !isHttpAddress(v)) return fail("--server needs an http:// or https:// address");
            // The stored address ends in a slash whether or not one was typed. back() is valid
            // here because the prefix test has already refused an empty string.
            if (v.back() != '/') v += '/';
            r.options.server = v;
            r.options.serverGiven = true;
        } else if (a == "--settings") {
            if (!value(v) || v.empty()) return fail("--settings needs a file");
            r.options.settings = v;
        } else if (a == "--data-dir") {
            if (!value(v) || v.empty()) return fail("--data-dir needs a folder");
            r.options.dataDir = v;
        } else if (a == "--input") {
            if (!value(v) || v.empty()) return fail("--input needs a file");
            r.options.input = v;
        } else if (a == "--demo") {
            // The same names stand in the error text below and in usage(); a new demo has to be
            // added in all three places.
            if (!value(v) || (v != "engine" && v != "kit" && v != "widgets" && v != "ui" && v != "conquest" &&
                              v != "battle"))
                return fail("--demo needs one of: engine, kit, widgets, ui, conquest, battle");
            r.options.demo = v;
        } else if (a == "--stats") {
            if (!value(v) || v.empty()) return fail("--stats needs a file");
            r.options.stats = v;
        } else if (a == "--device") {
            if (!value(v) || (v != "phone" && v != "tablet")) return fail("--device needs phone or tablet");
            r.options.device = v;
        } else if (a == "--until") {
            if (!value(v) || !isEventType(v))
                return fail("--until needs an event type such as NAVIGATION_COMPLETE");
            r.options.until = v;
        } else if (a == "--linger") {
            double s = 0;
            // Zero is allowed here, unlike for --seconds: it means no extra wait after the event.
            if (!value(v) || !parseDouble(v, s) || s < 0 || s > 3600)
                return fail("--linger needs a number of seconds from 0 to 3600");
            r.options.linger = s;
            lingerGiven = true;
        } else {
            return fail("unknown option: " + a);
        }
    }
    if (!r.options.until.empty() && !r.options.demo.empty())
        return fail("--until works with the game, not a demo");
    // Needs the flag, because the value alone cannot tell a typed 0.5 from the default: "--linger
    // 0.5" without --until is refused too.
    if (lingerGiven && r.options.until.empty()) return fail("--linger goes with --until");
    if (r.options.devServerClock && !r.options.demo.empty())
        return fail("--devserver-clock works with the game, not a demo");
    return r;
}

std::string screenshotProblem(const std::string& file) {
    namespace fs = std::filesystem;
    // Passing an error code picks the overloads that do not throw. A failed query then counts as
    // false, so a folder that cannot be examined is reported as not there.
    std::error_code ec;
    fs::path folder = fs::path(file).parent_path();
    // A bare name such as "shot.png" has no parent path, so the current folder is tested;
    // "out/shot.png" tests "out".
    if (folder.empty()) folder = ".";
    if (!fs::exists(folder, ec)) return "there is no folder " + folder.string();
    if (!fs::is_directory(folder, ec)) return folder.string() + " is not a folder";
    if (fs::is_directory(file, ec)) return file + " is a folder";
    if (::access(folder.c_str(), W_OK) != 0) return "the folder " + folder.string() + " is not writable";
    return {};
}

// The text is written by hand and repeats the defaults of Options (960x640, 0.5 s, the server), so
// a change there or a new option in parseOptions() needs a change here.
std::string usage(const std::string& program) {
    return "usage: " + program + R"( [options]
  --headless           no visible window (offscreen video, dummy audio)
  --frames N           quit after N frames (fixed 1/60 s steps)
  --seconds S          quit after S seconds of game time
  --unpaced            do not pace frames to real time
  --screenshot FILE    write the last frame as PNG before quitting
  --size WxH           window or headless surface size in pixels (default 960x640)
  --server URL         the game server's base address (default http://127.0.0.1:8470/)
  --settings FILE      the deployment's settings (JSON; see game/DeploymentSettings.hpp)
  --data-dir DIR       where local storage and the disk cache live
  --input FILE         replay timed input (JSON lines, design-stage positions)
  --demo NAME          show a demo scene instead of the game: engine, kit, widgets, ui, conquest,
                       battle
  --device KIND        phone or tablet layout instead of the screen's own
  --until EVENT        quit once the game has sent EVENT (e.g. NAVIGATION_COMPLETE), 0.5 s more
                       have passed and no request is in flight; with --seconds or --frames as the
                       limit, reaching it first exits with status 1
  --stats FILE         write each frame's times and draw counts as JSON lines, and a summary
  --linger S           with --until: S seconds of game time after EVENT instead of 0.5 (a
                       picture of a screen whose entrance has finished)
  --devserver-clock    the local game server runs with --manual-clock: move its clock with the
                       game's, so that its scripted match keeps to game time (unpaced runs)
  --help               this text
)";
}

} // namespace app
