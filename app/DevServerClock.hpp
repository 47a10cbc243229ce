#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace game {
class CommunicatorSocket;
}

namespace app {

// Keeps the local game server's manual clock (devserver --manual-clock) in step with the game's,
// so that a scripted match plays at the game's time however fast or slow the frames run: after a
// frame in which the game sent socket lines, or in which one of the server's waits comes due, the
// server's clock is moved to the game's time (its scripts run up to then), and the frame reads
// every line the server sent before it goes on. A tool for headless runs; nothing of it is used
// against a real server.
//
//     DevServerClock clock("http://127.0.0.1:8470/", [&] { return comm.api.socket(); },
//                          [&] { network.poll(); });
//     clock.sync(gameSeconds); // after each frame's clock tick
class DevServerClock {
public:
    using SocketSource = std::function<std::shared_ptr<game::CommunicatorSocket>()>;

    DevServerClock(std::string serverUrl, SocketSource socket, std::function<void()> pollNetwork);

    // False once a step failed (reported on stderr once); the game goes on unsynchronised.
    bool sync(double gameSeconds);

private:
    struct Step {
        std::optional<double> next; // when the server's next wait ends
        long long sent = 0;         // lines it has sent on the connection
    };
    std::optional<Step> step(double at, int connection, long long received);
    void fail(const std::string& why);

    std::string clockUrl_;
    SocketSource socket_;
    std::function<void()> poll_;
    std::shared_ptr<game::CommunicatorSocket> counted_;
    int connections_ = 0;
    int syncedConnections_ = 0;
    long long syncedLines_ = 0;
    std::optional<double> next_;
    bool failed_ = false;
};

} // namespace app
