#pragma once
#include "engine/net/HttpClient.hpp"
#include "engine/net/NetErrorReporter.hpp"
#include "engine/net/Socket.hpp"

#include <memory>
#include <vector>

namespace engine {

// The frame loop's one network pump: the HTTP client and every socket made here, polled together
// once per frame so that all network callbacks arrive on the frame loop.
class Network {
public:
    HttpClient& http() { return http_; }

    // A new socket that poll() drives for as long as someone holds it.
    std::shared_ptr<Socket> createSocket(SocketOptions options = {});

    void poll();

    void setErrorReporter(NetErrorReporter reporter);

private:
    HttpClient http_;
    std::vector<std::weak_ptr<Socket>> sockets_;
    NetErrorReporter reporter_ = reportNetError;
};

} // namespace engine
