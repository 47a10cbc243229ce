// devserver: the local game server for tests and local play.
#include "tools/devserver/FixtureSet.hpp"
#include "tools/devserver/HttpService.hpp"
#include "tools/devserver/Recorder.hpp"
#include "tools/devserver/SocketService.hpp"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

const char* kUsage = "usage: devserver --fixtures DIR [--port P] [--socket-port Q] [--record FILE] "
                     "[--manual-clock]\n"
                     "  --fixtures DIR     fixture folder: *.json scripts, static files in DIR/static\n"
                     "  --port P           HTTP port on 127.0.0.1 (default 0: a free one)\n"
                     "  --socket-port Q    line-socket port (default P+1, or a free one when P is 0)\n"
                     "  --record FILE      write every request and socket line to FILE as JSON lines\n"
                     "  --manual-clock     socket scripts wait on a clock that POST /_devserver/clock moves\n"
                     "The first line on stdout names the ports: {\"http\": P, \"socket\": Q}\n";

// stoi throws on empty, non-numeric or overflowing text, which the catch turns into nullopt.
// Comparing used with the size rejects trailing characters: "80x" parses as 80 but uses only two
// of three. 0 is valid and means a free port.
std::optional<int> parsePort(const std::string& text) {
    try {
        std::size_t used = 0;
        int value = std::stoi(text, &used);
        if (used != text.size() || value < 0 || value > 65535) return std::nullopt;
        return value;
    } catch (...) {
        return std::nullopt;
    }
}

// Exit status 2 marks a bad command line; failures after the arguments are parsed return 1.
int usageError(const std::string& message) {
    std::fprintf(stderr, "devserver: %s\n%s", message.c_str(), kUsage);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string fixturesDir, recordFile;
    int port = 0;
    std::optional<int> socketPort;
    bool manualClock = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        // Handled before the missing-value check because this flag takes no value and may come
        // last.
        if (arg == "--manual-clock") {
            manualClock = true;
            continue;
        }
        if (i + 1 >= argc) return usageError("missing value for " + arg);
        std::string value = argv[++i];
        if (arg == "--fixtures") {
            fixturesDir = value;
        } else if (arg == "--record") {
            recordFile = value;
        } else if (arg == "--port" || arg == "--socket-port") {
            auto parsed = parsePort(value);
            if (!parsed) return usageError("bad port \"" + value + "\"");
            if (arg == "--port")
                port = *parsed;
            else
                socketPort = *parsed;
        } else {
            return usageError("unknown option " + arg);
        }
    }
    if (fixturesDir.empty()) return usageError("--fixtures is required");
    // Resolved after the loop, so the order of --port and --socket-port doesn't matter. Port 8080
    // gives 8081 and port 0 gives 0; 65535 has no successor and needs an explicit --socket-port.
    if (!socketPort) {
        if (port != 0 && port == 65535)
            return usageError("no port above 65535 for the socket: give --socket-port");
        socketPort = port == 0 ? 0 : port + 1;
    }

    // Without this, writing to a peer that has gone would kill the process instead of returning an
    // error.
    std::signal(SIGPIPE, SIG_IGN);

    // fixtures and recorder are declared before the services that hold references to them, so they
    // are destroyed after them. Loading first also means bad fixtures stop the program before a
    // port is opened.
    devserver::FixtureSet fixtures;
    std::string error;
    if (!fixtures.load(fixturesDir, error)) {
        std::fprintf(stderr, "devserver: bad fixtures: %s\n", error.c_str());
        return 1;
    }
    devserver::Recorder recorder(recordFile);
    if (!recorder.fileOk()) {
        std::fprintf(stderr, "devserver: cannot write %s\n", recordFile.c_str());
        return 1;
    }
    devserver::SocketService sockets(fixtures, recorder, manualClock);
    int boundSocket = sockets.bind(*socketPort, error);
    if (boundSocket < 0) {
        std::fprintf(stderr, "devserver: %s\n", error.c_str());
        return 1;
    }
    devserver::HttpService http(fixtures, recorder, sockets);
    int boundHttp = http.bind(port);
    if (boundHttp < 0) {
        std::fprintf(stderr, "devserver: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    // The real ports are known only once both binds are done. They are set before start, so no
    // script can run without them; clients that connect earlier wait in the listen backlog.
    fixtures.setAddresses(boundHttp, boundSocket);
    sockets.start();

    std::printf("{\"http\": %d, \"socket\": %d}\n", boundHttp, boundSocket);
    // Stdout is fully buffered when it is a pipe, so without the flush a test waiting for the
    // ports would hang.
    std::fflush(stdout);

    if (!http.run()) {
        std::fprintf(stderr, "devserver: the HTTP server stopped\n");
        return 1;
    }
    return 0;
}
