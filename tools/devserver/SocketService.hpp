#pragma once
#include "tools/devserver/FixtureSet.hpp"
#include "tools/devserver/Recorder.hpp"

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
// one trigger run one after another, in fixture order, on a thread of their own.
class SocketService {
public:
    static constexpr std::size_t kMaxLineBytes = 1024 * 1024;

    SocketService(FixtureSet& fixtures, Recorder& recorder);
    ~SocketService();

    // Binds 127.0.0.1:port (0 picks one). The bound port, or -1 with `error` set.
    int bind(int port, std::string& error);
    void start();

    // Writes bytes as they stand to one connection (id > 0) or to every open one. Returns how
    // many connections got them.
    int write(const std::string& bytes, int connection = 0);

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
        bool isOpen();
    };

    void acceptLoop();
    void readLoop(std::shared_ptr<Connection> c);
    void trigger(const std::shared_ptr<Connection>& c, const std::string& on);
    void runScripts(std::shared_ptr<Connection> c, std::vector<SocketScript> scripts);
    bool sendBytes(Connection& c, const std::string& bytes, const nlohmann::json& record);
    void shut(Connection& c, const char* by, const std::string& reason = {});
    bool pause(Connection& c, double seconds); // false when the connection closed meanwhile

    FixtureSet& fixtures_;
    Recorder& recorder_;
    int listenFd_ = -1;
    std::atomic<int> nextId_{1};
    std::mutex connectionsMutex_;
    std::map<int, std::weak_ptr<Connection>> connections_;
};

} // namespace devserver
