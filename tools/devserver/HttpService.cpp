/*
 * Answers HTTP requests on the loopback address from scripted fixtures, static files and a control
 * endpoint. The constructor routes the methods it registers to handle, which tells the three apart
 * by path prefix; scripted answers come from the fixture set and apply turns them into a response.
 * Fixture and static requests go to the recorder, which the control endpoint reads back or clears.
 * bind must come before run, since run only serves the socket already bound. Handlers run on many
 * pool threads at once and share the fixtures, recorder and socket service, which are held by
 * reference and must outlive this object.
 */
#include "tools/devserver/HttpService.hpp"

#include "tools/devserver/FormDecoder.hpp"

#include <sys/socket.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace devserver {
namespace {

using nlohmann::json;

// One thread serves one connection at a time, also while it idles between kept-alive requests,
// and delayed replies hold theirs: enough for a hundred clients at once. The keep-alive wait also
// bounds how long a new connection may take to send its first request; on a loaded machine a
// client can be that slow, and the connection would be closed with no reply.
constexpr std::size_t kWorkerThreads = 512;
constexpr time_t kKeepAliveSeconds = 10;
// After this many requests the library closes a kept-alive connection, and the client has to
// connect anew.
constexpr std::size_t kKeepAliveRequests = 1000;
constexpr int kListenBacklog = 1024; // the library's own is 5: a burst of connects would wait for SYN retries

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

std::string contentTypeFor(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    if (ext == ".xml") return "application/xml; charset=utf-8";
    if (ext == ".json") return "application/json; charset=utf-8";
    if (ext == ".png") return "image/png";
    if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
    if (ext == ".txt") return "text/plain; charset=utf-8";
    if (ext == ".html") return "text/html; charset=utf-8";
    return "application/octet-stream";
}

// Taken from the undecoded target, so that FormDecoder does the unescaping; without a "?" the
// query is empty.
std::string rawQuery(const std::string& target) {
    std::size_t q = target.find('?');
    return q == std::string::npos ? std::string() : target.substr(q + 1);
}

void sendJson(httplib::Response& res, int status, const json& body) {
    res.status = status;
    res.set_content(dumpSafely(body), "application/json; charset=utf-8");
}

} // namespace

HttpService::HttpService(FixtureSet& fixtures, Recorder& recorder, SocketService& sockets)
    : fixtures_(fixtures), recorder_(recorder), sockets_(sockets) {
    // The library owns the pool and creates it when it starts to listen, so the threads appear in
    // run, not here.
    server_.new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
    server_.set_tcp_nodelay(true); // header and body leave at once, no wait for a delayed ACK
    server_.set_keep_alive_timeout(kKeepAliveSeconds);
    server_.set_keep_alive_max_count(kKeepAliveRequests);
    // SO_REUSEADDR only (no SO_REUSEPORT): a second server on a taken port must fail, not share it.
    server_.set_socket_options([this](int fd) {
        int on = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        // Kept for bind: the library runs this callback while it creates the socket, and bind
        // needs the descriptor to call listen again.
        listenFd_ = fd;
    });
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); };
    // The library also sends HEAD requests to the Get handlers, which is why handle checks for
    // HEAD.
    server_.Get(".*", handler);
    server_.Post(".*", handler);
    server_.Put(".*", handler);
    server_.Patch(".*", handler);
    server_.Delete(".*", handler);
    server_.Options(".*", handler);
    server_.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr e) {
        std::string what = "unknown error";
        try {
            // Rethrowing is the way to reach the exception behind the pointer; one not derived
            // from std::exception keeps "unknown error".
            if (e) std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            what = ex.what();
        } catch (...) {
        }
        std::fprintf(stderr, "devserver: request failed: %s\n", what.c_str());
        sendJson(res, 500,
                 {{"data", nullptr}, {"errors", json::array({{{"code", 500}, {"message", what}}})}});
    });
}

int HttpService::bind(int port) {
    // Port 0 lets the system choose; otherwise the library reports only success, so the requested
    // port itself is returned, or -1.
    int bound = port == 0                                 ? server_.bind_to_any_port("127.0.0.1")
                : server_.bind_to_port("127.0.0.1", port) ? port
                                                          : -1;
    if (bound > 0 && listenFd_ >= 0) ::listen(listenFd_, kListenBacklog); // widens the queue
    return bound;
}

bool HttpService::run() {
    return server_.listen_after_bind();
}

void HttpService::handle(const httplib::Request& req, httplib::Response& res) {
    if (startsWith(req.path, kControlPrefix)) return control(req, res);

    std::string action = startsWith(req.path, "/") ? req.path.substr(1) : req.path;
    json query = FormDecoder::decode(rawQuery(req.target));
    std::string type = req.get_header_value("Content-Type");
    json form = startsWith(type, "application/x-www-form-urlencoded") ? FormDecoder::decode(req.body)
                                                                      : json::object();
    json record = {{"kind", "http"}, {"method", req.method}, {"target", req.target}, {"path", action},
                   {"query", query}, {"form", form},         {"body", req.body},     {"contentType", type}};

    // Only reads are served from the folder: a POST to /static/x goes on as the action "static/x".
    if (startsWith(req.path, kStaticPrefix) && (req.method == "GET" || req.method == "HEAD")) {
        serveStatic(req.path.substr(std::string(kStaticPrefix).size()), res);
        record["status"] = res.status;
        recorder_.record(std::move(record));
        return;
    }

    // Form fields are laid over the query: "?a=1" with the form body "a=2" is matched as a=2,
    // while the record keeps both.
    json vars = query;
    for (const auto& [name, value] : form.items()) vars[name] = value;
    std::optional<HttpReply> reply = fixtures_.answer(req.method, action, vars);
    if (!reply) {
        std::fprintf(stderr, "devserver: no fixture for %s \"%s\"\n", req.method.c_str(), action.c_str());
        record["status"] = 404;
        record["matched"] = false;
        recorder_.record(std::move(record));
        std::string message = "no fixture for " + req.method + " " + action;
        sendJson(res, 404,
                 {{"data", nullptr}, {"errors", json::array({{{"code", 404}, {"message", message}}})}});
        return;
    }
    record["status"] = reply->status;
    record["matched"] = true;
    // Recorded before the delay, so a test can see the request while its reply is still held back.
    recorder_.record(std::move(record));
    if (reply->delay > 0) std::this_thread::sleep_for(std::chrono::duration<double>(reply->delay));
    apply(*reply, res);
}

// JSON wins over body text, and with neither the body is empty; close is checked before chunked,
// so it wins when both are set.
void HttpService::apply(const HttpReply& reply, httplib::Response& res) {
    res.status = reply.status;
    for (const auto& [name, value] : reply.headers) res.set_header(name, fixtures_.substitute(value));
    std::string type = "text/plain; charset=utf-8";
    std::string body;
    if (reply.json) {
        body = dumpSafely(fixtures_.substitute(*reply.json));
        type = "application/json; charset=utf-8";
    } else if (reply.body) {
        body = fixtures_.substitute(*reply.body);
        if (!reply.contentType.empty()) type = reply.contentType;
    }
    if (reply.close) {
        // Promise the body, then end the connection without it.
        res.set_content_provider(body.size() + 1, type,
                                 [](size_t, size_t, httplib::DataSink&) { return false; });
        return;
    }
    if (reply.chunked) {
        // The library calls the provider after apply has returned, so it holds its own copy of the
        // body. The offset is what has been sent so far: 2500 bytes leave as 1024, 1024 and 452,
        // and the next call ends the stream.
        res.set_chunked_content_provider(type, [body](size_t offset, httplib::DataSink& sink) {
            if (offset < body.size()) {
                std::size_t n = std::min<std::size_t>(1024, body.size() - offset);
                sink.write(body.data() + offset, n);
            } else {
                sink.done();
            }
            return true;
        });
        return;
    }
    res.set_content(body, type);
}

void HttpService::serveStatic(const std::string& relative, httplib::Response& res) {
    namespace fs = std::filesystem;
    auto notFound = [&] {
        res.status = 404;
        res.set_content("not found", "text/plain; charset=utf-8");
    };
    fs::path rel(relative);
    // An absolute path would replace the folder in the join below: "/static//a/b" leaves "/a/b".
    if (relative.empty() || relative.find('\0') != std::string::npos || rel.is_absolute()) return notFound();
    for (const auto& part : rel)
        if (part == "..") return notFound();
    std::error_code ec;
    // Canonical paths have their symbolic links resolved, so a link that leads out of the folder
    // fails the prefix test. The added "/" keeps a sibling such as "static2" from matching
    // "static".
    fs::path root = fs::weakly_canonical(fixtures_.staticDir(), ec);
    fs::path file = fs::weakly_canonical(fixtures_.staticDir() / rel, ec);
    if (ec || !startsWith(file.string(), root.string() + "/") || !fs::is_regular_file(file, ec))
        return notFound();
    std::ifstream in(file, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    res.status = 200;
    res.set_content(content.str(), contentTypeFor(file));
}

void HttpService::control(const httplib::Request& req, httplib::Response& res) {
    std::string what = req.path.substr(std::string(kControlPrefix).size());
    if (what == "requests" && req.method == "GET") {
        long long since = 0;
        if (req.has_param("since")) {
            try {
                since = std::stoll(req.get_param_value("since"));
            } catch (...) {
                return sendJson(res, 400, {{"error", "since must be a number"}});
            }
        }
        return sendJson(res, 200, recorder_.since(since));
    }
    if (what == "reset" && req.method == "POST") {
        // Numbers are not reset with the records, so a "since" from before the reset stays usable.
        recorder_.clear();
        fixtures_.restartSequences();
        sockets_.restartSequences();
        return sendJson(res, 200, {{"ok", true}});
    }
    if (what == "socket" && req.method == "POST") {
        int connection = 0;
        if (req.has_param("conn")) {
            try {
                connection = std::stoi(req.get_param_value("conn"));
            } catch (...) {
                return sendJson(res, 400, {{"error", "conn must be a number"}});
            }
        }
        return sendJson(res, 200, {{"sent", sockets_.write(req.body, connection)}});
    }
    if (what == "clock" && req.method == "POST") {
        double at = 0;
        int connections = 0;
        long long received = 0;
        try {
            // "at" is required: when it is missing the library gives an empty string, stod throws,
            // and the answer is 400. The other two keep 0.
            at = std::stod(req.get_param_value("at"));
            if (req.has_param("conn")) connections = std::stoi(req.get_param_value("conn"));
            if (req.has_param("received")) received = std::stoll(req.get_param_value("received"));
        } catch (...) {
            return sendJson(res, 400, {{"error", "at, conn and received must be numbers"}});
        }
        json answer = sockets_.step(at, connections, received);
        // A step that reports an error becomes 503, so the caller can tell it from the 400 of a
        // malformed request.
        return sendJson(res, answer.contains("error") ? 503 : 200, answer);
    }
    sendJson(res, 404, {{"error", "unknown control request " + req.method + " " + req.path}});
}

} // namespace devserver
