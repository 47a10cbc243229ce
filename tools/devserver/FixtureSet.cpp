/*
 * Reads JSON fixture files from a folder into HTTP actions, socket scripts and merge patches, then
 * picks answers to requests from them. load takes the files in sorted order; the parse helpers
 * throw FixtureError, which loadFile turns into the error text. Merges run after the last file is
 * read, so they can patch actions from any file. At run time answer chooses an action and steps
 * through its replies, and substitute fills in the addresses given to setAddresses. answer and
 * restartSequences share the call counts and requested paths under mutex_.
 */
#include "tools/devserver/FixtureSet.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace devserver {
namespace {

using nlohmann::json;

// A fixture mistake, reported with where it is.
struct FixtureError {
    // The full text for the user, starting with the place, such as a.json: http[2].sequence[0]:
    // and then the mistake.
    std::string message;
};

// Refusing unknown members makes a misspelt name an error instead of a setting that is silently
// ignored. Missing members are not noticed here; callers check those they need.
void requireOnly(const json& object, const std::set<std::string>& allowed, const std::string& where) {
    if (!object.is_object()) throw FixtureError{where + ": must be an object"};
    for (const auto& [key, value] : object.items())
        if (!allowed.count(key)) throw FixtureError{where + ": unknown member \"" + key + "\""};
}

// A missing member counts as 0, so no delay has to be written out. Fractions such as 0.5 are fine.
double seconds(const json& object, const char* key, const std::string& where) {
    if (!object.contains(key)) return 0;
    const json& v = object[key];
    if (!v.is_number() || v.get<double>() < 0)
        throw FixtureError{where + ": \"" + key + "\" must be a number of seconds, 0 or more"};
    return v.get<double>();
}

// Only a real JSON boolean is accepted; 1 or "true" in quotes is an error. A missing member is
// false.
bool flag(const json& object, const char* key, const std::string& where) {
    if (!object.contains(key)) return false;
    if (!object[key].is_boolean()) throw FixtureError{where + ": \"" + key + "\" must be true or false"};
    return object[key].get<bool>();
}

std::string text(const json& object, const char* key, const std::string& where) {
    // Callers make sure the member exists. If it did not, at would throw a json::exception, which
    // loadFile also reports.
    const json& v = object.at(key);
    if (!v.is_string()) throw FixtureError{where + ": \"" + key + "\" must be a text"};
    return v.get<std::string>();
}

// Parameter values compare as the client writes them.
std::string paramText(const json& v, const std::string& where) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    // dump writes 5 as 5 but 1.0 as 1.0, and answer compares the exact text, so the fixture has to
    // use the same notation as the request.
    if (v.is_number()) return v.dump();
    throw FixtureError{where + ": parameter values must be texts, numbers or yes/no"};
}

// No member is required: an empty object gives an HttpReply with its defaults, which is what an
// action with only a path answers.
HttpReply parseReply(const json& r, const std::string& where) {
    requireOnly(r, {"status", "reply", "body", "contentType", "headers", "delay", "close", "chunked"}, where);
    HttpReply reply;
    if (r.contains("status")) {
        // The type is tested before the value is read. 200.0 is refused too, since JSON numbers
        // with a fraction part are not integers here.
        if (!r["status"].is_number_integer() || r["status"].get<int>() < 100 || r["status"].get<int>() > 599)
            throw FixtureError{where + ": \"status\" must be a whole number from 100 to 599"};
        reply.status = r["status"].get<int>();
    }
    if (r.contains("reply") && r.contains("body"))
        throw FixtureError{where + ": give \"reply\" or \"body\", not both"};
    // Takes any JSON value, but applyMerges can later patch only replies that are objects.
    if (r.contains("reply")) reply.json = r["reply"];
    if (r.contains("body")) reply.body = text(r, "body", where);
    if (r.contains("contentType")) reply.contentType = text(r, "contentType", where);
    if (r.contains("headers")) {
        if (!r["headers"].is_object()) throw FixtureError{where + ": \"headers\" must be an object of texts"};
        for (const auto& [name, value] : r["headers"].items()) {
            if (!value.is_string()) throw FixtureError{where + ": header \"" + name + "\" must be a text"};
            reply.headers.emplace_back(name, value.get<std::string>());
        }
    }
    reply.delay = seconds(r, "delay", where);
    reply.close = flag(r, "close", where);
    reply.chunked = flag(r, "chunked", where);
    return reply;
}

// Builds an action from either one reply written inline or a "sequence" of them. The result holds
// at least one reply in both cases, which answer relies on when it computes replies.size() - 1.
HttpAction parseAction(const json& a, const std::string& where) {
    // The same names as in parseReply. A new reply member must be added in both places: missing
    // here, it is refused inline; missing there, it is refused everywhere.
    static const std::set<std::string> replyKeys = {"status",  "reply", "body",  "contentType",
                                                    "headers", "delay", "close", "chunked"};
    std::set<std::string> allowed = {"method", "path", "params", "after", "sequence"};
    allowed.insert(replyKeys.begin(), replyKeys.end());
    requireOnly(a, allowed, where);
    if (!a.contains("path")) throw FixtureError{where + ": \"path\" is missing"};
    HttpAction action;
    action.path = text(a, "path", where);
    action.method = a.contains("method") ? text(a, "method", where) : "GET";
    // answer compares methods exactly, so "post" in a fixture is stored as POST. The lambda takes
    // unsigned char because toupper is undefined for negative char values.
    std::transform(action.method.begin(), action.method.end(), action.method.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (a.contains("params")) {
        if (!a["params"].is_object()) throw FixtureError{where + ": \"params\" must be an object"};
        for (const auto& [name, value] : a["params"].items()) action.params[name] = paramText(value, where);
    }
    if (a.contains("after")) {
        // One path, or a list of paths that must all have been asked for.
        if (a["after"].is_array()) {
            // Paths are matched exactly in answer. An empty list sets no condition.
            for (const json& path : a["after"]) {
                if (!path.is_string()) throw FixtureError{where + ": \"after\" must list paths"};
                action.after.push_back(path.get<std::string>());
            }
        } else {
            action.after.push_back(text(a, "after", where));
        }
    }
    // Gathers the reply members that stand directly in the action, so parseReply can check them
    // like a reply from a sequence: path "a" with status 404 leaves an object with just the
    // status.
    json inline_ = json::object();
    for (const auto& [key, value] : a.items())
        if (replyKeys.count(key)) inline_[key] = value;
    if (a.contains("sequence")) {
        if (!inline_.empty())
            throw FixtureError{where + ": give the replies inline or in \"sequence\", not both"};
        // An empty list is refused because answer needs a last reply to repeat.
        if (!a["sequence"].is_array() || a["sequence"].empty())
            throw FixtureError{where + ": \"sequence\" must be a non-empty list of replies"};
        for (std::size_t i = 0; i < a["sequence"].size(); ++i)
            action.replies.push_back(
                parseReply(a["sequence"][i], where + ".sequence[" + std::to_string(i) + "]"));
    } else {
        action.replies.push_back(parseReply(inline_, where));
    }
    return action;
}

// "7b 22" or "7b22": bytes that a text cannot hold, such as half of a UTF-8 character.
std::string fromHex(const std::string& hex, const std::string& where) {
    // White space goes first, so the pairs are counted on digits alone: "7b 2" has three and is
    // refused.
    std::string digits;
    for (char c : hex)
        if (!std::isspace(static_cast<unsigned char>(c))) digits.push_back(c);
    if (digits.size() % 2 != 0) throw FixtureError{where + ": \"hex\" needs pairs of hex digits"};
    std::string out;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        try {
            std::size_t used = 0;
            int byte = std::stoi(digits.substr(i, 2), &used, 16);
            // stoi stops at the first character it cannot use, so "4g" gives 4 with used = 1.
            // Throwing here sends that case to the same message as "zz", where stoi throws by
            // itself.
            if (used != 2) throw std::invalid_argument("hex");
            out.push_back(static_cast<char>(byte));
        } catch (const std::exception&) {
            throw FixtureError{where + ": \"hex\" holds a character that is not a hex digit"};
        }
    }
    return out;
}

// Turns a list into steps in the same order. An empty list is allowed and gives no steps.
std::vector<SocketStep> parseSteps(const json& list, const std::string& where) {
    if (!list.is_array()) throw FixtureError{where + ": must be a list of steps"};
    std::vector<SocketStep> steps;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& st = list[i];
        std::string at = where + "[" + std::to_string(i) + "]";
        // With exactly one member in a step, the order of the tests below does not matter, and
        // begin().key() in the last branch names the unknown member.
        if (!st.is_object() || st.size() != 1)
            throw FixtureError{at + ": a step is an object with one of \"send\", \"raw\", \"hex\", \"wait\", "
                                    "\"close\""};
        SocketStep step;
        if (st.contains("send")) {
            step.kind = SocketStep::Kind::Send;
            step.message = st["send"];
        } else if (st.contains("raw")) {
            step.kind = SocketStep::Kind::Raw;
            step.raw = text(st, "raw", at);
        } else if (st.contains("hex")) {
            // Ends as the same kind as "raw"; only the way the bytes are written in the fixture
            // differs.
            step.kind = SocketStep::Kind::Raw;
            step.raw = fromHex(text(st, "hex", at), at);
        } else if (st.contains("wait")) {
            step.kind = SocketStep::Kind::Wait;
            step.seconds = seconds(st, "wait", at);
        } else if (st.contains("close")) {
            // The value beside "close" is not read; the name alone makes the step.
            step.kind = SocketStep::Kind::Close;
        } else {
            throw FixtureError{at + ": unknown step \"" + st.begin().key() + "\""};
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

// Plain "steps" are stored as a sequence with one list, so stepsFor needs no second case. The
// sequence is never empty, which stepsFor depends on.
SocketScript parseScript(const json& s, const std::string& where) {
    requireOnly(s, {"on", "delay", "steps", "sequence"}, where);
    if (!s.contains("on")) throw FixtureError{where + ": \"on\" is missing"};
    SocketScript script;
    script.on = text(s, "on", where);
    script.delay = seconds(s, "delay", where);
    if (s.contains("sequence")) {
        if (s.contains("steps")) throw FixtureError{where + ": give \"steps\" or \"sequence\", not both"};
        const json& sequence = s["sequence"];
        if (!sequence.is_array() || sequence.empty())
            throw FixtureError{where + ": \"sequence\" must be a non-empty list of step lists"};
        for (std::size_t i = 0; i < sequence.size(); ++i)
            script.sequence.push_back(
                parseSteps(sequence[i], where + ".sequence[" + std::to_string(i) + "]"));
    } else {
        if (!s.contains("steps") || !s["steps"].is_array())
            throw FixtureError{where + ": \"steps\" must be a list"};
        script.sequence.push_back(parseSteps(s["steps"], where + ".steps"));
    }
    return script;
}

FixtureSet::Merge parseMerge(const json& m, const std::string& where) {
    requireOnly(m, {"method", "path", "reply"}, where);
    if (!m.contains("path")) throw FixtureError{where + ": \"path\" is missing"};
    if (!m.contains("reply") || !m["reply"].is_object())
        throw FixtureError{where + ": \"reply\" must be an object"};
    FixtureSet::Merge merge;
    // Merges are applied after parsing, when the place in the file is no longer known, so it is
    // kept for the error message.
    merge.where = where;
    merge.path = text(m, "path", where);
    merge.method = m.contains("method") ? text(m, "method", where) : "GET";
    std::transform(merge.method.begin(), merge.method.end(), merge.method.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // parseMerge has checked that this is an object. Any other value would make merge_patch
    // replace the whole reply instead of changing members.
    merge.patch = m["reply"];
    return merge;
}

} // namespace

// Applies merges in the order they were read, so a later one wins over an earlier one. Each
// patches every JSON object reply of every action with its method and path, whatever their params,
// and all steps of a sequence. A merge that finds no such reply is an error, which catches a path
// that was misspelt or has changed.
bool FixtureSet::applyMerges(std::string& error) {
    for (const Merge& merge : merges_) {
        bool found = false;
        for (HttpAction& action : actions_) {
            if (action.method != merge.method || action.path != merge.path) continue;
            for (HttpReply& reply : action.replies)
                if (reply.json && reply.json->is_object()) {
                    // Members set to null are removed, others are added or replaced: a patch with
                    // a null and b 2 turns a 1, c 3 into b 2, c 3.
                    reply.json->merge_patch(merge.patch);
                    found = true;
                }
        }
        if (!found) {
            error = merge.where + ": no action " + merge.method + " \"" + merge.path + "\" with a JSON reply";
            return false;
        }
    }
    return true;
}

// Stops at the first mistake and returns false with its text in error. What was read before that
// stays in the object, so a set that failed to load should be dropped.
bool FixtureSet::load(const std::filesystem::path& dir, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        error = "fixture folder " + dir.string() + " does not exist";
        return false;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified, yet the order matters: it settles ties between actions in
    // answer and decides which merge comes last.
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
        if (!loadFile(file, error)) return false;
    if (!applyMerges(error)) return false;
    // Set only once everything has loaded; the folder itself is not checked and may be absent.
    staticDir_ = dir / "static";
    return true;
}

bool FixtureSet::loadFile(const std::filesystem::path& file, std::string& error) {
    std::string name = file.filename().string();
    std::ifstream in(file, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    // The false turns off parse exceptions, so bad text comes back as a discarded value. An empty
    // text counts as bad too.
    json doc = json::parse(content.str(), nullptr, false);
    if (doc.is_discarded()) {
        error = name + ": not valid JSON";
        return false;
    }
    try {
        // "comment" is allowed but never read, which leaves room for notes in a fixture file.
        requireOnly(doc, {"http", "socket", "merge", "comment"}, name);
        if (doc.contains("http")) {
            if (!doc["http"].is_array()) throw FixtureError{name + ": \"http\" must be a list"};
            for (std::size_t i = 0; i < doc["http"].size(); ++i)
                actions_.push_back(parseAction(doc["http"][i], name + ": http[" + std::to_string(i) + "]"));
        }
        if (doc.contains("merge")) {
            if (!doc["merge"].is_array()) throw FixtureError{name + ": \"merge\" must be a list"};
            for (std::size_t i = 0; i < doc["merge"].size(); ++i)
                merges_.push_back(parseMerge(doc["merge"][i], name + ": merge[" + std::to_string(i) + "]"));
        }
        if (doc.contains("socket")) {
            if (!doc["socket"].is_array()) throw FixtureError{name + ": \"socket\" must be a list"};
            for (std::size_t i = 0; i < doc["socket"].size(); ++i) {
                scripts_.push_back(
                    parseScript(doc["socket"][i], name + ": socket[" + std::to_string(i) + "]"));
                // The position among the scripts of all files, not just this one. scriptsFor hands
                // out copies, and this number still tells which script a copy came from.
                scripts_.back().index = scripts_.size() - 1;
            }
        }
    } catch (const FixtureError& e) {
        error = e.message;
        return false;
    } catch (const json::exception& e) {
        // Errors from the JSON library do not say which file they concern, so the name is put in
        // front.
        error = name + ": " + e.what();
        return false;
    }
    return true;
}

// Fills the table that substitute reads, so it belongs before the first substitution. It takes no
// lock and must not run while another thread substitutes. {{base}} ends with a slash and {{http}}
// does not, so a path is joined differently to each.
void FixtureSet::setAddresses(int httpPort, int socketPort) {
    std::string host = "127.0.0.1";
    std::string http = "http://" + host + ":" + std::to_string(httpPort);
    placeholders_ = {{"{{base}}", http + "/"},
                     {"{{http}}", http},
                     {"{{static}}", http + "/static"},
                     {"{{socket}}", host + ":" + std::to_string(socketPort)},
                     {"{{host}}", host},
                     {"{{httpPort}}", std::to_string(httpPort)},
                     {"{{socketPort}}", std::to_string(socketPort)}};
}

std::string FixtureSet::substitute(const std::string& text) const {
    if (text.find("{{") == std::string::npos) return text;
    std::string out = text;
    for (const auto& [name, value] : placeholders_) {
        // The search goes on behind the inserted value, so a value is not searched again for the
        // same name. Names include the closing braces, so {{http}} does not match the start of
        // {{httpPort}}. Unknown placeholders stay as they are.
        for (std::size_t at = out.find(name); at != std::string::npos; at = out.find(name, at + value.size()))
            out.replace(at, name.size(), value);
    }
    return out;
}

// Works down through lists and objects on a copy. Only values are changed: object keys keep their
// placeholders, and numbers, booleans and null come back as they are.
json FixtureSet::substitute(const json& value) const {
    if (value.is_string()) return substitute(value.get<std::string>());
    if (value.is_array() || value.is_object()) {
        json out = value;
        for (auto& member : out) member = substitute(member);
        return out;
    }
    return value;
}

// Picks the action for a request, or nothing when none fits. Method, path, "after" and params must
// all match; among those that do, the one with the most conditions wins.
std::optional<HttpReply> FixtureSet::answer(const std::string& method, const std::string& path,
                                            const json& vars) {
    std::lock_guard<std::mutex> lock(mutex_);
    HttpAction* best = nullptr;
    // One param and one "after" path rank 2 and beat an action with a single param. On equal rank
    // the strict > below keeps the one loaded first.
    auto rank = [](const HttpAction& a) { return a.params.size() + a.after.size(); };
    for (auto& action : actions_) {
        if (action.method != method || action.path != path) continue;
        if (!std::all_of(action.after.begin(), action.after.end(),
                         [this](const std::string& p) { return requested_.count(p) > 0; }))
            continue;
        // Variables that the action does not name are ignored. One that it names must be a string
        // in vars, so a JSON number 5 there does not match the text 5.
        bool all = std::all_of(action.params.begin(), action.params.end(),
                               [&](const std::pair<const std::string, std::string>& p) {
                                   return vars.contains(p.first) && vars[p.first].is_string() &&
                                          vars[p.first].get<std::string>() == p.second;
                               });
        if (all && (!best || rank(action) > rank(*best))) best = &action;
    }
    // Noted only after the choice, so an action that lists its own path in "after" is left out of
    // the first request and can answer the second. Paths without an answer are noted as well.
    requested_.insert(path);
    if (!best) return std::nullopt;
    // The last reply repeats: with 3 replies, calls 0, 1, 2, 3 give replies 0, 1, 2, 2.
    std::size_t index = std::min(best->calls, best->replies.size() - 1);
    ++best->calls;
    // Returned by value, so the caller's copy does not depend on the lock. Placeholders are still
    // in it.
    return best->replies[index];
}

// occurrence counts from 0, and the last list repeats: with 2 lists, occurrence 5 gives list 1.
// The reference points into this script, so a copy from scriptsFor must be kept alive while the
// steps are used.
const std::vector<SocketStep>& SocketScript::stepsFor(std::size_t occurrence) const {
    return sequence[std::min(occurrence, sequence.size() - 1)];
}

// Returns the matching scripts in load order, or an empty list when nothing waits for this
// trigger.
std::vector<SocketScript> FixtureSet::scriptsFor(const std::string& trigger) const {
    std::vector<SocketScript> out;
    for (const auto& s : scripts_)
        if (s.on == trigger) out.push_back(s);
    return out;
}

// Puts replies back to the start of their sequences and forgets the requested paths, so "after"
// conditions are unmet again. Both change under one lock, so answer never sees only half of the
// reset. Merged replies stay merged.
void FixtureSet::restartSequences() {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& action : actions_) action.calls = 0;
    requested_.clear();
}

} // namespace devserver
