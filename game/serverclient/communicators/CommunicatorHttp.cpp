/*
 * Turns an action name and a JSON parameter object into an HTTP request and sorts what comes back.
 * send counts the request, adds the common parameters, flattens them into form fields and gives
 * the client two lambdas, one leading to completed and one to failed. Both drop the request id and
 * lower the shared count through finishOne, whose fall to zero sets off the full-complete notices.
 * The lambdas hold weak references, so the object must be owned by a shared pointer, which create
 * provides.
 */
#include "game/serverclient/communicators/CommunicatorHttp.hpp"

#include "engine/json/JsonReader.hpp"

#include <cmath>
#include <exception>
#include <utility>

namespace game {
namespace {

using nlohmann::json;

// From this size on a double no longer represents every integer, and much larger ones would not
// fit the 64-bit cast in formValue.
constexpr double kExactIntegerLimit = 9007199254740992.0; // 2^53

// The code may come as a number or as text: 50001, 50001.0 and "50001" match, while "50001 " does
// not.
bool isSessionEndCode(const json& code) {
    if (code.is_number()) {
        double value = code.get<double>();
        return value == 50001 || value == 50002;
    }
    if (code.is_string()) {
        const auto& text = code.get_ref<const std::string&>();
        return text == "50001" || text == "50002";
    }
    return false;
}

// An object whose "errors", when present and not null, is a list.
bool isEnvelope(const json& reply) {
    if (!reply.is_object()) return false;
    auto errors = reply.find("errors");
    return errors == reply.end() || errors->is_null() || errors->is_array();
}

// `name` is one shared buffer: each child appends its key, recurses, and the buffer is cut back to
// its old length for the next sibling. {"data":{"army":3},"ids":[7,8]} gives data[army]=3,
// ids[0]=7 and ids[1]=8. Only keys of the first level stay without brackets. Empty objects and
// lists add nothing because their loops never run.
void flatten(const json& value, std::string& name, bool top, engine::FormFields& out) {
    auto visit = [&](const std::string& key, const json& child) {
        std::size_t keep = name.size();
        name += top ? key : "[" + key + "]";
        flatten(child, name, false, out);
        name.resize(keep);
    };
    if (value.is_object()) {
        for (const auto& [key, child] : value.items()) visit(key, child);
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) visit(std::to_string(i), value[i]);
    } else if (value.is_null() || top) {
        return;
    } else if (value.is_number_float() && !std::isfinite(value.get<double>())) {
        // JSON has no text for NaN or infinity; dump would send the word null, so the field is
        // left out.
        return;
    } else {
        out.emplace_back(name, CommunicatorHttp::formValue(value));
    }
}

} // namespace

std::shared_ptr<CommunicatorHttp> CommunicatorHttp::create(engine::HttpClient& client, std::string address,
                                                           Options options) {
    // make_shared cannot reach the private constructor, hence the plain new.
    return std::shared_ptr<CommunicatorHttp>(
        new CommunicatorHttp(client, std::move(address), std::move(options)));
}

CommunicatorHttp::CommunicatorHttp(engine::HttpClient& client, std::string address, Options options)
    : client_(client), address_(std::move(address)), options_(std::move(options)) {}

CommunicatorHttp::~CommunicatorHttp() {
    // The weak references already keep late replies from reaching this object; cancelling also
    // ends the requests in the client.
    for (auto id : inFlight_) client_.cancel(id);
}

void CommunicatorHttp::setSession(std::string session) {
    session_ = std::move(session);
}

void CommunicatorHttp::onStart(Notice fn) {
    // An empty function is dropped here, since calling one would throw on each start.
    if (fn) startCallbacks_.push_back(std::move(fn));
}

void CommunicatorHttp::onFullComplete(Notice fn) {
    if (fn) fullCompleteCallbacks_.push_back(std::move(fn));
}

void CommunicatorHttp::onSendFail(Notice fn) {
    // Passing an empty function removes the handler.
    sendFailCallback_ = std::move(fn);
}

void CommunicatorHttp::onLogout(Notice fn) {
    logoutCallback_ = std::move(fn);
}

std::string CommunicatorHttp::formValue(const json& value) {
    switch (value.type()) {
    case json::value_t::string:
        return value.get<std::string>();
    case json::value_t::boolean:
        return value.get<bool>() ? "true" : "false";
    case json::value_t::number_integer:
        return std::to_string(value.get<std::int64_t>());
    case json::value_t::number_unsigned:
        return std::to_string(value.get<std::uint64_t>());
    case json::value_t::number_float: {
        double d = value.get<double>();
        // 3.0 travels as "3", while 2.5 fails the floor test and goes out through dump as "2.5".
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < kExactIntegerLimit)
            return std::to_string(static_cast<std::int64_t>(d));
        return value.dump();
    }
    default:
        return value.dump();
    }
}

std::optional<json> CommunicatorHttp::readEnvelope(std::string_view body, std::string& problem) {
    engine::JsonReader::Result read = engine::JsonReader::read(body);
    if (!read.ok()) {
        problem = read.error;
        return std::nullopt;
    }
    if (!isEnvelope(read.value)) {
        problem = "not an envelope";
        return std::nullopt;
    }
    return std::move(read.value);
}

// Entries that are not objects are skipped, so {"errors":[1,{"code":"50002"}]} still ends the
// session.
bool CommunicatorHttp::endsSession(const json& reply) {
    auto errors = reply.find("errors");
    if (errors == reply.end() || !errors->is_array()) return false;
    for (const json& entry : *errors) {
        if (!entry.is_object()) continue;
        auto code = entry.find("code");
        if (code != entry.end() && isSessionEndCode(*code)) return true;
    }
    return false;
}

engine::FormFields CommunicatorHttp::fixParameters(const json& parameters) {
    engine::FormFields out;
    if (!parameters.is_object()) return out;
    std::string name;
    flatten(parameters, name, true, out);
    return out;
}

void CommunicatorHttp::send(const std::string& action, Callback callback, std::optional<json> parameters,
                            bool isPost, Notice failed) {
    // Counted before the start notices run, so they already see this request in activeRequests().
    // Each way a request ends must reach finishOne once, or the count never returns to zero.
    ++activeRequests_;
    runNotices(startCallbacks_, "start");

    json params = parameters ? std::move(*parameters) : json{{"doit", true}};
    // An explicit null quietly becomes an empty object; a list or a plain value is reported first
    // and then dropped.
    if (!params.is_object()) {
        if (!params.is_null()) report("parameters of " + action + " are not an object; none sent");
        params = json::object();
    }
    // Set after the caller's parameters, so these values replace entries of the same name.
    params["platform"] = "mobile";
    params["os"] = options_.systemName.find("iOS") != std::string::npos ? "iOS" : "Android";

    engine::HttpRequest request;
    request.method = isPost ? engine::HttpMethod::Post : engine::HttpMethod::Get;
    request.url = address_ + action;
    // A POST names the session in the address even when none is set, as "?session=" with nothing
    // after it. A GET sends it as a form field, and only once setSession has been called.
    if (isPost)
        request.url += "?session=" + engine::FormEncoding::escape(session_.value_or(""));
    else if (session_)
        params["session"] = *session_;
    request.fields = fixParameters(params);
    request.connectTimeout = options_.connectTimeout;
    request.totalTimeout = options_.totalTimeout;

    try {
        auto weak = weak_from_this();
        // The id is known only after client_.send returns, yet both lambdas need it, so they share
        // a cell that is filled afterwards.
        auto id = std::make_shared<engine::HttpClient::RequestId>(0);
        *id = client_.send(
            std::move(request),
            [weak, id, action, callback = std::move(callback), failed](const engine::HttpResponse& response) {
                if (auto self = weak.lock()) self->completed(*id, action, callback, failed, response);
            },
            [weak, id, action, failed](const engine::HttpError& error) {
                if (auto self = weak.lock()) self->failed(*id, action, failed, error);
            });
        inFlight_.insert(*id);
    } catch (const std::exception& e) {
        // A request that cannot start ends like a transport failure. `failed` is still usable here
        // because the lambdas captured copies of it.
        report("request " + action + " could not start: " + e.what());
        runSendFail(action, failed);
        finishOne();
    }
}

void CommunicatorHttp::completed(engine::HttpClient::RequestId id, const std::string& action,
                                 const Callback& callback, const Notice& failed,
                                 const engine::HttpResponse& response) {
    // The count falls before the reply is handled: a lone request goes from 1 to 0, the
    // full-complete notices run, and only then the callback. A request sent from the callback
    // therefore begins a new round.
    inFlight_.erase(id);
    finishOne();
    std::string problem;
    std::optional<json> envelope = readEnvelope(response.body, problem);
    if (!envelope) {
        // The HTTP status appears only in this report; a reply with status 500 and a valid
        // envelope is handled like any other.
        report("reply to " + action + " is not a JSON envelope (status " + std::to_string(response.status) +
               ", " + std::to_string(response.body.size()) + " bytes, " + problem + ")");
        runSendFail(action, failed);
        return;
    }
    const json& reply = *envelope;
    try {
        // A session-ending reply reaches neither the callback nor the request's failure notice.
        if (endsSession(reply)) {
            if (logoutCallback_) {
                Notice logout = logoutCallback_; // may replace itself
                logout();
            }
            return;
        }
        if (callback) callback(reply);
    } catch (const std::exception& e) {
        report("handling the reply to " + action + " failed: " + e.what());
    } catch (...) {
        report("handling the reply to " + action + " failed with an unknown exception");
    }
}

void CommunicatorHttp::failed(engine::HttpClient::RequestId id, const std::string& action,
                              const Notice& failed, const engine::HttpError& error) {
    inFlight_.erase(id);
    if (error.kind == engine::HttpErrorKind::BadAddress)
        report("request " + action + " refused: " + error.message);
    // The handlers run before the count falls, so a retry sent from one raises it from 1 to 2, and
    // finishOne then leaves 1 without announcing completion.
    runSendFail(action, failed);
    finishOne();
}

void CommunicatorHttp::finishOne() {
    if (activeRequests_ > 0) --activeRequests_;
    if (activeRequests_ == 0) runNotices(fullCompleteCallbacks_, "all-complete");
}

void CommunicatorHttp::runNotices(const std::vector<Notice>& notices, const char* what) {
    // A notice added during the run is first called in the next one, and a throwing notice does
    // not stop those after it.
    std::vector<Notice> snapshot = notices; // a notice may register another
    for (const Notice& fn : snapshot) {
        try {
            fn();
        } catch (const std::exception& e) {
            report(std::string("an HTTP ") + what + " notice failed: " + e.what());
        } catch (...) {
            report(std::string("an HTTP ") + what + " notice failed with an unknown exception");
        }
    }
}

void CommunicatorHttp::runSendFail(const std::string& action, const Notice& failed) {
    // Each handler has its own try block, so a throwing send-fail handler does not keep the
    // request's own notice from running.
    auto run = [&](const Notice& fn, const char* what) {
        if (!fn) return;
        Notice copy = fn; // the handler may replace itself
        try {
            copy();
        } catch (const std::exception& e) {
            report(std::string("the ") + what + " of " + action + " failed: " + e.what());
        } catch (...) {
            report(std::string("the ") + what + " of " + action + " failed with an unknown exception");
        }
    };
    run(sendFailCallback_, "send-fail handler");
    run(failed, "failure notice");
}

void CommunicatorHttp::report(const std::string& message) const {
    engine::deliverReport(options_.report, {"CommunicatorHttp", message, ""});
}

} // namespace game
