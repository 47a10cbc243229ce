/*
 * Runs the development server against fixture sets and checks what a client sees over HTTP and
 * over its line socket. Most tests start a DevServer on a named set or a temporary folder, send
 * requests with get or LineClient, then compare the replies with the records the server keeps.
 * Replies can depend on earlier requests, so the order of calls inside a test is part of what it
 * checks, and reset returns the server to its first state. The tests of bad fixtures and bad
 * command lines run the executable directly and look at its exit status and error text.
 */
#include "tests/support/DevServer.hpp"
#include "tests/support/PollUntil.hpp"
#include "tests/support/TestPaths.hpp"

#include <httplib.h>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

using nlohmann::json;
using testing_support::DevServer;
using testing_support::pollUntil;
using testing_support::readFile;
using testing_support::runProcess;
using testing_support::TempDir;

namespace fs = std::filesystem;

namespace {

// Opens a new connection for each request. The result is empty when no response arrived, so
// callers that use -> on it rely on the server being up.
httplib::Result get(const DevServer& server, const std::string& target) {
    httplib::Client client("127.0.0.1", server.httpPort());
    return client.Get(target.c_str());
}

// An error envelope without "data" gives null here, so the comparison in the test fails. A body
// that is not JSON, such as "down", throws instead.
json dataOf(const httplib::Result& result) {
    return json::parse(result->body)["data"];
}

// A connected blocking TCP client for the line socket.
class LineClient {
public:
    explicit LineClient(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // A constructor cannot use ASSERT, so the outcome is stored and the tests assert
        // connected() themselves.
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        // A read gives up after ten seconds of silence, so a line that does not come fails the
        // test instead of hanging it.
        timeval tv{10, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    }
    ~LineClient() { ::close(fd_); }
    bool connected() const { return connected_; }
    // ASSERT_EQ needs a function that returns void, and a failure leaves this function but not the
    // test that called it.
    void write(const std::string& bytes) {
        ASSERT_EQ(::send(fd_, bytes.data(), bytes.size(), 0), (ssize_t)bytes.size());
    }
    // The next line, or "" after a time-out or a close.
    std::string readLine() {
        // One recv may bring part of a line or several lines. Bytes after the first newline stay
        // in buffer_ for the next call, so two lines that arrive together are still returned one
        // by one.
        while (buffer_.find('\n') == std::string::npos) {
            char chunk[4096];
            ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
            if (n <= 0) return {};
            buffer_.append(chunk, static_cast<size_t>(n));
        }
        std::string line = buffer_.substr(0, buffer_.find('\n'));
        // The extra 1 removes the newline, which is not part of the returned line. Without it the
        // next call would return an empty line, which looks like a time-out.
        buffer_.erase(0, line.size() + 1);
        return line;
    }

private:
    int fd_ = -1;
    bool connected_ = false;
    std::string buffer_;
};

} // namespace

// The set scripts three replies for this path: turn 1, turn 2 and then "down" with status 503. The
// fourth and fifth requests show that the last one keeps answering.
TEST(DevServer, SequenceAnswersInTurnThenRepeatsItsLastUntilReset) {
    DevServer server("scripted");
    std::vector<std::string> bodies;
    for (int i = 0; i < 4; ++i) bodies.push_back(get(server, "/turns")->body);
    EXPECT_EQ(bodies,
              (std::vector<std::string>{R"({"data":{"turn":1}})", R"({"data":{"turn":2}})", "down", "down"}));
    EXPECT_EQ(get(server, "/turns")->status, 503);
    server.reset();
    EXPECT_EQ(dataOf(get(server, "/turns"))["turn"], 1);
    // Five requests came before the reset and one after it, so a count of 1 shows that the old
    // records are gone.
    EXPECT_EQ(server.httpRequests().size(), 1u) << "reset forgets the records";
}

TEST(DevServer, TheActionNamingMostMatchingParametersAnswers) {
    DevServer server("scripted");
    struct Case {
        const char* target;
        const char* list;
    };
    // A parameter with another value rules an action out: type=power falls back to "any", and
    // sortDir=desc falls back from "gold ascending" to "gold". The order of parameters in the
    // query does not have to follow a fixed pattern.
    const Case cases[] = {
        {"/rankings", "any"},
        {"/rankings?type=power", "any"},
        {"/rankings?type=gold", "gold"},
        {"/rankings?sortDir=asc&type=gold", "gold ascending"},
        {"/rankings?type=gold&sortDir=desc", "gold"},
    };
    for (const auto& c : cases) EXPECT_EQ(dataOf(get(server, c.target))["list"], c.list) << c.target;
}

TEST(DevServer, UnscriptedActionGetsAnErrorEnvelopeAndIsRecorded) {
    DevServer server("scripted");
    auto result = get(server, "/users/nothing?doit=true");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 404);
    json reply = json::parse(result->body);
    EXPECT_EQ(reply["errors"][0]["code"], 404);
    auto sent = server.httpRequests();
    ASSERT_EQ(sent.size(), 1u);
    // A request without a script is still recorded, marked as unmatched, so a test can find calls
    // its fixtures do not cover.
    EXPECT_EQ(sent[0]["matched"], false);
    // The recorded path has lost its leading slash and its query.
    EXPECT_EQ(sent[0]["path"], "users/nothing");
}

TEST(DevServer, MethodMattersAndADoubledSlashIsPartOfThePath) {
    DevServer server("scripted");
    httplib::Client client("127.0.0.1", server.httpPort());
    // The doubled slash is deliberate. One slash is removed as the leading one, so
    // "//users/requests/accept" is matched and recorded as "/users/requests/accept".
    EXPECT_EQ(client
                  .Post("//users/requests/accept?session=abc", "ids%5B0%5D=4&ids%5B1%5D=9",
                        "application/x-www-form-urlencoded")
                  ->status,
              200);
    // The same path with GET and the same method with a single slash both miss, so method and
    // exact path must both match.
    EXPECT_EQ(client.Get("//users/requests/accept")->status, 404);
    EXPECT_EQ(client.Post("/users/requests/accept", "", "application/x-www-form-urlencoded")->status, 404);
    auto sent = server.httpRequests();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0]["target"], "//users/requests/accept?session=abc");
    EXPECT_EQ(sent[0]["path"], "/users/requests/accept");
    // The target keeps the request as it was sent, while query and form are decoded:
    // "ids%5B0%5D=4" becomes the member "ids[0]" with the string "4", not a number.
    EXPECT_EQ(sent[0]["query"], json({{"session", "abc"}}));
    EXPECT_EQ(sent[0]["form"], json({{"ids[0]", "4"}, {"ids[1]", "9"}}));
}

// The expected values come from the running server, so the test holds for whatever ports it
// listens on.
TEST(DevServer, RepliesNameTheAddressesItListensOn) {
    DevServer server("scripted");
    json data = dataOf(get(server, "/addresses"));
    EXPECT_EQ(data["base"], server.baseUrl());
    EXPECT_EQ(data["socket"], server.socketAddress());
    EXPECT_EQ(data["static"], server.url("static"));
}

TEST(DevServer, RecordFileHoldsWhatTheControlEndpointShows) {
    DevServer server("scripted");
    get(server, "/turns?a=1");
    get(server, "/missing");
    LineClient line(server.socketPort());
    ASSERT_TRUE(line.connected());
    // Both lines go out in one write, so the server has to split them at the newline.
    line.write("{\"key\":\"x\"}\nnot json\n");
    // The socket is handled apart from this thread, so the test waits until both lines are
    // recorded. Reading the file earlier could miss them.
    ASSERT_TRUE(pollUntil([&] { return server.socketLinesReceived().size() == 2; }));
    std::vector<json> fromFile;
    std::istringstream lines(readFile(server.recordFile()));
    // The file holds one JSON value per line, in the same order as the records from the control
    // endpoint.
    for (std::string l; std::getline(lines, l);) fromFile.push_back(json::parse(l));
    auto records = server.records();
    EXPECT_EQ(fromFile, records);
    ASSERT_EQ(records.size(), 5u); // two requests, a connection, two lines
    // Indexes 0 and 1 are the requests, 2 is the connection, and 3 and 4 are the lines. A line
    // that does not parse has null as its "json" and keeps its raw text in "line".
    EXPECT_EQ(records[3]["json"], json({{"key", "x"}}));
    EXPECT_EQ(records[4]["json"], nullptr);
    EXPECT_EQ(records[4]["line"], "not json");
}

TEST(DevServer, StaticFilesStayInsideTheirFolder) {
    TempDir dir;
    fs::create_directories(dir.path() / "static/locale");
    // The temporary stream closes at the end of the statement, so the content is on disk before
    // the server starts.
    std::ofstream(dir.path() / "static/locale/en.xml") << "<localization/>";
    // This file exists beside the static folder, so its 404 below comes from the path being
    // refused and not from a missing file.
    std::ofstream(dir.path() / "secret.json") << "{}";
    // The link lies inside the folder but its target does not, so checking the text of the path
    // alone would not be enough.
    fs::create_symlink("/etc/passwd", dir.path() / "static/passwd");
    DevServer server(dir.path().string());

    auto ok = get(server, "/static/locale/en.xml");
    EXPECT_EQ(ok->status, 200);
    EXPECT_EQ(ok->body, "<localization/>");
    EXPECT_EQ(ok->get_header_value("Content-Type"), "application/xml; charset=utf-8");
    // The targets cover a parent step, plain and percent-encoded, the link, two folders, a missing
    // file and a doubled slash. The last leaves "/etc/passwd" after the prefix, an absolute path
    // that would replace the folder if joined with std::filesystem's / operator.
    for (const char* target : {"/static/../secret.json", "/static/%2E%2E/secret.json", "/static/passwd",
                               "/static/locale", "/static/", "/static/locale/fr.xml", "/static//etc/passwd"})
        EXPECT_EQ(get(server, target)->status, 404) << target;
}

TEST(DevServer, SocketScriptsAnswerKeysAndTheControlEndpointPushesLines) {
    DevServer server("wire");
    LineClient line(server.socketPort());
    ASSERT_TRUE(line.connected());
    // The greeting is sent on connection and must be read first, because readLine returns lines in
    // the order they arrive.
    EXPECT_EQ(json::parse(line.readLine())["key"], "hello");
    line.write("{\"key\":\"twoLines\"}\n");
    EXPECT_EQ(line.readLine(), R"({"key":"first"})");
    EXPECT_EQ(line.readLine(), R"({"key":"second"})");
    // The result is 1 with one client connected. The next read shows that the message reached that
    // client as a line of its own.
    EXPECT_EQ(server.sendSocketMessage({{"key", "pushed"}, {"data", 7}}), 1);
    EXPECT_EQ(json::parse(line.readLine()), json({{"key", "pushed"}, {"data", 7}}));
    line.write("{\"key\":\"closeMe\"}\n");
    EXPECT_EQ(line.readLine(), R"({"key":"bye"})");
    EXPECT_EQ(line.readLine(), "") << "closed by the server";
    // An empty string from readLine could also mean a time-out, so the record has to confirm that
    // the server closed the connection.
    auto records = server.socketRecords();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back()["event"], "close");
    EXPECT_EQ(records.back()["by"], "server");
}

TEST(DevServer, MalformedFixturesStopItWithTheirPlace) {
    struct Case {
        const char* content;
        const char* message;
    };
    // The messages lead from the file to the faulty place, with indexes from 0, as in
    // "socket[0].steps[0]". The merge that names no method is reported as GET "x", which shows the
    // default method.
    const Case cases[] = {
        {"{\"http\": [", "a.json: not valid JSON"},
        {R"({"http": [{"path": "x", "replay": {}}]})", "a.json: http[0]: unknown member \"replay\""},
        {R"({"http": [{"reply": {}}]})", "a.json: http[0]: \"path\" is missing"},
        {R"({"http": [{"path": "x", "sequence": []}]})",
         "a.json: http[0]: \"sequence\" must be a non-empty list"},
        {R"({"http": [{"path": "x", "status": 42}]})", "a.json: http[0]: \"status\" must be a whole number"},
        {R"({"socket": [{"on": "connect", "steps": [{"hex": "zz"}]}]})",
         "a.json: socket[0].steps[0]: \"hex\""},
        {R"({"socket": [{"on": "x", "steps": [], "sequence": [[]]}]})",
         "a.json: socket[0]: give \"steps\" or \"sequence\", not both"},
        {R"({"sockets": []})", "a.json: unknown member \"sockets\""},
        {R"({"merge": [{"path": "x", "reply": {"a": 1}}]})", "a.json: merge[0]: no action GET \"x\""},
        {R"({"merge": [{"path": "x", "reply": 3}]})", "a.json: merge[0]: \"reply\" must be an object"},
    };
    for (const auto& c : cases) {
        // A fresh folder for each case keeps the file of one case out of the next run.
        TempDir dir;
        std::ofstream(dir.path() / "a.json") << c.content;
        int status = runProcess({testing_support::devserverExe().string(), "--fixtures", dir.path().string()},
                                dir.path() / "out.txt", dir.path() / "err.txt");
        EXPECT_EQ(status, 1) << c.content;
        // The expected text may be just a part of the error output, so wording around it can
        // change without failing the test.
        EXPECT_NE(readFile(dir.path() / "err.txt").find(c.message), std::string::npos)
            << c.content << "\n"
            << readFile(dir.path() / "err.txt");
    }
}

TEST(DevServer, BadCommandLinesPrintTheUsage) {
    TempDir dir;
    std::string exe = testing_support::devserverExe().string();
    // In turn: no options, an option without its value, a port that is not a number, a port above
    // 65535 and an unknown option.
    const std::vector<std::vector<std::string>> lines = {
        {exe},
        {exe, "--fixtures"},
        {exe, "--fixtures", dir.path().string(), "--port", "http"},
        {exe, "--fixtures", dir.path().string(), "--port", "70000"},
        {exe, "--fixtures", dir.path().string(), "--colour", "red"},
    };
    for (const auto& args : lines) {
        EXPECT_EQ(runProcess(args, dir.path() / "out.txt", dir.path() / "err.txt"), 2) << args.size();
        EXPECT_NE(readFile(dir.path() / "err.txt").find("usage: devserver"), std::string::npos);
    }
    // The command line is well formed here and the folder is missing, so the status is 1, as for
    // bad fixtures, and not the 2 of a usage error.
    EXPECT_EQ(runProcess({exe, "--fixtures", (dir.path() / "absent").string()}, dir.path() / "out.txt",
                         dir.path() / "err.txt"),
              1);
}

TEST(DevServer, DefaultSetServesStartUp) {
    DevServer server("default");
    EXPECT_EQ(get(server, "/")->status, 200) << "the network probe";
    EXPECT_EQ(dataOf(get(server, "/server/status?doit=true"))["status"], "OK");
    json config = dataOf(get(server, "/server/config?doit=true"));
    EXPECT_EQ(config["socket_server"], server.socketAddress());
    std::string staticUrl = config["staticUrl"];
    // The loop below fetches the files under "/static" on this server, which proves something
    // about the configured address just when the two are the same.
    ASSERT_EQ(staticUrl, server.url("static"));
    // Every file the configuration leads the loading screen to.
    std::vector<std::string> files = {"/externalAssets/chars/logoChars" +
                                          config["logoName"].get<std::string>(),
                                      "/externalAssets/defaultAvatar/defaultAvatar.png"};
    // Each language needs two files: a code "en" asks for "/locale/en.xml" and
    // "/externalAssets/flags/en.png".
    for (const auto& code : config["languages"]) {
        files.push_back("/locale/" + code.get<std::string>() + ".xml");
        files.push_back("/externalAssets/flags/" + code.get<std::string>() + ".png");
    }
    // dump() writes a number without quotes, so an id of 3 gives "Category3.png". A string id
    // would bring its quotes into the file name.
    for (const auto& category : config["categories"])
        files.push_back("/externalAssets/categories/Category" + category["id"].dump() + ".png");
    for (const auto& file : files) EXPECT_EQ(get(server, "/static" + file)->status, 200) << file;
    EXPECT_TRUE(dataOf(get(server, "/users/info?doit=true&session=local-session")).contains("user"));
}

TEST(DevServer, FixedPortPutsTheSocketOnTheNextPort) {
    // A port whose neighbour is free as well.
    int port = 0;
    // Each try lets the system choose a port for a, then binds b to the next one while a is still
    // held. If a gets 40000, b must get 40001. The loop ends at the first pair or after 50 tries.
    for (int attempt = 0; attempt < 50 && !port; ++attempt) {
        int a = ::socket(AF_INET, SOCK_STREAM, 0), b = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays zero from the initialiser, which asks the system for a free one.
        // getsockname then tells which one it chose.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(a, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t length = sizeof addr;
        ::getsockname(a, reinterpret_cast<sockaddr*>(&addr), &length);
        int candidate = ntohs(addr.sin_port);
        addr.sin_port = htons(static_cast<uint16_t>(candidate + 1));
        // The bound check comes first because 65535 + 1 would wrap to 0 as a uint16_t, and binding
        // to port 0 succeeds on some other free port. Both sockets are closed afterwards so that
        // the server can bind the pair.
        if (candidate < 65535 && ::bind(b, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0)
            port = candidate;
        ::close(a);
        ::close(b);
    }
    ASSERT_NE(port, 0);
    DevServer server("default", port);
    EXPECT_EQ(server.httpPort(), port);
    EXPECT_EQ(server.socketPort(), port + 1);
    EXPECT_EQ(dataOf(get(server, "/server/config"))["socket_server"],
              "127.0.0.1:" + std::to_string(port + 1));
}

TEST(DevServer, AMergeInAnotherFileAddsToTheRepliesOfItsAction) {
    TempDir dir;
    std::ofstream(dir.path() / "a.json") << R"({"http": [
        {"path": "config", "reply": {"data": {"name": "x", "prices": {"old": 1}}}},
        {"path": "turns", "sequence": [{"reply": {"data": {"turn": 1}}}, {"reply": {"data": {"turn": 2}}}]}]})";
    // A null in a merge removes the member and other values are added beside what is there: "old"
    // goes, "new" arrives and "name" stays.
    std::ofstream(dir.path() / "b.json") << R"({"merge": [
        {"path": "config", "reply": {"data": {"prices": {"old": null, "new": 2}}}},
        {"path": "turns", "reply": {"data": {"by": "b"}}}]})";
    DevServer server(dir.path().string());
    EXPECT_EQ(dataOf(get(server, "/config")), (json{{"name", "x"}, {"prices", {{"new", 2}}}}));
    // The merge names the action and not one entry, so "by" appears in both replies of the
    // sequence.
    EXPECT_EQ(dataOf(get(server, "/turns")), (json{{"turn", 1}, {"by", "b"}}));
    EXPECT_EQ(dataOf(get(server, "/turns")), (json{{"turn", 2}, {"by", "b"}}));
}

TEST(DevServer, AnActionAfterAnotherAnswersOnceThatOneWasAsked) {
    DevServer server("scripted");
    // The same path gives different replies as the test goes on: "guest" at first, "player" after
    // the login, and "rich player" after login and purchase.
    EXPECT_EQ(dataOf(get(server, "/whoami"))["who"], "guest");
    httplib::Client client("127.0.0.1", server.httpPort());
    ASSERT_EQ(client.Post("/login", "", "text/plain")->status, 200);
    EXPECT_EQ(dataOf(get(server, "/whoami"))["who"], "player");
    // Asking twice shows that the reply is not used up by the first request.
    EXPECT_EQ(dataOf(get(server, "/whoami"))["who"], "player");
    // After both of a list: the action naming more wins.
    ASSERT_EQ(client.Post("/buy", "", "text/plain")->status, 200);
    EXPECT_EQ(dataOf(get(server, "/whoami"))["who"], "rich player");
    server.reset();
    ASSERT_EQ(client.Post("/buy", "", "text/plain")->status, 200);
    EXPECT_EQ(dataOf(get(server, "/whoami"))["who"], "guest") << "one of the two is not enough";
    server.reset();
    EXPECT_EQ(dataOf(get(server, "/whoami"))["who"], "guest") << "a reset forgets what was asked";
}

TEST(DevServer, ASocketSequenceAnswersEachOccurrenceOfItsKeyInTurnOnEachConnection) {
    DevServer server("scripted");
    // Joins key and data into one short text: key "state" with data 1 gives "state1", and a
    // message without data gives just its key.
    auto dataOfLine = [](LineClient& client) {
        json message = json::parse(client.readLine());
        return message["key"].get<std::string>() + (message["data"].is_null() ? "" : message["data"].dump());
    };
    LineClient first(server.socketPort());
    ASSERT_TRUE(first.connected());
    std::vector<std::string> got;
    for (int i = 0; i < 4; ++i) {
        first.write("{\"key\":\"next\"}\n");
        // The sequence's entry, then the plain script of the same key.
        got.push_back(dataOfLine(first));
        // From the third round on, the last entry of the sequence sends two messages before the
        // plain script's "seen", so three lines must be read. Reading fewer would shift the
        // leftovers into the next round.
        if (i >= 2) got.push_back(dataOfLine(first));
        got.push_back(dataOfLine(first));
    }
    EXPECT_EQ(got, (std::vector<std::string>{"state1", "seen", "state2", "seen", "state3", "last", "seen",
                                             "state3", "last", "seen"}));

    LineClient second(server.socketPort());
    ASSERT_TRUE(second.connected());
    second.write("{\"key\":\"next\"}\n");
    EXPECT_EQ(dataOfLine(second), "state1") << "a new connection starts the sequence again";
    // The first connection stays at its last entry, so the new connection's sequence has not moved
    // it back.
    first.write("{\"key\":\"next\"}\n");
    EXPECT_EQ(dataOfLine(first), "state3");
}

TEST(DevServer, TheManualClockMovesTheWaitsOfTheSocketScripts) {
    DevServer server("scripted", 0, true);
    LineClient line(server.socketPort());
    ASSERT_TRUE(line.connected());
    line.write("{\"key\":\"slow\"}\n");
    // The script starts at the time of the step that follows the line.
    DevServer::ClockStep step = server.stepClock(0.5, 1, 1);
    // The sent count runs over the whole test: 1 here, still 1 at 2.4, then 2 at 2.5 and 3 at 60.
    EXPECT_EQ(step.sent, 1);
    // The first message goes out at 0.5 and a wait of 2 follows, so the next is due at 2.5. The
    // wait after that is 3, which gives 5.5.
    EXPECT_EQ(step.next, 2.5);
    EXPECT_TRUE(step.open);
    EXPECT_EQ(json::parse(line.readLine())["key"], "a");
    EXPECT_EQ(server.stepClock(2.4, 1, 1).sent, 1) << "nothing before its time";
    step = server.stepClock(2.5, 1, 1);
    EXPECT_EQ(step.sent, 2);
    EXPECT_EQ(step.next, 5.5);
    // A long step runs every wait that falls within it.
    step = server.stepClock(60, 1, 1);
    EXPECT_EQ(step.sent, 3);
    // With no wait left there is no next time.
    EXPECT_FALSE(step.next);
    EXPECT_EQ(json::parse(line.readLine())["key"], "b");
    EXPECT_EQ(json::parse(line.readLine())["key"], "c");
    std::vector<double> at;
    for (const json& r : server.socketRecords())
        if (r.value("dir", "") == "out") at.push_back(r["at"].get<double>());
    // Messages are recorded with the time they were due, so the last one shows 5.5 although the
    // clock had jumped to 60.
    EXPECT_EQ(at, (std::vector<double>{0.5, 2.5, 5.5}));
}
