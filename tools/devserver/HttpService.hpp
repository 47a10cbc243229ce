#pragma once
#include "tools/devserver/FixtureSet.hpp"
#include "tools/devserver/Recorder.hpp"
#include "tools/devserver/SocketService.hpp"

#include <httplib.h>

#include <string>

namespace devserver {

// The HTTP side on 127.0.0.1: the game actions directly below "/", static files below "/static/",
// and the control endpoint below "/_devserver/" (not recorded):
//   GET  /_devserver/requests?since=N  the records after N, as a JSON list
//   POST /_devserver/reset             forgets the records and restarts every sequence
//   POST /_devserver/socket?conn=N     writes the body as it stands to socket connections
//   POST /_devserver/clock?at=T&conn=K&received=N   moves the manual clock (SocketService::step)
class HttpService {
public:
    static constexpr const char* kControlPrefix = "/_devserver/";
    static constexpr const char* kStaticPrefix = "/static/";

    HttpService(FixtureSet& fixtures, Recorder& recorder, SocketService& sockets);

    // Binds 127.0.0.1:port (0 picks one). The bound port, or -1.
    int bind(int port);
    // Serves until the process ends.
    bool run();

private:
    void handle(const httplib::Request& req, httplib::Response& res);
    void control(const httplib::Request& req, httplib::Response& res);
    void serveStatic(const std::string& relative, httplib::Response& res);
    void apply(const HttpReply& reply, httplib::Response& res);

    FixtureSet& fixtures_;
    Recorder& recorder_;
    SocketService& sockets_;
    httplib::Server server_;
    int listenFd_ = -1;
};

} // namespace devserver
