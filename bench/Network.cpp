// HTTP round trips and socket polling on loopback against the local game server, driven the way
// the frame loop drives them: poll() again and again until the work is done.
#include "engine/net/Network.hpp"

#include "BuildInfo.hpp"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The devserver of this build with the wire fixtures, for the whole run.
class LocalServer {
public:
    // Forks the server with its standard output on a pipe, then blocks until it has printed one
    // line of JSON naming its HTTP and socket ports. Throws if that line is not a JSON object.
    LocalServer() {
        std::string exe = std::string(build_info::binaryDir) + "/tools/devserver/devserver";
        std::string fixtures = std::string(build_info::sourceDir) + "/tests/fixtures/server/wire";
        int out[2];
        if (::pipe(out) != 0) throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            ::dup2(out[1], 1);
            ::close(out[0]);
            ::execl(exe.c_str(), exe.c_str(), "--port", "0", "--fixtures", fixtures.c_str(), nullptr);
            // Reached only when execl() fails. The child's exit closes its end of the pipe, so the
            // parent reads an empty line and throws below.
            _exit(127);
        }
        ::close(out[1]);
        // Read byte by byte up to the newline. The parent has closed its own write end, otherwise
        // a child that died early would leave this loop blocked for good.
        std::string line;
        char c;
        while (::read(out[0], &c, 1) == 1 && c != '\n') line.push_back(c);
        ::close(out[0]);
        // With exceptions turned off, bad or empty input yields a discarded value, which the
        // is_object() test catches.
        auto ports = nlohmann::json::parse(line, nullptr, false);
        if (!ports.is_object()) throw std::runtime_error("the devserver did not start: " + exe);
        http_ = ports["http"];
        socket_ = ports["socket"];
    }
    // Waiting after the signal reaps the child, so no zombie remains.
    ~LocalServer() {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    // The slash is added here, so action is passed without one.
    std::string url(const std::string& action) const {
        return "http://127.0.0.1:" + std::to_string(http_) + "/" + action;
    }
    int socketPort() const { return socket_; }

private:
    pid_t pid_ = -1;
    int http_ = 0;
    int socket_ = 0;
};

// Started by the first call, shared by the benchmarks that need it, and stopped at program exit.
LocalServer& server() {
    static LocalServer instance;
    return instance;
}

engine::HttpRequest echo() {
    engine::HttpRequest r;
    r.url = server().url("echo");
    r.fields = {{"doit", "true"}, {"platform", "mobile"}, {"os", "Android"}, {"session", "bench"}};
    return r;
}

// Each iteration sends inFlight requests at once and polls until every one has succeeded or
// failed. The callbacks hold a reference to left, a local of the iteration, so the iteration must
// not end before they have all run.
void roundTrips(benchmark::State& state, int inFlight) {
    engine::Network network;
    long polls = 0, done = 0, failed = 0;
    for (auto _ : state) {
        int left = inFlight;
        for (int i = 0; i < inFlight; ++i)
            network.http().send(
                echo(), [&](const engine::HttpResponse&) { --left; },
                [&](const engine::HttpError& e) {
                    // A failure counts as finished too, or the polling loop would never end.
                    --left;
                    // The count rises on every failure, but only the first is printed.
                    if (failed++ == 0) std::fprintf(stderr, "first failure: %s\n", e.message.c_str());
                });
        while (left > 0) {
            network.poll();
            ++polls;
        }
        // Includes failed requests, so read the item rate together with the "failed" counter.
        done += inFlight;
    }
    state.SetItemsProcessed(done);
    // With 100 in flight, one poll() serves many requests: 250 polls for a batch would give 2.5.
    state.counters["polls/request"] = static_cast<double>(polls) / static_cast<double>(done);
    state.counters["failed"] = static_cast<double>(failed);
}

void BM_SequentialGet(benchmark::State& state) {
    roundTrips(state, 1);
}
BENCHMARK(BM_SequentialGet)->Iterations(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ConcurrentGet(benchmark::State& state) {
    roundTrips(state, 100);
}
// 20 batches of 100 make 2,000 requests. Real time is used because much of the wait is spent in
// the server's process, which this thread's CPU time would miss.
BENCHMARK(BM_ConcurrentGet)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

// The frame loop's cost when nothing is in flight.
void BM_IdlePoll(benchmark::State& state) {
    engine::Network network;
    for (auto _ : state) network.poll();
}
BENCHMARK(BM_IdlePoll);

// One open socket with nothing to read, and one request waiting on a slow reply.
void BM_PollWhileWaiting(benchmark::State& state) {
    engine::Network network;
    auto socket = network.createSocket();
    int lines = 0;
    // Set before connect(), so that the greeting awaited below cannot slip past.
    socket->onLine([&](const std::string&) { ++lines; });
    socket->connect("127.0.0.1", server().socketPort());
    while (lines == 0) network.poll(); // the greeting
    engine::HttpRequest slow;
    slow.url = server().url("slow");
    network.http().send(
        slow, [](const engine::HttpResponse&) {}, [](const engine::HttpError&) {});
    // Untimed polls that let the slow request get under way before measuring starts.
    for (int i = 0; i < 100; ++i) network.poll(); // connected and waiting
    for (auto _ : state) network.poll();
}
BENCHMARK(BM_PollWhileWaiting);

} // namespace
