#include "app/AppHost.hpp"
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
    if (parsed.options.serverGiven || parsed.options.settings.empty())
        settings.serverUrl = parsed.options.server;
    app::AppHost host(parsed.options, settings);
    return host.run();
}
