#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace testing_support {

// The local game server running as a child process on free ports, for one test:
//
//     DevServer server("wire");                  // tests/fixtures/server/wire
//     client.send({.url = server.url("users/info")}, ...);
//     auto sent = server.httpRequests();         // what reached the server, parsed
//     EXPECT_EQ(sent.back()["query"]["doit"], "true");
//
// Throws std::runtime_error when the server cannot start. Stopped when the object goes.
class DevServer {
public:
    // `fixtures`: a folder name below tests/fixtures/server/, or a path to any fixture folder.
    // `port` 0 lets the server pick free ports. `manualClock`: the socket scripts wait on a clock
    // that only stepClock moves.
    explicit DevServer(const std::string& fixtures = "default", int port = 0, bool manualClock = false);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    static std::filesystem::path fixturesDir(const std::string& name);
    // Makes `folder` a fixture set: the default set's entries of server.json (and of the other
    // default files named in `alsoDefaults`, such as "social.json") and its static files, and
    // `front` (the object of a fixture file) in a file read before them, so that its entries
    // answer first.
    static void writeFixturesInFrontOfDefaults(const std::filesystem::path& folder,
                                               const nlohmann::json& front,
                                               const std::vector<std::string>& alsoDefaults = {});
    // Makes `folder` a fixture set of these files, read in the order given, with the default
    // set's static files.
    static void writeFixtureSet(const std::filesystem::path& folder,
                                const std::vector<std::filesystem::path>& files);
    // Whether a recorded HTTP request is one of the game's actions: not a static file, a
    // statistics post ("event") or an error report ("log/error").
    static bool isGameAction(const nlohmann::json& record);

    int httpPort() const { return httpPort_; }
    int socketPort() const { return socketPort_; }
    std::string host() const { return "127.0.0.1"; }
    std::string baseUrl() const;                      // "http://127.0.0.1:P/"
    std::string url(const std::string& action) const; // baseUrl() followed by the action, unchanged
    std::string socketAddress() const;                // "127.0.0.1:Q"
    const std::filesystem::path& recordFile() const { return recordFile_; }

    // Everything recorded so far, oldest first (the records are described in tools/devserver/README.md).
    std::vector<nlohmann::json> records() const;
    std::vector<nlohmann::json> httpRequests() const;  // "kind" == "http"
    std::vector<nlohmann::json> socketRecords() const; // "kind" == "socket"
    // The lines that clients sent over the socket, in order.
    std::vector<std::string> socketLinesReceived() const;

    // Socket connections the server has accepted and not seen closed. A client can see its
    // connection open before the server has taken it: wait for this before pushing lines.
    int openSocketConnections() const;

    // Forgets the records and starts every scripted sequence again.
    void reset() const;

    // Writes bytes as they stand to every open socket connection; returns how many got them.
    int sendSocket(const std::string& bytes) const;
    // One JSON message as a line.
    int sendSocketMessage(const nlohmann::json& message) const { return sendSocket(message.dump() + "\n"); }

    // The manual clock after a step: its time, the next time a script waits for, the lines sent
    // to the connection and whether it is open.
    struct ClockStep {
        double now = 0;
        std::optional<double> next;
        long long sent = 0;
        bool open = false;
    };
    // Waits until the server has accepted `connection` connections and read `received` lines on
    // the newest, moves the manual clock to `at` and waits until the scripts are quiet. Throws
    // when they do not settle.
    ClockStep stepClock(double at, int connection = 0, long long received = 0) const;

private:
    std::string control(const std::string& method, const std::string& path, const std::string& body = {},
                        int timeoutSeconds = 10) const;
    void stop();

    pid_t pid_ = -1;
    int stdoutFd_ = -1;
    int httpPort_ = 0;
    int socketPort_ = 0;
    std::filesystem::path workDir_;
    std::filesystem::path recordFile_;
};

// Settings of a run against `server` signed in through the local social network as the default
// fixtures' social player (local-1001, "Robin Local").
nlohmann::json localSocialSettings(const DevServer& server, bool signInAtStart = true);

} // namespace testing_support
