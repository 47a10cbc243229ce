/*
 * Turns the command line into checked options, settings and input steps, then hands them to the
 * host, whose result is the exit code. Anything unusable stops the run with a message on stderr
 * and code 2 before the host exists; help goes to stdout with code 0.
 */
#include "app/AppHost.hpp"
#include "app/InputScript.hpp"
#include "app/Options.hpp"
#include "game/DeploymentSettings.hpp"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::parseOptions(args);
    const std::string program = "thanecraft";
    if (!parsed.ok) {
        std::fprintf(stderr, "%s: %s\n%s", program.c_str(), parsed.error.c_str(),
                     app::usage(program).c_str());
        return 2;
    }
    if (parsed.help) {
        std::fputs(app::usage(program).c_str(), stdout);
        return 0;
    }
    game::DeploymentSettings settings;
    if (!parsed.options.settings.empty()) {
        auto loaded = game::DeploymentSettings::load(parsed.options.settings);
        if (!loaded.ok) {
            std::fprintf(stderr, "%s: %s\n", program.c_str(), loaded.error.c_str());
            return 2;
        }
        settings = loaded.settings;
    }
    // A server given on the command line beats the settings file. Without a file the option's
    // value is used even if it was not given, so the file's address stands only when it is the
    // sole source.
    if (parsed.options.serverGiven || parsed.options.settings.empty())
        settings.serverUrl = parsed.options.server;
    app::InputScriptResult script;
    if (!parsed.options.input.empty()) {
        script = app::loadInputScript(parsed.options.input);
        if (!script.ok()) {
            std::fprintf(stderr, "%s: input script %s: %s\n", program.c_str(), parsed.options.input.c_str(),
                         script.error.c_str());
            return 2;
        }
    }
    // Every screenshot asked for can be written, or the run does not start.
    std::vector<std::string> shots;
    if (!parsed.options.screenshot.empty()) shots.push_back(parsed.options.screenshot);
    for (const app::InputStep& step : script.steps)
        if (step.kind == app::InputStep::Kind::Screenshot) shots.push_back(step.text);
    for (const std::string& shot : shots) {
        if (std::string why = app::screenshotProblem(shot); !why.empty()) {
            std::fprintf(stderr, "%s: cannot write the screenshot %s: %s\n", program.c_str(), shot.c_str(),
                         why.c_str());
            return 2;
        }
    }
    // The steps are moved out here, so the screenshot check above has to read them first.
    app::AppHost host(parsed.options, settings, std::move(script.steps));
    return host.run();
}
