#include "engine/net/HttpClient.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <mutex>

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

long toMillis(double seconds, double fallback) {
    if (!(seconds > 0) || !std::isfinite(seconds)) seconds = fallback;
    return std::max(1L, static_cast<long>(std::llround(seconds * 1000.0)));
}

bool startsWithNoCase(const std::string& text, const char* prefix) {
    for (std::size_t i = 0; prefix[i]; ++i) {
        if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

HttpErrorKind kindOf(CURLcode code) {
    switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return HttpErrorKind::BadAddress;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return HttpErrorKind::Dns;
    case CURLE_COULDNT_CONNECT:
        return HttpErrorKind::ConnectFailed;
    case CURLE_OPERATION_TIMEDOUT:
        return HttpErrorKind::Timeout;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_USE_SSL_FAILED:
        return HttpErrorKind::Tls;
    case CURLE_FILESIZE_EXCEEDED:
        return HttpErrorKind::TooLarge;
    default:
        return HttpErrorKind::Transport;
    }
}

} // namespace

const char* toString(HttpErrorKind kind) {
    switch (kind) {
    case HttpErrorKind::BadAddress:
        return "bad address";
    case HttpErrorKind::Dns:
        return "host not found";
    case HttpErrorKind::ConnectFailed:
        return "cannot connect";
    case HttpErrorKind::Timeout:
        return "timed out";
    case HttpErrorKind::Tls:
        return "TLS failure";
    case HttpErrorKind::TooLarge:
        return "reply too large";
    case HttpErrorKind::Status:
        return "bad status";
    case HttpErrorKind::Transport:
        return "transport failure";
    }
    return "unknown";
}

struct HttpClient::Transfer {
    RequestId id = 0;
    HttpRequest request;
    OnResponse onResponse;
    OnFailure onFailure;
    bool bytesOnly = false; // a 2xx status is required

    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    bool inMulti = false;
    std::string url;
    std::string postBody;
    char errorText[CURL_ERROR_SIZE] = {};

    std::string received;
    bool overCap = false;

    std::optional<HttpResponse> response;
    std::optional<HttpError> error;

    static size_t write(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        size_t bytes = size * count;
        if (t->received.size() + bytes > t->request.maxReplyBytes) {
            t->overCap = true;
            return CURL_WRITEFUNC_ERROR;
        }
        t->received.append(data, bytes);
        return bytes;
    }
};

HttpClient::HttpClient() {
    initCurlOnce();
    multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
    *alive_ = false;
    for (auto& [id, transfer] : transfers_) release(*transfer);
    transfers_.clear();
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void HttpClient::setErrorReporter(NetErrorReporter reporter) {
    reporter_ = reporter ? std::move(reporter) : NetErrorReporter(reportNetError);
}

HttpClient::RequestId HttpClient::send(HttpRequest request, OnResponse onResponse, OnFailure onFailure) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = nextId_++;
    transfer->request = std::move(request);
    transfer->onResponse = std::move(onResponse);
    transfer->onFailure = std::move(onFailure);
    RequestId id = transfer->id;
    Transfer& t = *transfer;
    transfers_.emplace(id, std::move(transfer));
    start(t);
    return id;
}

HttpClient::RequestId HttpClient::loadBytes(const std::string& url, OnBytes onLoaded, OnFailure onFailure,
                                            std::size_t maxBytes) {
    HttpRequest request;
    request.url = url;
    request.maxReplyBytes = maxBytes;
    RequestId id = send(
        std::move(request),
        [onLoaded = std::move(onLoaded)](const HttpResponse& response) {
            if (onLoaded) onLoaded(response.body);
        },
        std::move(onFailure));
    transfers_.at(id)->bytesOnly = true;
    return id;
}

void HttpClient::start(Transfer& t) {
    const HttpRequest& r = t.request;
    auto refuse = [&](HttpErrorKind kind, std::string message) {
        t.error = HttpError{kind, std::move(message), 0};
        ready_.push_back(t.id);
    };
    if (!startsWithNoCase(r.url, "http://") && !startsWithNoCase(r.url, "https://"))
        return refuse(HttpErrorKind::BadAddress, "only http and https addresses are loaded");
    if (!multi_) return refuse(HttpErrorKind::Transport, "the HTTP engine did not start");

    t.url = r.url;
    if (r.method == HttpMethod::Get && !r.fields.empty()) {
        t.url += t.url.find('?') == std::string::npos ? '?' : '&';
        t.url += FormEncoding::encode(r.fields);
    }
    if (r.method == HttpMethod::Post) t.postBody = r.body ? *r.body : FormEncoding::encode(r.fields);

    t.easy = curl_easy_init();
    if (!t.easy) return refuse(HttpErrorKind::Transport, "cannot create a transfer");
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_URL, t.url.c_str());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                     toMillis(r.connectTimeout, HttpRequest::kDefaultConnectTimeout));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, toMillis(r.totalTimeout, HttpRequest::kDefaultTotalTimeout));
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Thanecraft");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::write);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    if (r.maxReplyBytes > 0)
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxReplyBytes));
    if (r.method == HttpMethod::Post) {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.postBody.c_str());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.postBody.size()));
        std::string type = "Content-Type: " + r.contentType;
        t.headers = curl_slist_append(t.headers, type.c_str());
        t.headers = curl_slist_append(t.headers, "Expect:"); // no 100-continue round trip
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
    } else {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }

    CURLMcode added = curl_multi_add_handle(static_cast<CURLM*>(multi_), e);
    if (added != CURLM_OK) return refuse(HttpErrorKind::Transport, curl_multi_strerror(added));
    t.inMulti = true;
}

void HttpClient::release(Transfer& t) {
    if (t.easy) {
        if (t.inMulti) curl_multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
        curl_easy_cleanup(t.easy);
    }
    if (t.headers) curl_slist_free_all(t.headers);
    t.easy = nullptr;
    t.headers = nullptr;
    t.inMulti = false;
}

void HttpClient::finish(Transfer& t, int curlCode) {
    auto code = static_cast<CURLcode>(curlCode);
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    if (code == CURLE_OK) {
        HttpResponse response;
        response.status = status;
        response.body = std::move(t.received);
        if (char* type = nullptr; curl_easy_getinfo(t.easy, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type)
            response.contentType = type;
        if (t.bytesOnly && (status < 200 || status > 299))
            t.error = HttpError{HttpErrorKind::Status, "status " + std::to_string(status), status};
        else
            t.response = std::move(response);
    } else if (t.overCap || code == CURLE_FILESIZE_EXCEEDED) {
        t.error =
            HttpError{HttpErrorKind::TooLarge,
                      "reply longer than " + std::to_string(t.request.maxReplyBytes) + " bytes", status};
    } else {
        std::string message = t.errorText[0] ? t.errorText : curl_easy_strerror(code);
        t.error = HttpError{kindOf(code), std::move(message), status};
    }
    t.received.clear();
    release(t);
    ready_.push_back(t.id);
}

void HttpClient::collectFinished() {
    if (!multi_) return;
    auto* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        if (t) finish(*t, msg->data.result);
    }
}

void HttpClient::poll() {
    if (transfers_.empty()) {
        ready_.clear();
        return;
    }
    collectFinished();
    std::vector<RequestId> batch;
    batch.swap(ready_);
    std::shared_ptr<bool> alive = alive_;
    for (RequestId id : batch) {
        auto it = transfers_.find(id);
        if (it == transfers_.end()) continue; // cancelled by an earlier callback
        std::unique_ptr<Transfer> transfer = std::move(it->second);
        transfers_.erase(it);
        deliver(std::move(transfer));
        if (!*alive) return; // a callback destroyed the client
    }
}

void HttpClient::deliver(std::unique_ptr<Transfer> t) {
    try {
        if (t->response) {
            if (t->onResponse) t->onResponse(*t->response);
        } else if (t->error) {
            if (t->onFailure) t->onFailure(*t->error);
        }
    } catch (const std::exception& e) {
        reporter_(std::string("HTTP callback failed: ") + e.what());
    } catch (...) {
        reporter_("HTTP callback failed with an unknown exception");
    }
}

bool HttpClient::cancel(RequestId id) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return false;
    std::unique_ptr<Transfer> transfer = std::move(it->second);
    transfers_.erase(it);
    release(*transfer);
    return true;
}

} // namespace engine
