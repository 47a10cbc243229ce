#pragma once
#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace devserver {

// One scripted HTTP answer.
struct HttpReply {
    int status = 200;
    std::optional<nlohmann::json> json; // "reply": sent as application/json
    std::optional<std::string> body;    // "body": sent as it stands
    std::string contentType;            // of "body"; text/plain by default
    std::vector<std::pair<std::string, std::string>> headers;
    double delay = 0;     // seconds before answering
    bool close = false;   // announce a body, then close the connection without it
    bool chunked = false; // send the body chunked (no Content-Length)
};

// The answers of one action: a single reply, or a sequence whose last entry repeats.
struct HttpAction {
    std::string method; // upper case
    std::string path;   // the request path without its first "/"
    std::map<std::string, std::string> params;
    // Answers only once a request for each of these paths has arrived; empty: always.
    std::vector<std::string> after;
    std::vector<HttpReply> replies;
    std::size_t calls = 0;
};

struct SocketStep {
    enum class Kind { Send, Raw, Wait, Close } kind = Kind::Send;
    nlohmann::json message; // Send: written as one JSON line
    std::string raw;        // Raw: written as it stands ("raw" text, or "hex" bytes)
    double seconds = 0;     // Wait
};

// Steps run on a socket connection after a trigger: "connect" or the key of a received line.
// A script with a sequence runs its next entry at each occurrence of the trigger on a connection
// (the first entry the first time), and its last entry again once the others are used up.
struct SocketScript {
    std::size_t index = 0; // the script's place among all scripts, for counting its occurrences
    std::string on;
    double delay = 0;
    std::vector<std::vector<SocketStep>> sequence; // one entry, the steps, without a sequence
    // The steps of the given occurrence (0 for the first).
    const std::vector<SocketStep>& stepsFor(std::size_t occurrence) const;
};

// The scripted behaviour of the server, read from every *.json file at the top of a fixture
// folder (in name order); static files are served from its "static" subfolder.
class FixtureSet {
public:
    // False with a message naming the file and entry when a fixture is malformed.
    bool load(const std::filesystem::path& dir, std::string& error);

    // Fills the address placeholders: {{base}} http://127.0.0.1:P/, {{http}} http://127.0.0.1:P,
    // {{static}} http://127.0.0.1:P/static, {{socket}} 127.0.0.1:Q, {{host}}, {{httpPort}},
    // {{socketPort}}.
    void setAddresses(int httpPort, int socketPort);

    // The reply for one call of an action (moving its sequence on), or none when no action
    // matches. Among matching actions the one naming the most parameters wins (each path of
    // `after` counts as one), then file order. Every call counts as a request for `after`.
    std::optional<HttpReply> answer(const std::string& method, const std::string& path,
                                    const nlohmann::json& vars);

    std::vector<SocketScript> scriptsFor(const std::string& trigger) const;
    // The script of an index (SocketScript::index); the scripts never change after loading.
    const SocketScript& scriptAt(std::size_t index) const { return scripts_[index]; }

    std::string substitute(const std::string& text) const;
    nlohmann::json substitute(const nlohmann::json& value) const;

    const std::filesystem::path& staticDir() const { return staticDir_; }

    // Every sequence starts again from its first reply, and no request counts as arrived.
    void restartSequences();

    // A "merge" entry: merged (RFC 7386) into every JSON reply of the actions with its method
    // and path, once all files are read.
    struct Merge {
        std::string where;
        std::string method;
        std::string path;
        nlohmann::json patch;
    };

private:
    bool loadFile(const std::filesystem::path& file, std::string& error);
    bool applyMerges(std::string& error);

    std::vector<HttpAction> actions_;
    std::set<std::string> requested_; // paths that have had a request
    std::vector<SocketScript> scripts_;
    std::vector<Merge> merges_;
    std::filesystem::path staticDir_;
    std::vector<std::pair<std::string, std::string>> placeholders_;
    mutable std::mutex mutex_;
};

} // namespace devserver
