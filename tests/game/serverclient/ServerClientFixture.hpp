#pragma once
#include "engine/net/Network.hpp"
#include "engine/system/ErrorReporter.hpp"
#include "tests/support/DevServer.hpp"
#include "tests/support/PollUntil.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace serverclient_test {

using nlohmann::json;

// The local game server with the server-client fixtures, a network to poll and the reports that
// the server client made.
class ServerClientTest : public ::testing::Test {
protected:
    engine::ErrorReporter reporter() {
        return [this](const engine::ErrorReport& r) { reports.push_back(r.message); };
    }

    // Polls the network until `done` holds (a generous deadline stops a broken test).
    bool until(const std::function<bool()>& done) {
        return testing_support::pollUntil(done, [&] { network.poll(); });
    }
    // Polls for a while so that anything on its way arrives.
    void settle(double seconds = 0.3) {
        testing_support::pollFor(seconds, [&] { network.poll(); });
    }

    // The HTTP requests the server recorded, waiting until there are at least `count`.
    std::vector<json> recordedHttp(std::size_t count) {
        std::vector<json> got;
        testing_support::pollUntil([&] {
            got = server.httpRequests();
            return got.size() >= count;
        });
        return got;
    }

    // The JSON lines clients sent over the socket, waiting until there are at least `count`.
    std::vector<json> recordedLines(std::size_t count) {
        std::vector<json> got;
        testing_support::pollUntil(
            [&] {
                got.clear();
                for (const auto& line : server.socketLinesReceived()) got.push_back(json::parse(line));
                return got.size() >= count;
            },
            [&] { network.poll(); });
        return got;
    }

public:
    static std::map<std::string, std::string> vars(const json& object) {
        std::map<std::string, std::string> out;
        for (const auto& [k, v] : object.items()) out[k] = v.get<std::string>();
        return out;
    }

protected:
    bool reported(const std::string& part) const {
        for (const auto& r : reports)
            if (r.find(part) != std::string::npos) return true;
        return false;
    }

    testing_support::DevServer server{"serverclient"};
    engine::Network network;
    std::vector<std::string> reports;
};

} // namespace serverclient_test
