/*
 * Helpers for connection tests on the loopback address: one gives a port that refuses connections,
 * the other a port that leaves them unanswered. Both bind to port 0, which lets the system pick a
 * free port, and read the chosen number back through boundPort().
 */
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

namespace net_test {

inline sockaddr_in loopback(int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

inline int boundPort(int fd) {
    sockaddr_in a{};
    socklen_t length = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &length);
    return ntohs(a.sin_port);
}

// A loopback port on which nothing listens: connecting to it is refused.
inline int closedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = loopback(0);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    // Has to be read before the close, since the number is asked from the open socket.
    int port = boundPort(fd);
    ::close(fd);
    return port;
}

// A listener that never accepts and whose queue is already full, so a new connect hangs.
class SilentListener {
public:
    SilentListener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a = loopback(0);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 0);
        port_ = boundPort(fd_);
        sockaddr_in to = loopback(port_);
        // These connects take up the listener's queue. They are non-blocking, because a blocking
        // one would hang the constructor once the queue is full.
        for (int i = 0; i < 2; ++i) {
            int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(filler, reinterpret_cast<sockaddr*>(&to), sizeof to);
            // Kept open until the destructor, so that the queue stays occupied.
            fillers_.push_back(filler);
        }
    }
    ~SilentListener() {
        for (int f : fillers_) ::close(f);
        ::close(fd_);
    }
    // A copy would close the same descriptors a second time.
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
    std::vector<int> fillers_;
};

} // namespace net_test
