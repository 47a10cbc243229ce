#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

// Writes an input script for `thanecraft --input`: one JSON step a line, in time order. Points
// are in design-stage units (the 480 x 320 stage).
//
//     InputScriptBuilder script;
//     script.wait(0, "ACTIVE_BATTLES_LOADED").tap(6, 402, 85).shot(8, dir / "lobby.png");
//     script.write(dir / "input.jsonl");
class InputScriptBuilder {
public:
    InputScriptBuilder& step(double t, const std::string& kind, const nlohmann::json& value) {
        text_ += nlohmann::json{{"t", t}, {kind, value}}.dump() + "\n";
        return *this;
    }
    InputScriptBuilder& tap(double t, double x, double y) { return step(t, "tap", {x, y}); }
    // Holds the script until the game has sent the event `count` times (after the release of a tap
    // of the same time); the later steps are timed from the end of the wait.
    InputScriptBuilder& wait(double t, const std::string& event, int count = 1) {
        nlohmann::json line{{"t", t}, {"wait", event}};
        if (count != 1) line["count"] = count;
        text_ += line.dump() + "\n";
        return *this;
    }
    InputScriptBuilder& shot(double t, const std::filesystem::path& file) {
        return step(t, "screenshot", file.string());
    }
    // Presses a button of the native alert on screen (0 = the first).
    InputScriptBuilder& alert(double t, int button) { return step(t, "alert", button); }
    InputScriptBuilder& quit(double t) { return step(t, "quit", true); }

    const std::string& text() const { return text_; }
    void write(const std::filesystem::path& file) const { std::ofstream(file) << text_; }

private:
    std::string text_;
};

} // namespace testing_support
