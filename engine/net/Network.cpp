#include "engine/net/Network.hpp"

#include <algorithm>

namespace engine {

std::shared_ptr<Socket> Network::createSocket(SocketOptions options) {
    auto socket = Socket::create(options);
    socket->setErrorReporter(reporter_);
    sockets_.push_back(socket);
    return socket;
}

void Network::poll() {
    http_.poll();
    sockets_.erase(
        std::remove_if(sockets_.begin(), sockets_.end(), [](const auto& w) { return w.expired(); }),
        sockets_.end());
    // Sockets made by callbacks during this poll wait for the next frame; a socket dropped by a
    // callback is not polled again.
    std::size_t count = sockets_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (auto socket = sockets_[i].lock()) socket->poll();
}

void Network::setErrorReporter(NetErrorReporter reporter) {
    reporter_ = reporter ? std::move(reporter) : NetErrorReporter(reportNetError);
    http_.setErrorReporter(reporter_);
    for (const auto& weak : sockets_)
        if (auto socket = weak.lock()) socket->setErrorReporter(reporter_);
}

} // namespace engine
