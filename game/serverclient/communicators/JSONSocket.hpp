#pragma once
#include "engine/net/Network.hpp"
#include "engine/net/Socket.hpp"
#include "engine/system/ErrorReporter.hpp"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A TCP connection that carries one JSON text per line, both ways, with lists of connect, data
// and disconnect listeners. Lines arrive from the network poll and are read by engine::JsonReader;
// a line it refuses (not JSON, nested too deep, a number out of range) is skipped, the lines after
// it are still delivered. Of a run of refused lines the first three are reported, the rest in one
// summary at the next readable line or the close. The disconnect listeners run
// once per socket, whether the server closed it or the client did. Owned by a shared_ptr.
class JSONSocket : public std::enable_shared_from_this<JSONSocket> {
public:
    static constexpr std::string_view PACKAGE_SEPARATOR = "\n";
    static constexpr int EVENT_CONNECT = 1;
    static constexpr int EVENT_DATA = 2;
    static constexpr int EVENT_DISCONNECT = 3;

    using Listener = std::function<void()>;
    using DataListener = std::function<void(const nlohmann::json& value)>;

    // Host and port of "host:port": the host is the text before the first ":", the port the
    // decimal number at the start of the text after the last ":" (0 when there is none).
    struct Address {
        std::string host;
        int port = 0;
    };
    static Address parseAddress(std::string_view address);

    virtual ~JSONSocket();
    JSONSocket(const JSONSocket&) = delete;
    JSONSocket& operator=(const JSONSocket&) = delete;

    // Connect (1) and disconnect (3) listeners take nothing; data (2) listeners one decoded value.
    void on(int listenerId, Listener fn);
    void on(int listenerId, DataListener fn);

    // Writes the value's JSON text and the separator; goes out at once while the connection is
    // open. Reported and lost when the connection has gone.
    void send(const nlohmann::json& value);

    // One line as the socket reads it: nothing for a blank line (no problem) or a line the JSON
    // reader refuses (the reason in `problem`). Never throws.
    static std::optional<nlohmann::json> readLine(std::string_view line, std::string& problem);

    void connectHandler();
    // Runs the disconnect listeners, the first time only.
    void closeHandler();

    // Ends the connection without a disconnect notification.
    void close();
    bool isOpen() const;

    // Lines handed to the connection and lines received (unreadable ones too), for tests that
    // keep a scripted server in step.
    std::size_t linesSent() const { return linesSent_; }
    std::size_t linesReceived() const { return linesReceived_; }

protected:
    JSONSocket(engine::Network& network, engine::ErrorReporter report);
    // Starts connecting; call once the object is owned by a shared_ptr.
    void connect(const std::string& address);
    void report(const std::string& message) const;

private:
    void lineReceived(const std::string& line);
    // Summarises the unreadable lines beyond the first few of the current run.
    void reportUnreadableRun();

    static constexpr int kReportedUnreadableLines = 3;

    std::shared_ptr<engine::Socket> socket_;
    engine::ErrorReporter report_;
    std::string address_;
    std::vector<Listener> connectListeners_;
    std::vector<DataListener> dataListeners_;
    std::vector<Listener> disconnectListeners_;
    bool disconnected_ = false;
    std::size_t linesSent_ = 0;
    std::size_t linesReceived_ = 0;
    int unreadableRun_ = 0; // unreadable lines since the last readable one
};

} // namespace game
