/*
 * Starts the local game server as a child process and talks to it over HTTP on the loopback
 * address. The constructor forks, then blocks until the child prints a JSON line with its HTTP and
 * socket ports, from which the addresses and control requests are built. The record methods fetch
 * the server's whole record afresh on each call and filter it here. The static helpers fill
 * fixture folders, which has to happen before a server is started on them.
 */
#include "tests/support/DevServer.hpp"

#include "tests/support/TestPaths.hpp"

#include <httplib.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using nlohmann::json;

namespace testing_support {
namespace {

constexpr int kStartSeconds = 30;

// The process id keeps test processes running side by side apart, and the counter the servers of
// one process. A folder left by an earlier process with the same id is removed first, so no old
// record is found in it.
fs::path freshWorkDir() {
    static std::atomic<int> counter{0};
    fs::path dir = fs::temp_directory_path() /
                   ("thane-devserver-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

} // namespace

fs::path DevServer::fixturesDir(const std::string& name) {
    fs::path given(name);
    // An absolute path, such as a folder filled by writeFixtureSet, is used as it stands.
    if (given.is_absolute()) return given;
    return testsDir() / "fixtures" / "server" / given;
}

void DevServer::writeFixturesInFrontOfDefaults(const fs::path& folder, const json& front,
                                               const std::vector<std::string>& alsoDefaults) {
    fs::path defaults = fixturesDir("default");
    fs::create_directories(folder);
    // copy_file throws when the target exists, so a folder can be filled only once, and naming
    // "server.json" in alsoDefaults fails as well.
    fs::copy_file(defaults / "server.json", folder / "server.json");
    for (const std::string& file : alsoDefaults) fs::copy_file(defaults / file, folder / file);
    fs::create_directory_symlink(defaults / "static", folder / "static");
    // File names are taken in order.
    std::ofstream(folder / "00-test.json") << front.dump(1);
}

void DevServer::writeFixtureSet(const fs::path& folder, const std::vector<fs::path>& files) {
    fs::create_directories(folder);
    fs::create_directory_symlink(fixturesDir("default") / "static", folder / "static");
    int n = 0;
    for (const fs::path& file : files) {
        // The number keeps files of the same name from different folders apart: two called
        // "a.json" given first become "00-a.json" and "01-a.json".
        std::string prefix = (n < 10 ? "0" : "") + std::to_string(n++) + "-";
        fs::copy_file(file, folder / (prefix + file.filename().string()));
    }
}

bool DevServer::isGameAction(const json& record) {
    std::string path = record.value("path", "");
    // rfind with position 0 tests only the start: "static/a.png" is no action, "x/static/a.png" is
    // one. A record without a path counts as an action too.
    return path.rfind("static/", 0) != 0 && path != "event" && path != "log/error";
}

DevServer::DevServer(const std::string& fixtures, int port, bool manualClock) {
    fs::path exe = devserverExe();
    if (exe.empty() || !fs::exists(exe)) throw std::runtime_error("the devserver is not built");
    fs::path dir = fixturesDir(fixtures);
    workDir_ = freshWorkDir();
    recordFile_ = workDir_ / "wire.jsonl";

    int out[2];
    // With O_CLOEXEC both pipe ends close when the child executes the server; only the copy that
    // dup2 puts on descriptor 1 lacks the flag and stays open.
    if (::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    std::vector<std::string> args = {exe.string(), "--port",   std::to_string(port), "--fixtures",
                                     dir.string(), "--record", recordFile_.string()};
    if (manualClock) args.push_back("--manual-clock");
    // Taken before the fork, for the child to compare with. The death signal follows the thread
    // that forks, so the server has to be created on a thread that outlives it.
    pid_t parent = ::getpid();
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM); // never outlive the test
        // The death signal covers only a parent that dies after prctl. If it died between the fork
        // and that call, the child already has another parent and leaves here.
        if (::getppid() != parent) _exit(1);
        ::dup2(out[1], 1);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        _exit(127);
    }
    ::close(out[1]);
    // Stays open until stop(), since a server that prints again into a pipe without a reader would
    // get SIGPIPE.
    stdoutFd_ = out[0];

    std::string line;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kStartSeconds);
    // The line may come in pieces, so reads are joined until a newline is seen; the time left is
    // worked out anew for each wait.
    while (line.find('\n') == std::string::npos) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        pollfd p{stdoutFd_, POLLIN, 0};
        int ready = left.count() > 0 ? ::poll(&p, 1, static_cast<int>(left.count())) : 0;
        if (ready < 0 && errno == EINTR) continue;
        char buffer[256];
        ssize_t n = ready > 0 ? ::read(stdoutFd_, buffer, sizeof buffer) : 0;
        // Zero stands for a timeout or for the end of the output, and ready tells them apart.
        // stop() is called by hand because the destructor does not run when a constructor throws.
        if (n <= 0) {
            stop();
            throw std::runtime_error(ready == 0 ? "the devserver did not report its ports in time"
                                                : "the devserver ended before reporting its ports");
        }
        line.append(buffer, static_cast<std::size_t>(n));
    }
    // With exceptions off, malformed text parses to a discarded value, which is not an object, so
    // the next check catches it as well.
    json ports = json::parse(line.substr(0, line.find('\n')), nullptr, false);
    if (!ports.is_object() || !ports.contains("http") || !ports.contains("socket")) {
        stop();
        throw std::runtime_error("unexpected first line from the devserver: " + line);
    }
    httpPort_ = ports["http"].get<int>();
    socketPort_ = ports["socket"].get<int>();
}

DevServer::~DevServer() {
    stop();
    std::error_code ec;
    fs::remove_all(workDir_, ec);
}

void DevServer::stop() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        int status = 0;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // waitpid returns 0 while the child still runs. After 5 s it is killed outright, and the
        // blocking wait then reaps it so that no zombie is left.
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Resetting the id and the descriptor makes a second stop() do nothing; otherwise it could
        // signal an unrelated process that was given the same id.
        pid_ = -1;
    }
    if (stdoutFd_ >= 0) ::close(stdoutFd_);
    stdoutFd_ = -1;
}

std::string DevServer::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(httpPort_) + "/";
}

std::string DevServer::url(const std::string& action) const {
    return baseUrl() + action;
}

std::string DevServer::socketAddress() const {
    return "127.0.0.1:" + std::to_string(socketPort_);
}

std::string DevServer::control(const std::string& method, const std::string& path, const std::string& body,
                               int timeoutSeconds) const {
    httplib::Client client("127.0.0.1", httpPort_);
    client.set_connection_timeout(10);
    client.set_read_timeout(timeoutSeconds);
    std::string target = "/_devserver/" + path;
    auto result = method == "GET" ? client.Get(target.c_str())
                                  : client.Post(target.c_str(), body, "application/octet-stream");
    // An empty result means that no answer came, so it is tested before the status is read.
    if (!result || result->status != 200)
        throw std::runtime_error("devserver control request " + path + " failed");
    return result->body;
}

std::vector<json> DevServer::records() const {
    json all = json::parse(control("GET", "requests"));
    return std::vector<json>(all.begin(), all.end());
}

std::vector<json> DevServer::httpRequests() const {
    std::vector<json> out;
    for (auto& r : records())
        if (r["kind"] == "http") out.push_back(r);
    return out;
}

std::vector<json> DevServer::socketRecords() const {
    std::vector<json> out;
    for (auto& r : records())
        if (r["kind"] == "socket") out.push_back(r);
    return out;
}

std::vector<std::string> DevServer::socketLinesReceived() const {
    std::vector<std::string> out;
    for (auto& r : socketRecords())
        if (r.value("dir", "") == "in") out.push_back(r["line"].get<std::string>());
    return out;
}

int DevServer::openSocketConnections() const {
    int open = 0;
    // Connects minus closes over the whole record: connect, connect, close gives 1. Records
    // without an event change nothing.
    for (auto& r : socketRecords()) {
        std::string event = r.value("event", "");
        if (event == "connect") ++open;
        if (event == "close") --open;
    }
    return open;
}

void DevServer::reset() const {
    control("POST", "reset");
}

DevServer::ClockStep DevServer::stepClock(double at, int connection, long long received) const {
    char atText[64];
    // 17 significant digits bring a double back exactly, where std::to_string would turn 0.1234567
    // into 0.123457.
    std::snprintf(atText, sizeof atText, "%.17g", at);
    // The answer comes only once the scripts are quiet, hence 60 s instead of the usual 10.
    json answer =
        json::parse(control("POST",
                            "clock?at=" + std::string(atText) + "&conn=" + std::to_string(connection) +
                                "&received=" + std::to_string(received),
                            {}, 60));
    ClockStep step;
    step.now = answer["now"].get<double>();
    // When "next" is null or absent, step.next stays empty.
    if (answer["next"].is_number()) step.next = answer["next"].get<double>();
    step.sent = answer["sent"].get<long long>();
    step.open = answer["open"].get<bool>();
    return step;
}

int DevServer::sendSocket(const std::string& bytes) const {
    return json::parse(control("POST", "socket", bytes))["sent"].get<int>();
}

nlohmann::json localSocialSettings(const DevServer& server, bool signInAtStart) {
    return {{"serverUrl", server.baseUrl()},
            {"statisticsUrl", "http://127.0.0.1:" + std::to_string(server.httpPort())},
            {"socialNetwork", "local"},
            {"localSocialId", "local-1001"},
            {"localSocialName", "Robin Local"},
            {"localSocialToken", "local-token"},
            {"socialSignInAtStart", signInAtStart}};
}

} // namespace testing_support
