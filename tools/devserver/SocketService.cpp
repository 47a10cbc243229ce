/*
 * Serves newline-delimited text over loopback TCP and plays fixture scripts back to the clients.
 * One thread accepts, one thread per connection reads, and a trigger that matches scripts gets a
 * thread of its own; these threads are detached and keep their Connection alive through a
 * shared_ptr, while connections_ holds only weak pointers. Outgoing bytes go through sendBytes and
 * closing goes through shut, which takes effect once per connection. The totals in counts_ tell
 * step how far a connection has come before it moves the clock. bind must succeed before start is
 * called.
 */
#include "tools/devserver/SocketService.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace devserver {

using nlohmann::json;

SocketService::Connection::~Connection() {
    if (fd >= 0) ::close(fd);
}

SocketService::SocketService(FixtureSet& fixtures, Recorder& recorder, bool manualClock)
    : fixtures_(fixtures), recorder_(recorder), clock_(manualClock) {}

SocketService::~SocketService() {
    if (listenFd_ >= 0) ::close(listenFd_);
}

int SocketService::bind(int port, std::string& error) {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) {
        error = std::string("socket: ") + std::strerror(errno);
        return -1;
    }
    // Lets a restarted server bind the same port while old connections still linger in TIME_WAIT.
    int on = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listenFd_, 1024) != 0) {
        error = "cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + std::strerror(errno);
        return -1;
    }
    // With port 0 the kernel picks the port, so the real number has to be read back from the
    // socket.
    socklen_t length = sizeof address;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

void SocketService::start() {
    std::thread([this] { acceptLoop(); }).detach();
}

void SocketService::acceptLoop() {
    for (;;) {
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            std::fprintf(stderr, "devserver: socket accept failed: %s\n", std::strerror(errno));
            // The pause keeps a lasting failure, such as running out of descriptors, from turning
            // this loop into a busy spin.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        // Sends short lines at once instead of holding them back to be merged with later data.
        int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        auto c = std::make_shared<Connection>();
        c->id = nextId_++;
        c->fd = fd;
        {
            std::lock_guard<std::mutex> lock(connectionsMutex_);
            connections_[c->id] = c;
        }
        count(c->id, 0, 0);
        recorder_.record({{"kind", "socket"}, {"conn", c->id}, {"event", "connect"}});
        trigger(c, "connect");
        // The reader starts after the connect trigger, so the connect scripts have taken their
        // occurrences before any received line can trigger more.
        std::thread([this, c] { readLoop(c); }).detach();
    }
}

void SocketService::readLoop(std::shared_ptr<Connection> c) {
    std::string tail;
    char buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::recv(c->fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        tail.append(buffer, static_cast<std::size_t>(n));
        std::size_t start = 0;
        // Handles each complete line and leaves the rest in tail for the next recv. After
        // receiving two lines and half of a third, start ends up just past the second newline and
        // only the half line is kept.
        for (std::size_t end; (end = tail.find('\n', start)) != std::string::npos; start = end + 1) {
            std::string line = tail.substr(start, end - start);
            // The false argument makes a parse failure come back as a discarded value instead of
            // an exception, which would end the process from this thread.
            json parsed = json::parse(line, nullptr, false);
            json record = {{"kind", "socket"}, {"conn", c->id}, {"dir", "in"}, {"line", line}};
            if (parsed.is_discarded()) {
                record["json"] = nullptr;
                record["error"] = "not JSON";
            } else {
                record["json"] = parsed;
            }
            recorder_.record(record);
            if (parsed.is_object() && parsed.contains("key") && parsed["key"].is_string())
                trigger(c, parsed["key"].get<std::string>());
            // Counted after the trigger, so when step sees this line as read, the scripts it set
            // off have already been announced to the clock.
            count(c->id, 1, 0);
        }
        tail.erase(0, start);
        // The limit applies to the unfinished line left after complete ones are removed; exactly
        // kMaxLineBytes still passes.
        if (tail.size() > kMaxLineBytes) {
            shut(*c, "server", "line too long");
            return;
        }
    }
    shut(*c, "client");
}

void SocketService::trigger(const std::shared_ptr<Connection>& c, const std::string& on) {
    auto scripts = fixtures_.scriptsFor(on);
    if (scripts.empty()) return;
    // The occurrence is counted here, in the order the triggers came.
    std::vector<Run> runs;
    {
        std::lock_guard<std::mutex> lock(c->stateMutex);
        for (const SocketScript& script : scripts) {
            // The post-increment hands out the old value: the first trigger on a connection gets
            // occurrence 0, the second gets 1.
            std::size_t occurrence = c->occurrences[script.index]++;
            runs.push_back({script.delay, &fixtures_.scriptAt(script.index).stepsFor(occurrence)});
        }
    }
    // Announced on the triggering thread, before the script thread exists, so the clock knows of
    // the run however late that thread gets scheduled.
    clock_.announce();
    std::thread([this, c, runs = std::move(runs)]() mutable { runScripts(c, std::move(runs)); }).detach();
}

void SocketService::runScripts(std::shared_ptr<Connection> c, std::vector<Run> runs) {
    auto closed = [&c] { return !c->isOpen(); };
    std::optional<double> start = clock_.begin(closed);
    // Calls end on every way out, including the early returns and a begin that gave no start time,
    // so each announce is matched by one end.
    struct End {
        ScriptClock& clock;
        ~End() { clock.end(); }
    } end{clock_};
    if (!start) return;
    // Deadlines add up from the start time, not from the current time, so slow sends don't shift
    // later steps. With a start of 10, a delay of 0.5 and a wait of 2, the deadlines are 10.5 and
    // 12.5. The next script's delay continues from there.
    double t = *start;
    for (const Run& run : runs) {
        if (run.delay > 0 && !clock_.waitUntil(t += run.delay, closed)) return;
        for (const auto& step : *run.steps) {
            switch (step.kind) {
            case SocketStep::Kind::Send: {
                std::string line = dumpSafely(fixtures_.substitute(step.message));
                if (!sendBytes(*c, line + "\n",
                               {{"kind", "socket"}, {"conn", c->id}, {"dir", "out"}, {"line", line}}))
                    return;
                break;
            }
            case SocketStep::Kind::Raw: {
                std::string bytes = fixtures_.substitute(step.raw);
                if (!sendBytes(*c, bytes,
                               {{"kind", "socket"}, {"conn", c->id}, {"dir", "out"}, {"raw", bytes}}))
                    return;
                break;
            }
            case SocketStep::Kind::Wait:
                if (!clock_.waitUntil(t += step.seconds, closed)) return;
                break;
            case SocketStep::Kind::Close:
                shut(*c, "server");
                return;
            }
        }
    }
}

bool SocketService::Connection::isOpen() {
    std::lock_guard<std::mutex> lock(stateMutex);
    return open;
}

// Holds writeMutex from the ownership check to the last byte, so the record order matches the byte
// order on the connection and two writers can't interleave. Returns false if the connection is
// closed or the send fails.
bool SocketService::sendBytes(Connection& c, const std::string& bytes, const json& record) {
    std::thread::id self = std::this_thread::get_id();
    std::unique_lock<std::mutex> lock(c.writeMutex);
    while (c.lineOwner && *c.lineOwner != self) {
        if (!c.isOpen()) return false;
        // shut doesn't notify lineFree, so the wait is cut into 50 ms slices to notice a
        // connection that closed meanwhile.
        c.lineFree.wait_for(lock, std::chrono::milliseconds(50));
    }
    if (!c.isOpen()) return false;
    // Empty input counts as ending the line, so it releases ownership instead of claiming it.
    bool endsLine = bytes.empty() || bytes.back() == '\n';
    if (endsLine)
        c.lineOwner.reset();
    else
        c.lineOwner = self;
    json entry = record;
    if (clock_.manual()) entry["at"] = clock_.now();
    // Recorded before sending, so the entry exists by the time the peer can react to the bytes.
    recorder_.record(entry);
    std::size_t sent = 0;
    bool ok = true;
    // send may accept only part of the data, so the loop continues from the first unsent byte.
    while (sent < bytes.size()) {
        ssize_t n = ::send(c.fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        sent += static_cast<std::size_t>(n);
    }
    if (endsLine) c.lineFree.notify_all();
    // Counts newlines, not calls: two lines in one write add 2, and a fragment without a newline
    // adds 0.
    if (ok) count(c.id, 0, static_cast<long long>(std::count(bytes.begin(), bytes.end(), '\n')));
    return ok;
}

// Closes a connection once: the first caller flips open and records who closed it, later callers
// return at once. When the server closes, the woken reader calls this again as "client", and that
// call does nothing.
void SocketService::shut(Connection& c, const char* by, const std::string& reason) {
    {
        std::lock_guard<std::mutex> lock(c.stateMutex);
        if (!c.open) return;
        c.open = false;
    }
    c.changed.notify_all();
    // open is already false here, so a script wait that checks its closed predicate after the poke
    // sees the change.
    clock_.poke();
    count(c.id, 0, 0, true);
    json record = {{"kind", "socket"}, {"conn", c.id}, {"event", "close"}, {"by", by}};
    if (!reason.empty()) record["reason"] = reason;
    recorder_.record(record);
    ::shutdown(c.fd, SHUT_RDWR); // wakes the reader; the descriptor closes with the connection
    std::lock_guard<std::mutex> list(connectionsMutex_);
    connections_.erase(c.id);
}

// Targets are gathered under connectionsMutex_ but written to after it is released, since a slow
// peer can block a send and would otherwise hold up accepting and closing.
int SocketService::write(const std::string& bytes, int connection) {
    std::vector<std::shared_ptr<Connection>> targets;
    {
        std::lock_guard<std::mutex> lock(connectionsMutex_);
        for (auto& [id, weak] : connections_)
            if (auto c = weak.lock(); c && (connection <= 0 || id == connection)) targets.push_back(c);
    }
    int count = 0;
    for (auto& c : targets)
        if (sendBytes(*c, bytes, {{"kind", "socket"}, {"conn", c->id}, {"dir", "out"}, {"raw", bytes}}))
            ++count;
    return count;
}

void SocketService::count(int connection, long long in, long long out, bool closed) {
    std::lock_guard<std::mutex> lock(countsMutex_);
    // Creates the entry on first use. Entries stay after the connection closes, so step can still
    // report what was sent.
    Counts& counts = counts_[connection];
    counts.in += in;
    counts.out += out;
    if (closed) counts.open = false;
    countsChanged_.notify_all();
}

json SocketService::step(double at, int connections, long long received) {
    constexpr auto kSettle = std::chrono::seconds(20);
    {
        std::unique_lock<std::mutex> lock(countsMutex_);
        bool arrived = countsChanged_.wait_for(lock, kSettle, [&] {
            if (connections <= 0) return true;
            // Ids are handed out from 1 in accept order, so the number of connections is also the
            // newest one's id: 3 means connection 3. A closed connection ends the wait too, as it
            // will read nothing more.
            auto it = counts_.find(connections);
            return it != counts_.end() && (it->second.in >= received || !it->second.open);
        });
        if (!arrived)
            return {{"error", "connection " + std::to_string(connections) + " did not read " +
                                  std::to_string(received) + " lines"}};
    }
    // countsMutex_ must be free here: the scripts this wakes call count after each send and would
    // block on it.
    if (!clock_.advanceTo(at, kSettle)) return {{"error", "the scripts did not settle"}};
    json answer = {{"now", clock_.now()}, {"next", nullptr}, {"sent", 0}, {"open", false}};
    if (auto next = clock_.nextDeadline()) answer["next"] = *next;
    std::lock_guard<std::mutex> lock(countsMutex_);
    if (auto it = counts_.find(connections); it != counts_.end()) {
        answer["sent"] = it->second.out;
        answer["open"] = it->second.open;
    }
    return answer;
}

void SocketService::restartSequences() {
    // Takes connectionsMutex_ and then stateMutex. shut releases stateMutex before it takes
    // connectionsMutex_, so the two can't deadlock.
    std::lock_guard<std::mutex> lock(connectionsMutex_);
    for (auto& [id, weak] : connections_)
        if (auto c = weak.lock()) {
            std::lock_guard<std::mutex> state(c->stateMutex);
            c->occurrences.clear();
        }
}

} // namespace devserver
