#include "engine/net/Socket.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t kReadChunk = 64 * 1024;
constexpr std::size_t kReadBudgetPerPoll = 1024 * 1024; // the rest waits for the next frame
constexpr std::size_t kCompactAfter = 64 * 1024;

struct Address {
    int family = 0;
    sockaddr_storage storage{};
    socklen_t length = 0;
};

int lookUp(const std::string& host, int port, int flags, std::vector<Address>& out) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = flags | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    std::string service = std::to_string(port);
    int rc = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found);
    if (rc != 0) return rc;
    for (addrinfo* a = found; a; a = a->ai_next) {
        if (a->ai_addrlen > sizeof(sockaddr_storage)) continue;
        Address address;
        address.family = a->ai_family;
        std::memcpy(&address.storage, a->ai_addr, a->ai_addrlen);
        address.length = static_cast<socklen_t>(a->ai_addrlen);
        out.push_back(address);
    }
    ::freeaddrinfo(found);
    return out.empty() ? EAI_NONAME : 0;
}

std::string errnoText(int error) {
    return std::strerror(error);
}

} // namespace

const char* toString(SocketErrorKind kind) {
    switch (kind) {
    case SocketErrorKind::BadAddress:
        return "bad address";
    case SocketErrorKind::Dns:
        return "host not found";
    case SocketErrorKind::ConnectFailed:
        return "cannot connect";
    case SocketErrorKind::Timeout:
        return "connect timed out";
    case SocketErrorKind::PeerClosed:
        return "closed by the server";
    case SocketErrorKind::Read:
        return "read failed";
    case SocketErrorKind::Write:
        return "write failed";
    case SocketErrorKind::LineTooLong:
        return "line too long";
    }
    return "unknown";
}

// Name resolution off the frame thread; the thread keeps this alive after the socket is gone.
struct Socket::Resolution {
    std::mutex mutex;
    bool done = false;
    int rc = 0;
    std::vector<Address> addresses;
};

std::shared_ptr<Socket> Socket::create(SocketOptions options) {
    return std::shared_ptr<Socket>(new Socket(options));
}

Socket::Socket(SocketOptions options) : options_(options), framer_(options.maxLineBytes) {}

Socket::~Socket() {
    closeDescriptor();
}

void Socket::setErrorReporter(NetErrorReporter reporter) {
    reporter_ = reporter ? std::move(reporter) : NetErrorReporter(reportNetError);
}

void Socket::connect(const std::string& host, int port) {
    if (state_ != State::Idle) return;
    state_ = State::Connecting;
    host_ = host;
    port_ = port;
    double timeout =
        options_.connectTimeout > 0 && std::isfinite(options_.connectTimeout) ? options_.connectTimeout : 10;
    deadline_ =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<double>(timeout));
    if (host.empty() || port < 1 || port > 65535) {
        failConnect(SocketErrorKind::BadAddress,
                    "bad socket address \"" + host + ":" + std::to_string(port) + "\"");
        return;
    }
    resolution_ = std::make_shared<Resolution>();
    std::vector<Address> numeric;
    if (lookUp(host, port, AI_NUMERICHOST, numeric) == 0) {
        resolution_->addresses = std::move(numeric);
        resolution_->done = true;
        startConnect();
        return;
    }
    std::thread([resolution = resolution_, host, port] {
        std::vector<Address> found;
        int rc = lookUp(host, port, AI_ADDRCONFIG, found);
        std::lock_guard<std::mutex> lock(resolution->mutex);
        resolution->rc = rc;
        resolution->addresses = std::move(found);
        resolution->done = true;
    }).detach();
}

void Socket::startConnect() {
    const auto& addresses = resolution_->addresses;
    while (nextAddress_ < addresses.size()) {
        const Address& a = addresses[nextAddress_++];
        int fd = ::socket(a.family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            lastConnectErrno_ = errno;
            continue;
        }
        int rc = ::connect(fd, reinterpret_cast<const sockaddr*>(&a.storage), a.length);
        if (rc == 0 || errno == EINPROGRESS) {
            fd_ = fd; // the outcome shows as writability in pollConnecting
            return;
        }
        lastConnectErrno_ = errno;
        ::close(fd);
    }
    failConnect(SocketErrorKind::ConnectFailed,
                "cannot connect to " + host_ + ":" + std::to_string(port_) + ": " +
                    errnoText(lastConnectErrno_ ? lastConnectErrno_ : ECONNREFUSED));
}

void Socket::failConnect(SocketErrorKind kind, std::string message) {
    closeDescriptor();
    resolution_.reset();
    state_ = State::Closed;
    pendingFail_ = true;
    failure_ = SocketError{kind, std::move(message)};
}

void Socket::closeDescriptor() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

template <class Fn>
void Socket::guarded(const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        reporter_(std::string("socket ") + what + " callback failed: " + e.what());
    } catch (...) {
        reporter_(std::string("socket ") + what + " callback failed with an unknown exception");
    }
}

void Socket::poll() {
    std::shared_ptr<Socket> self = shared_from_this(); // callbacks may drop the last owner
    if (pendingFail_) {
        pendingFail_ = false;
        if (onConnectFail_) guarded("connect-fail", [&] { onConnectFail_(failure_); });
        return;
    }
    if (state_ == State::Connecting) pollConnecting();
    if (pendingFail_) {
        pendingFail_ = false;
        if (onConnectFail_) guarded("connect-fail", [&] { onConnectFail_(failure_); });
        return;
    }
    if (state_ == State::Open) pollOpen();
}

void Socket::pollConnecting() {
    if (std::chrono::steady_clock::now() >= deadline_) {
        failConnect(SocketErrorKind::Timeout, "no connection to " + host_ + ":" + std::to_string(port_) +
                                                  " within " + std::to_string(options_.connectTimeout) +
                                                  " s");
        return;
    }
    if (fd_ < 0) {
        if (!resolution_) return;
        {
            std::lock_guard<std::mutex> lock(resolution_->mutex);
            if (!resolution_->done) return;
            if (resolution_->rc != 0) {
                std::string message = "cannot resolve " + host_ + ": " + ::gai_strerror(resolution_->rc);
                failConnect(SocketErrorKind::Dns, std::move(message));
                return;
            }
        }
        startConnect();
        if (fd_ < 0) return;
    }
    pollfd p{fd_, POLLOUT, 0};
    if (::poll(&p, 1, 0) <= 0) return;
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
    if (error != 0) {
        lastConnectErrno_ = error;
        closeDescriptor();
        startConnect(); // the next address, or the failure
        return;
    }
    int on = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    resolution_.reset();
    state_ = State::Open;
    if (onConnect_) guarded("connect", [&] { onConnect_(); });
    if (state_ == State::Open) flush();
}

void Socket::pollOpen() {
    flush();
    if (writeFailed_) {
        closeWith(SocketErrorKind::Write, writeError_);
        return;
    }
    std::vector<std::string> lines;
    bool overflow = false, peerClosed = false;
    int readError = 0;
    char buffer[kReadChunk];
    for (std::size_t total = 0; total < kReadBudgetPerPoll;) {
        ssize_t n = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0) {
            total += static_cast<std::size_t>(n);
            if (!framer_.feed(std::string_view(buffer, static_cast<std::size_t>(n)), lines)) {
                overflow = true;
                break;
            }
        } else if (n == 0) {
            peerClosed = true;
            break;
        } else if (errno == EINTR) {
            continue;
        } else {
            if (errno != EAGAIN && errno != EWOULDBLOCK) readError = errno;
            break;
        }
    }
    for (const std::string& line : lines) {
        if (state_ != State::Open) return; // closed by a listener
        if (onLine_) guarded("line", [&] { onLine_(line); });
    }
    if (state_ != State::Open) return;
    if (overflow) {
        std::string message = "a received line is longer than " + std::to_string(framer_.maxLineBytes()) +
                              " bytes; the connection to " + host_ + ":" + std::to_string(port_) +
                              " is closed";
        reporter_(message);
        closeWith(SocketErrorKind::LineTooLong, std::move(message));
    } else if (readError)
        closeWith(SocketErrorKind::Read, errnoText(readError));
    else if (peerClosed)
        closeWith(SocketErrorKind::PeerClosed, "the server closed the connection");
}

void Socket::closeWith(SocketErrorKind kind, std::string message) {
    closeDescriptor();
    state_ = State::Closed;
    out_.clear();
    outSent_ = 0;
    SocketError error{kind, std::move(message)};
    if (onClose_) guarded("close", [&] { onClose_(error); });
}

bool Socket::send(std::string_view bytes) {
    if (state_ == State::Closed) return false;
    out_.append(bytes);
    if (state_ == State::Open) flush();
    return true;
}

void Socket::flush() {
    while (fd_ >= 0 && !writeFailed_ && outSent_ < out_.size()) {
        ssize_t n = ::send(fd_, out_.data() + outSent_, out_.size() - outSent_, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            outSent_ += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            break;
        } else {
            writeFailed_ = true;
            writeError_ = errnoText(n < 0 ? errno : EPIPE);
        }
    }
    if (outSent_ == out_.size()) {
        out_.clear();
        outSent_ = 0;
    } else if (outSent_ > kCompactAfter) {
        out_.erase(0, outSent_);
        outSent_ = 0;
    }
}

void Socket::close() {
    if (state_ == State::Open) flush();
    closeDescriptor();
    resolution_.reset();
    pendingFail_ = false;
    state_ = State::Closed;
    out_.clear();
    outSent_ = 0;
}

} // namespace engine
