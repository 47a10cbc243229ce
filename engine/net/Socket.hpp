#pragma once
#include "engine/net/LineFramer.hpp"
#include "engine/net/NetErrorReporter.hpp"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class SocketErrorKind {
    BadAddress,    // empty host or a port outside 1..65535
    Dns,           // the host name did not resolve
    ConnectFailed, // refused or unreachable
    Timeout,       // not connected within the connect time-out
    PeerClosed,    // the other side ended the connection
    Read,          // reading failed
    Write,         // writing failed
    LineTooLong,   // a received line is longer than the cap (also sent to the error reporter)
};

const char* toString(SocketErrorKind kind);

struct SocketError {
    SocketErrorKind kind = SocketErrorKind::Read;
    std::string message;
};

struct SocketOptions {
    double connectTimeout = 10; // seconds, name resolution included
    std::size_t maxLineBytes = LineFramer::kDefaultMaxLineBytes;
};

// A non-blocking TCP client that receives lines. Nothing happens between calls to poll(): it
// connects, flushes buffered writes, reads and delivers complete lines, so every callback runs
// inside poll(). Closing it oneself produces no close callback.
class Socket : public std::enable_shared_from_this<Socket> {
public:
    enum class State { Idle, Connecting, Open, Closed };

    static std::shared_ptr<Socket> create(SocketOptions options = {});
    ~Socket();
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    void onConnect(std::function<void()> fn) { onConnect_ = std::move(fn); }
    void onLine(std::function<void(const std::string& line)> fn) { onLine_ = std::move(fn); }
    // The connection never opened.
    void onConnectFail(std::function<void(const SocketError&)> fn) { onConnectFail_ = std::move(fn); }
    // An open connection ended for a reason other than close().
    void onClose(std::function<void(const SocketError&)> fn) { onClose_ = std::move(fn); }

    // Starts connecting (once per socket). The outcome arrives through poll().
    void connect(const std::string& host, int port);

    // Buffers bytes and writes what the connection takes at once; the rest goes out in poll().
    // Bytes sent before the connection opens go out when it opens. False once closed.
    bool send(std::string_view bytes);

    void close();

    // Once per frame.
    void poll();

    State state() const { return state_; }
    std::size_t unsentBytes() const { return out_.size() - outSent_; }

    // Receives exceptions thrown by callbacks (they never leave poll()).
    void setErrorReporter(NetErrorReporter reporter);

private:
    struct Resolution;

    explicit Socket(SocketOptions options);
    void startConnect(); // the next resolved address
    void pollConnecting();
    void pollOpen();
    void flush();
    void failConnect(SocketErrorKind kind, std::string message);
    void closeWith(SocketErrorKind kind, std::string message);
    void closeDescriptor();
    template <class Fn>
    void guarded(const char* what, Fn&& fn);

    SocketOptions options_;
    State state_ = State::Idle;
    int fd_ = -1;
    std::string host_;
    int port_ = 0;
    std::chrono::steady_clock::time_point deadline_;
    std::shared_ptr<Resolution> resolution_;
    std::size_t nextAddress_ = 0;
    int lastConnectErrno_ = 0;
    bool pendingFail_ = false; // a connect failure waiting for delivery
    SocketError failure_;
    bool writeFailed_ = false;
    std::string writeError_;
    std::string out_;
    std::size_t outSent_ = 0;
    LineFramer framer_;
    NetErrorReporter reporter_ = reportNetError;

    std::function<void()> onConnect_;
    std::function<void(const std::string&)> onLine_;
    std::function<void(const SocketError&)> onConnectFail_;
    std::function<void(const SocketError&)> onClose_;
};

} // namespace engine
