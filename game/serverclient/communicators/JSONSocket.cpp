/*
 * Moves JSON values over a line-based socket. connect() hangs four callbacks on the engine socket
 * and starts it; after that the socket's events drive the work. A received line passes through
 * lineReceived() and readLine() to the data listeners, while a connect or a close runs its own
 * list. Each dispatch walks a copy of the list and holds a shared_ptr to the object, so a listener
 * may register others or release the last owner while it runs.
 */
#include "game/serverclient/communicators/JSONSocket.hpp"

#include "engine/json/JsonReader.hpp"

#include <cctype>
#include <exception>
#include <utility>

namespace game {
namespace {

using nlohmann::json;

// Runs one listener; what it throws is reported, and the other listeners still run.
template <class Report, class Fn>
void guarded(const Report& report, const char* what, const Fn& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        report(std::string("a socket ") + what + " listener failed: " + e.what());
    } catch (...) {
        report(std::string("a socket ") + what + " listener failed with an unknown exception");
    }
}

// An empty line counts as blank, and so does a lone "\r". The unsigned char matters: std::isspace
// is undefined for negative values, which plain char can give for UTF-8 bytes.
bool isBlank(std::string_view line) {
    for (unsigned char c : line)
        if (!std::isspace(c)) return false;
    return true;
}

} // namespace

// "localhost:8080/x" gives host "localhost" and port 8080, since the digits stop at "/". "a:b:90"
// gives host "a" and port 90. Without a colon the whole text is the host and the port stays 0.
JSONSocket::Address JSONSocket::parseAddress(std::string_view address) {
    Address out;
    auto first = address.find(':');
    out.host = std::string(address.substr(0, first));
    if (first == std::string_view::npos) return out;
    std::string_view rest = address.substr(address.rfind(':') + 1);
    long port = 0;
    for (char c : rest) {
        if (c < '0' || c > '9') break;
        port = port * 10 + (c - '0');
        // Checking after each digit keeps `port` far from overflow however long the number is. For
        // "h:70000" the fifth digit passes the limit, so the host is kept and the port stays 0.
        if (port > 65535) return out; // no such port: the connect reports it
    }
    out.port = static_cast<int>(port);
    return out;
}

// Only creates the socket. Connecting is a separate step because weak_from_this() is still empty
// inside a constructor.
JSONSocket::JSONSocket(engine::Network& network, engine::ErrorReporter report)
    : socket_(network.createSocket()), report_(std::move(report)) {}

// The weak pointers held by the socket callbacks have expired by now, so an event raised by this
// close finds no object to call.
JSONSocket::~JSONSocket() {
    socket_->close();
}

void JSONSocket::connect(const std::string& address) {
    address_ = address;
    // The callbacks hold a weak pointer because this object owns the socket that stores them; a
    // shared one would keep both alive for good.
    std::weak_ptr<JSONSocket> weak = weak_from_this();
    socket_->onConnect([weak] {
        if (auto self = weak.lock()) self->connectHandler();
    });
    socket_->onLine([weak](const std::string& line) {
        if (auto self = weak.lock()) self->lineReceived(line);
    });
    socket_->onConnectFail([weak](const engine::SocketError& error) {
        if (auto self = weak.lock())
            self->report("the socket connection to " + self->address_ + " failed: " + error.message);
    });
    socket_->onClose([weak](const engine::SocketError& error) {
        auto self = weak.lock();
        if (!self) return;
        // Other kinds of close are not reported as a break, but they still reach the disconnect
        // listeners below.
        if (error.kind == engine::SocketErrorKind::Read || error.kind == engine::SocketErrorKind::Write)
            self->report("the socket connection to " + self->address_ + " broke: " + error.message);
        self->closeHandler();
    });
    // Comes after the callbacks are set, so no outcome of the attempt can arrive before someone
    // listens.
    Address parsed = parseAddress(address);
    socket_->connect(parsed.host, parsed.port);
}

void JSONSocket::on(int listenerId, Listener fn) {
    if (!fn) return;
    if (listenerId == EVENT_CONNECT)
        connectListeners_.push_back(std::move(fn));
    else if (listenerId == EVENT_DISCONNECT)
        disconnectListeners_.push_back(std::move(fn));
    else
        report("listener id " + std::to_string(listenerId) + " takes no listener without an argument");
}

void JSONSocket::on(int listenerId, DataListener fn) {
    if (!fn) return;
    if (listenerId == EVENT_DATA)
        dataListeners_.push_back(std::move(fn));
    else
        report("listener id " + std::to_string(listenerId) + " takes no data listener");
}

void JSONSocket::send(const json& value) {
    // Without indentation the text stays on one line, and line breaks inside strings are escaped,
    // so the separator occurs only at the end. Invalid UTF-8 is replaced rather than thrown as an
    // exception.
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    text += PACKAGE_SEPARATOR;
    if (!socket_->send(text)) {
        report("a socket message was not sent: the connection has gone");
        return;
    }
    ++linesSent_;
}

void JSONSocket::connectHandler() {
    auto self = shared_from_this(); // a listener may drop the last owner
    std::vector<Listener> snapshot = connectListeners_;
    auto sink = [this](const std::string& m) { report(m); };
    for (const Listener& fn : snapshot) guarded(sink, "connect", fn);
}

void JSONSocket::reportUnreadableRun() {
    if (unreadableRun_ > kReportedUnreadableLines)
        report("and " + std::to_string(unreadableRun_ - kReportedUnreadableLines) +
               " more unreadable socket lines; skipped");
    // After a run of 5 the summary says 2 more. The reset lets every caller run this freely:
    // without a new run it reports nothing.
    unreadableRun_ = 0;
}

void JSONSocket::closeHandler() {
    reportUnreadableRun();
    if (disconnected_) return;
    // Set before the listeners run, so a listener that leads back here does not start a second
    // round. Nothing resets it.
    disconnected_ = true;
    auto self = shared_from_this();
    std::vector<Listener> snapshot = disconnectListeners_;
    auto sink = [this](const std::string& m) { report(m); };
    for (const Listener& fn : snapshot) guarded(sink, "disconnect", fn);
}

// An empty `problem` is how the caller tells a blank line from a refused one. The text "null" is a
// readable line: it returns an optional that holds a JSON null.
std::optional<json> JSONSocket::readLine(std::string_view line, std::string& problem) {
    if (isBlank(line)) return std::nullopt;
    engine::JsonReader::Result read = engine::JsonReader::read(line); // never throws
    if (read.ok()) return std::move(read.value);
    problem = read.error + ", at byte " + std::to_string(read.byte) + " of " + std::to_string(line.size());
    return std::nullopt;
}

void JSONSocket::lineReceived(const std::string& line) {
    ++linesReceived_;
    std::string problem;
    std::optional<json> read = readLine(line, problem);
    if (!read) {
        // Blank lines neither extend nor end a run of unreadable ones.
        if (problem.empty()) return; // a blank line
        // A run of unreadable lines: the first few are reported, the rest counted until a
        // readable line or the close, then summarised.
        if (++unreadableRun_ <= kReportedUnreadableLines)
            report("a socket line is unreadable (" + problem + "); skipped");
        return;
    }
    reportUnreadableRun();
    const json value = std::move(*read);
    auto self = shared_from_this();
    std::vector<DataListener> snapshot = dataListeners_;
    auto sink = [this](const std::string& m) { report(m); };
    for (const DataListener& fn : snapshot) guarded(sink, "data", [&] { fn(value); });
}

void JSONSocket::close() {
    reportUnreadableRun();
    socket_->close();
}

bool JSONSocket::isOpen() const {
    return socket_->state() == engine::Socket::State::Open;
}

void JSONSocket::report(const std::string& message) const {
    engine::deliverReport(report_, {"JSONSocket", message, ""});
}

} // namespace game
