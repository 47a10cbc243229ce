#pragma once
#include "tools/devserver/FixtureSet.hpp"
#include "tools/devserver/Recorder.hpp"
#include "tools/devserver/ScriptClock.hpp"

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace devserver {

// The line socket: accepts connections on 127.0.0.1, records every line both ways and runs the
// fixture scripts triggered by a connection or by the key of a received JSON line. The scripts of
// one trigger run one after another, in fixture order, on a thread of their own; a script with a
// sequence takes its entry by how often its trigger has come on that connection.
//
// With a manual clock the scripts' waits follow the clock, which a test moves with step().
class SocketService {
public:
    static constexpr std::size_t kMaxLineBytes = 1024 * 1024;

    SocketService(FixtureSet& fixtures, Recorder& recorder, bool manualClock = false);
    ~SocketService();

    // Binds 127.0.0.1:port (0 picks one). The bound port, or -1 with `error` set.
    int bind(int port, std::string& error);
    void start();

    // Writes bytes as they stand to one connection (id > 0) or to every open one. Returns how
    // many connections got them.
    int write(const std::string& bytes, int connection = 0);

    // Manual clock: waits until `connections` connections were accepted and the newest has read
    // `received` lines, then moves the clock to `at` (seconds) and waits until the scripts are
    // quiet. Answers {"now", "next" (the next time a script waits for, or null), "sent" (lines
    // the newest connection was sent), "open"}, or {"error"} when the scripts do not settle.
    nlohmann::json step(double at, int connections, long long received);

    // Every connection's occurrence counts start again (a reset of the sequences).
    void restartSequences();

private:
    struct Connection {
        ~Connection();
        int id = 0;
        int fd = -1; // closed with the last holder, so its number is never reused under a reader
        std::mutex writeMutex;
        std::mutex stateMutex;
        std::condition_variable changed;
        bool open = true;
        // A script that wrote part of a line owns the connection until the line ends, so
        // other writers never land inside it.
        std::optional<std::thread::id> lineOwner; // guarded by writeMutex
        std::condition_variable lineFree;
        std::map<std::size_t, std::size_t> occurrences; // by script index; guarded by stateMutex
        bool isOpen();
    };

    void acceptLoop();
    void readLoop(std::shared_ptr<Connection> c);
    void trigger(const std::shared_ptr<Connection>& c, const std::string& on);
    struct Run {
        double delay = 0;
        const std::vector<SocketStep>* steps = nullptr;
    };
    void runScripts(std::shared_ptr<Connection> c, std::vector<Run> runs);
    bool sendBytes(Connection& c, const std::string& bytes, const nlohmann::json& record);
    void shut(Connection& c, const char* by, const std::string& reason = {});
    void count(int connection, long long in, long long out, bool closed = false);

    FixtureSet& fixtures_;
    Recorder& recorder_;
    int listenFd_ = -1;
    std::atomic<int> nextId_{1};
    std::mutex connectionsMutex_;
    std::map<int, std::weak_ptr<Connection>> connections_;
    ScriptClock clock_;
    // Lines read and sent by connection id, for the manual clock's steps.
    struct Counts {
        long long in = 0;
        long long out = 0;
        bool open = true;
    };
    std::mutex countsMutex_;
    std::condition_variable countsChanged_;
    std::map<int, Counts> counts_;
};

} // namespace devserver
