#pragma once
#include "engine/net/FormEncoding.hpp"
#include "engine/net/NetErrorReporter.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    static constexpr double kDefaultConnectTimeout = 10; // seconds
    static constexpr double kDefaultTotalTimeout = 30;   // seconds
    static constexpr std::size_t kDefaultMaxReplyBytes = 16 * 1024 * 1024;

    HttpMethod method = HttpMethod::Get;
    std::string url;                 // absolute http:// or https:// address; may carry a query already
    FormFields fields;               // GET: appended to the query; POST: the form body
    std::optional<std::string> body; // POST: sent as it stands instead of the fields
    std::string contentType = "application/x-www-form-urlencoded"; // of a POST body
    double connectTimeout = kDefaultConnectTimeout;                // a value of 0 or less means the default
    double totalTimeout = kDefaultTotalTimeout;                    // a value of 0 or less means the default
    std::size_t maxReplyBytes = kDefaultMaxReplyBytes;
};

// A reply as the server sent it, whatever its status.
struct HttpResponse {
    long status = 0;
    std::string body;
    std::string contentType;
};

enum class HttpErrorKind {
    BadAddress,    // not an http or https address, or malformed
    Dns,           // the host name did not resolve
    ConnectFailed, // refused or unreachable
    Timeout,       // connect or total time-out
    Tls,           // handshake or certificate failure
    TooLarge,      // the reply is longer than the request's cap
    Status,        // a byte load answered with a status outside 200..299
    Transport,     // anything else: connection lost, bad reply framing, too many redirects
};

const char* toString(HttpErrorKind kind);

struct HttpError {
    HttpErrorKind kind = HttpErrorKind::Transport;
    std::string message;
    long status = 0; // the reply's status when there was one
};

// HTTP on libcurl's multi interface. Nothing happens between calls to poll(): poll() drives every
// transfer a step and delivers the finished ones, so callbacks only ever run inside poll(), on the
// caller's thread. Redirects are followed between http and https only; TLS peers are always
// verified.
class HttpClient {
public:
    using RequestId = std::uint64_t;
    using OnResponse = std::function<void(const HttpResponse&)>;
    using OnBytes = std::function<void(const std::string& bytes)>;
    using OnFailure = std::function<void(const HttpError&)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a request. Exactly one of the callbacks runs later from poll(), unless the request is
    // cancelled or the client destroyed first. Never calls back from inside send().
    RequestId send(HttpRequest request, OnResponse onResponse, OnFailure onFailure);

    // A GET of raw bytes (an image): only a 2xx reply counts as loaded.
    RequestId loadBytes(const std::string& url, OnBytes onLoaded, OnFailure onFailure,
                        std::size_t maxBytes = HttpRequest::kDefaultMaxReplyBytes);

    // Drops a request; its callbacks never run. False when it had already been delivered.
    bool cancel(RequestId id);

    // Once per frame.
    void poll();

    std::size_t pending() const { return transfers_.size(); }

    // Receives exceptions thrown by callbacks (they never leave poll()).
    void setErrorReporter(NetErrorReporter reporter);

private:
    struct Transfer;

    void start(Transfer& transfer);
    void collectFinished();
    void finish(Transfer& transfer, int curlCode);
    void deliver(std::unique_ptr<Transfer> transfer);
    void release(Transfer& transfer);

    void* multi_ = nullptr;
    RequestId nextId_ = 1;
    std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
    std::vector<RequestId> ready_; // finished, waiting for delivery, in finishing order
    NetErrorReporter reporter_ = reportNetError;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace engine
