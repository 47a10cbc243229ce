/*
 * Moves a local server's manual clock to the game's time over HTTP and holds the frame until the
 * socket lines that result have been read. sync() polls the network, decides whether the server
 * has anything to do, has step() send one blocking POST, then polls until the line count named in
 * the reply has arrived. Those lines can make the game send more, so the loop goes round until
 * nothing is left. The first failure sets failed_, and from then on sync() returns false at once.
 */
#include "app/DevServerClock.hpp"

#include "game/serverclient/communicators/CommunicatorSocket.hpp"

#include <SDL.h>
#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <iomanip>
#include <sstream>

namespace app {
namespace {

constexpr int kRounds = 50;          // client and server answering each other within one frame
constexpr double kReadTimeout = 20;  // seconds of wall time for the server's lines to come
constexpr long kRequestTimeout = 30; // seconds for the server's scripts to settle

// libcurl takes any return value other than the byte count it passed as an error and aborts the
// transfer.
size_t collect(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

} // namespace

DevServerClock::DevServerClock(std::string serverUrl, SocketSource socket, std::function<void()> pollNetwork)
    : socket_(std::move(socket)), poll_(std::move(pollNetwork)) {
    if (serverUrl.empty() || serverUrl.back() != '/') serverUrl += '/';
    clockUrl_ = serverUrl + "_devserver/clock";
}

bool DevServerClock::sync(double gameSeconds) {
    if (failed_) return false;
    for (int round = 0; round < kRounds; ++round) {
        poll_();
        std::shared_ptr<game::CommunicatorSocket> socket = socket_();
        // Line counts belong to one connection, so a new socket starts again from 0. Holding
        // counted_ as a shared_ptr keeps the old socket's address from being reused, which would
        // make a new socket look like the old one.
        if (socket && socket != counted_ && socket->isConnected()) {
            counted_ = socket;
            ++connections_;
            syncedLines_ = 0;
        }
        const bool ours = socket && socket == counted_;
        const long long sent = ours ? static_cast<long long>(socket->linesSent()) : syncedLines_;
        const bool due = next_ && *next_ <= gameSeconds;
        // The connection test makes a fresh connection cause a step even before the game has sent
        // a line on it.
        if (!due && sent == syncedLines_ && connections_ == syncedConnections_) return true;
        std::optional<Step> moved = step(gameSeconds, connections_, sent);
        if (!moved) return false;
        next_ = moved->next;
        syncedLines_ = sent;
        syncedConnections_ = connections_;
        if (!ours) continue;
        const Uint64 start = SDL_GetTicks64();
        // A socket that closes ends the wait without a failure; the next round then looks at the
        // state afresh.
        while (socket->isOpen() && static_cast<long long>(socket->linesReceived()) < moved->sent) {
            if (SDL_GetTicks64() - start > static_cast<Uint64>(kReadTimeout * 1000)) {
                fail("the server's lines did not come");
                return false;
            }
            poll_();
            SDL_Delay(1);
        }
    }
    fail("client and server kept answering each other");
    return false;
}

std::optional<DevServerClock::Step> DevServerClock::step(double at, int connection, long long received) {
    std::ostringstream url;
    // The classic locale keeps a decimal point in the URL, and 17 digits carry a double without
    // loss.
    url.imbue(std::locale::classic());
    url << std::setprecision(17) << clockUrl_ << "?at=" << at << "&conn=" << connection
        << "&received=" << received;
    CURL* curl = curl_easy_init();
    if (!curl) {
        fail("no HTTP client");
        return std::nullopt;
    }
    std::string body;
    const std::string target = url.str();
    curl_easy_setopt(curl, CURLOPT_URL, target.c_str());
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, "");
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kRequestTimeout);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    if (code != CURLE_OK || status != 200) {
        fail("the clock step failed (" + std::string(curl_easy_strerror(code)) + ", status " +
             std::to_string(status) + "): " + body);
        return std::nullopt;
    }
    // With exceptions off, bad JSON yields a discarded value, which fails the is_object() test
    // below.
    nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    if (!reply.is_object() || !reply.contains("sent") || !reply["sent"].is_number_integer()) {
        fail("the clock step's reply is not understood: " + body);
        return std::nullopt;
    }
    Step s;
    s.sent = reply["sent"].get<long long>();
    if (reply.contains("next") && reply["next"].is_number()) s.next = reply["next"].get<double>();
    return s;
}

void DevServerClock::fail(const std::string& why) {
    if (!failed_)
        std::fprintf(stderr, "thanecraft: --devserver-clock: %s; the server's clock stops here\n",
                     why.c_str());
    failed_ = true;
}

} // namespace app
