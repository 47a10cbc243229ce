#include "app/AppHost.hpp"
#include "app/Options.hpp"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::parseOptions(args);
    const std::string program = "thanecraft";
    if (!parsed.ok) {
        std::fprintf(stderr, "%s: %s\n%s", program.c_str(), parsed.error.c_str(), app::usage(program).c_str());
        return 2;
    }
    if (parsed.help) {
        std::fputs(app::usage(program).c_str(), stdout);
        return 0;
    }
    app::AppHost host(parsed.options);
    return host.run();
}
