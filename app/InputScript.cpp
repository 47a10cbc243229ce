/*
 * Turns JSON lines into a list of timed input steps, or into one error text. loadInputScript()
 * reads a file and hands its content to parseInputScript(), which skips blank and '#' lines, has
 * parseLine() check the rest one at a time, and makes sure that time does not run backwards. The
 * first bad line ends the work and drops the steps read so far, so a caller gets a whole script or
 * none of it.
 */
#include "app/InputScript.hpp"

#include "engine/json/JsonReader.hpp"
#include "engine/system/AtomicFile.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

namespace app {
namespace {

using nlohmann::json;

constexpr const char* kKeyNames = "names as SDL gives them: Return, Backspace, Delete, Escape, Tab, Space, "
                                  "Left, Right, Up, Down, Home, End, F1, a, 5, ...";

// Takes exactly two finite numbers; on false the step's point is left as it was.
bool readPoint(const json& v, InputStep& step) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
    double x = v[0].get<double>(), y = v[1].get<double>();
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    step.x = static_cast<float>(x);
    step.y = static_cast<float>(y);
    return true;
}

// Returns an empty string when the line is good, otherwise the reason. The step may be half filled
// by then, so it must not be used after a failure.
std::string parseLine(const std::string& line, InputStep& step) {
    engine::JsonReader::Result read = engine::JsonReader::read(line);
    if (!read.ok()) return "not a JSON object (" + read.error + ")";
    json& j = read.value;
    if (!j.is_object()) return "not a JSON object";
    if (!j.contains("t") || !j["t"].is_number()) return "needs a number \"t\"";
    step.t = j["t"].get<double>();
    // A NaN would pass the comparison with 0, so finiteness is tested as well.
    if (!std::isfinite(step.t) || step.t < 0) return "\"t\" must be 0 or more";
    static const std::pair<const char*, InputStep::Kind> pointKinds[] = {{"tap", InputStep::Kind::Tap},
                                                                         {"down", InputStep::Kind::Down},
                                                                         {"move", InputStep::Kind::Move},
                                                                         {"up", InputStep::Kind::Up}};
    static const std::pair<const char*, InputStep::Kind> textKinds[] = {
        {"key", InputStep::Kind::Key},
        {"text", InputStep::Kind::Text},
        {"screenshot", InputStep::Kind::Screenshot},
        {"wait", InputStep::Kind::Wait}};
    // Counts the actions on the line. One with both "tap" and "key" reaches 2 and one with a
    // misspelt action stays at 0; the test at the end refuses both. Other unknown keys are
    // ignored.
    int found = 0;
    for (auto [name, kind] : pointKinds) {
        if (!j.contains(name)) continue;
        ++found;
        step.kind = kind;
        if (!readPoint(j[name], step)) return std::string("\"") + name + "\" needs [x, y]";
    }
    for (auto [name, kind] : textKinds) {
        if (!j.contains(name)) continue;
        ++found;
        step.kind = kind;
        if (!j[name].is_string() || j[name].get<std::string>().empty())
            return std::string("\"") + name + "\" needs a non-empty text";
        step.text = j[name].get<std::string>();
        // Looking the name up now reports a misspelt key before the run starts, not when its time
        // comes.
        if (kind == InputStep::Kind::Key && SDL_GetKeyFromName(step.text.c_str()) == SDLK_UNKNOWN)
            return "\"" + step.text + "\" is no key name (" + kKeyNames + ")";
    }
    if (j.contains("alert")) {
        ++found;
        step.kind = InputStep::Kind::Alert;
        // The type is tested first because get() throws on a value that is not a number. Reading a
        // long long lets the range test see a large number before the cast to int could change it.
        if (!j["alert"].is_number_integer() || j["alert"].get<long long>() < 0 ||
            j["alert"].get<long long>() > 9)
            return "\"alert\" needs a button number from 0 to 9";
        step.button = static_cast<int>(j["alert"].get<long long>());
    }
    if (j.contains("count")) {
        if (!j.contains("wait")) return "\"count\" goes with \"wait\"";
        if (!j["count"].is_number_integer() || j["count"].get<long long>() < 1 ||
            j["count"].get<long long>() > 100000)
            return "\"count\" needs a whole number from 1 to 100000";
        step.count = static_cast<int>(j["count"].get<long long>());
    }
    if (j.contains("quit")) {
        ++found;
        step.kind = InputStep::Kind::Quit;
        // false, 1 and the string "true" are all refused, since JSON values of different types do
        // not compare equal here.
        if (j["quit"] != true) return "\"quit\" needs true";
    }
    if (found != 1)
        return "needs exactly one of tap, down, move, up, key, text, screenshot, alert, wait, quit";
    return {};
}

// Gives 2.5 where std::to_string would give 2.500000, with a point in any locale.
std::string timeText(double t) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << t;
    return out.str();
}

} // namespace

InputScriptResult parseInputScript(const std::string& content) {
    InputScriptResult r;
    std::istringstream in(content);
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& why) {
        r.error = "line " + std::to_string(number) + ": " + why;
        r.steps.clear();
        return r;
    };
    while (std::getline(in, line)) {
        ++number;
        // '\r' counts as blank because getline leaves it on lines with Windows endings. An
        // indented '#' also starts a comment.
        auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        InputStep step;
        std::string why = parseLine(line, step);
        if (!why.empty()) return fail(why);
        // After a step at 3, another at 3 passes and one at 2.5 fails.
        if (!r.steps.empty() && step.t < r.steps.back().t)
            return fail("\"t\" " + timeText(step.t) + " comes before the " + timeText(r.steps.back().t) +
                        " of an earlier line; steps go in time order");
        r.steps.push_back(step);
    }
    return r;
}

InputScriptResult loadInputScript(const std::string& file) {
    std::string content, why;
    if (!engine::AtomicFile::read(file, content, why)) {
        InputScriptResult r;
        // A file that cannot be read gives its reason without a line number.
        r.error = why;
        return r;
    }
    return parseInputScript(content);
}

} // namespace app
