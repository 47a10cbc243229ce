/*
 * Runs HttpClient against a local development server and checks both what went over the wire and
 * what came back. send() only starts a request; its one callback, for a response or an error,
 * comes from a later poll(). The fixture marks the time spent inside poll(), and start() records
 * each callback in an Outcome, so a test can tell a missing, repeated or badly timed callback.
 * Most tests start their requests, call drain() until none is pending and then compare the Outcome
 * with the server's own record.
 */
#include "engine/net/HttpClient.hpp"

#include "tests/engine/net/Ports.hpp"
#include "tests/support/DevServer.hpp"
#include "tests/support/PollUntil.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using engine::FormFields;
using engine::HttpClient;
using engine::HttpError;
using engine::HttpErrorKind;
using engine::HttpMethod;
using engine::HttpRequest;
using engine::HttpResponse;
using nlohmann::json;
using testing_support::DevServer;
using testing_support::pollUntil;

namespace {

// What the callbacks of one request recorded. Both kinds of callback raise the same counter, so
// calls == 1 also rules out a response followed by an error.
struct Outcome {
    int calls = 0;
    bool outsidePoll = false;
    std::optional<HttpResponse> response;
    std::optional<HttpError> error;
};

class HttpClientTest : public ::testing::Test {
protected:
    // The callbacks keep a reference to the Outcome, so it must stay alive and in place until the
    // request has finished or been cancelled.
    HttpClient::RequestId start(HttpRequest request, Outcome& out) {
        return client.send(
            std::move(request),
            [this, &out](const HttpResponse& r) {
                ++out.calls;
                // Once set, the flag stays set, so a later callback at the right time cannot hide
                // an earlier one at the wrong time.
                out.outsidePoll |= !polling;
                out.response = r;
            },
            [this, &out](const HttpError& e) {
                ++out.calls;
                out.outsidePoll |= !polling;
                out.error = e;
            });
    }

    void pollOnce() {
        polling = true;
        client.poll();
        polling = false;
    }

    // Polls until nothing is in flight.
    void drain() {
        // A failed ASSERT leaves only this helper, and the test goes on. That is why callers check
        // with ASSERT_TRUE that a response or error is there before they read it.
        ASSERT_TRUE(pollUntil([&] { return client.pending() == 0; }, [&] { pollOnce(); }));
    }

    static HttpRequest get(std::string url) {
        HttpRequest r;
        r.url = std::move(url);
        return r;
    }

    // Declared before the client, so the client is destroyed first, while the server still exists.
    DevServer server{"wire"};
    HttpClient client;
    bool polling = false;
};

// Names and values that a form encoder gets wrong first.
const FormFields kTrickyFields = {
    {"plain", "value"},  {"spaces", "a b  c"}, {"signs", "+&=%[]"},
    {"data[army]", "3"}, {"ids[0]", "4"},      {"utf8", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xB2"},
    {"empty", ""},       {"percent20", "%20"}, {"newline", "two\nlines"},
    {"na&me=x", "v"},
};

// Comparing JSON objects ignores the order of the fields, and a repeated name would keep only its
// last value. The order is covered by the comparisons with the encoded text.
json asObject(const FormFields& fields) {
    json out = json::object();
    for (const auto& [name, value] : fields) out[name] = value;
    return out;
}

} // namespace

TEST_F(HttpClientTest, GetVariablesArriveUnchangedInTheQuery) {
    HttpRequest r = get(server.url("echo"));
    r.fields = kTrickyFields;
    Outcome out;
    start(r, out);
    drain();
    ASSERT_TRUE(out.response);
    EXPECT_EQ(out.response->status, 200);
    auto sent = server.httpRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["method"], "GET");
    EXPECT_EQ(sent[0]["path"], "echo");
    EXPECT_EQ(sent[0]["query"], asObject(kTrickyFields));
    // The parsed query shows that the values survive; the raw target also fixes their spelling. A
    // space sent as "+" could be decoded to the same value but would fail here, where "%20" is
    // expected.
    EXPECT_EQ(sent[0]["target"], "/echo?" + engine::FormEncoding::encode(kTrickyFields));
}

TEST_F(HttpClientTest, PostVariablesArriveUnchangedInTheFormBody) {
    HttpRequest r = get(server.url("echo?session=s%2B1"));
    r.method = HttpMethod::Post;
    r.fields = kTrickyFields;
    Outcome out;
    start(r, out);
    drain();
    ASSERT_TRUE(out.response);
    auto sent = server.httpRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["method"], "POST");
    EXPECT_EQ(sent[0]["contentType"], "application/x-www-form-urlencoded");
    // The variable already in the address stays in the query, where "s%2B1" decodes to "s+1". The
    // fields go into the body alone.
    EXPECT_EQ(sent[0]["query"], json({{"session", "s+1"}}));
    EXPECT_EQ(sent[0]["form"], asObject(kTrickyFields));
    EXPECT_EQ(sent[0]["body"], engine::FormEncoding::encode(kTrickyFields));
}

TEST_F(HttpClientTest, RawPostBodyIsSentAsItStands) {
    HttpRequest r = get(server.url("echo"));
    r.method = HttpMethod::Post;
    // Contains spaces, "&", "+" and a line break, which form encoding would escape. A body given
    // this way must reach the server byte for byte.
    r.body = std::string("message=Error: a+b & c\nstack");
    Outcome out;
    start(r, out);
    drain();
    ASSERT_TRUE(out.response);
    auto sent = server.httpRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["body"], "message=Error: a+b & c\nstack");
}

TEST_F(HttpClientTest, ServerErrorPageIsDeliveredWithItsStatus) {
    Outcome out;
    start(get(server.url("error500")), out);
    drain();
    // An error status is still a complete reply, so it takes the response path. The error path is
    // for requests that got no usable reply.
    ASSERT_TRUE(out.response);
    EXPECT_FALSE(out.error);
    EXPECT_EQ(out.response->status, 500);
    EXPECT_NE(out.response->body.find("<h1>Internal Server Error</h1>"), std::string::npos);
    EXPECT_EQ(out.response->contentType, "text/html; charset=utf-8");
}

TEST_F(HttpClientTest, RedirectsAreFollowedWithinHttp) {
    Outcome out;
    start(get(server.url("redirect")), out);
    drain();
    ASSERT_TRUE(out.response);
    EXPECT_EQ(out.response->status, 200);
    EXPECT_EQ(out.response->body, R"({"data":{}})");
    auto sent = server.httpRequests();
    // The server saw both the redirect and the request that followed it, while the caller gets
    // just the final reply.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1]["path"], "echo");
}

TEST_F(HttpClientTest, EveryFailureTakesTheFailurePathOnce) {
    // Has to stay alive until drain() is done, because its full queue is what keeps one of the
    // connects below from being answered.
    net_test::SilentListener silent;
    struct Case {
        std::string name;
        HttpRequest request;
        HttpErrorKind kind;
        Outcome out;
    };
    // Takes a copy of the request, applies one change and returns it, so that each case can be
    // written as a single expression.
    auto with = [](HttpRequest r, auto change) {
        change(r);
        return r;
    };
    std::vector<Case> cases;
    cases.push_back({"refused",
                     get("http://127.0.0.1:" + std::to_string(net_test::closedPort()) + "/echo"),
                     HttpErrorKind::ConnectFailed,
                     {}});
    cases.push_back({"slow reply",
                     with(get(server.url("slow")), [](HttpRequest& r) { r.totalTimeout = 0.3; }),
                     HttpErrorKind::Timeout,
                     {}});
    // The connection itself never opens, so connectTimeout ends this one, while the slow reply
    // above runs into totalTimeout. Both are reported as Timeout.
    cases.push_back({"connect never answered",
                     with(get("http://127.0.0.1:" + std::to_string(silent.port()) + "/echo"),
                          [](HttpRequest& r) { r.connectTimeout = 0.3; }),
                     HttpErrorKind::Timeout,
                     {}});
    cases.push_back({"https to a plain port",
                     get("https://127.0.0.1:" + std::to_string(server.httpPort()) + "/echo"),
                     HttpErrorKind::Tls,
                     {}});
    // This address and the next use schemes that the client refuses. The redirect case after them
    // reaches such an address by way of an allowed one and must fail with the same kind.
    cases.push_back({"file address", get("file:///etc/passwd"), HttpErrorKind::BadAddress, {}});
    cases.push_back({"ftp address", get("ftp://127.0.0.1/file"), HttpErrorKind::BadAddress, {}});
    cases.push_back({"redirect to ftp", get(server.url("redirect-ftp")), HttpErrorKind::BadAddress, {}});
    cases.push_back({"connection closed", get(server.url("close")), HttpErrorKind::Transport, {}});
    cases.push_back({"oversize body",
                     with(get(server.url("big")), [](HttpRequest& r) { r.maxReplyBytes = 100; }),
                     HttpErrorKind::TooLarge,
                     {}});
    // A chunked reply does not announce its length, so the limit has to be applied to the bytes as
    // they arrive.
    cases.push_back({"oversize chunked body",
                     with(get(server.url("big-chunked")), [](HttpRequest& r) { r.maxReplyBytes = 100; }),
                     HttpErrorKind::TooLarge,
                     {}});

    // The callbacks refer to the Outcomes inside the vector, so no request may start before the
    // last push_back; growing the vector would move the Outcomes away from under those references.
    for (auto& c : cases) start(c.request, c.out);
    // Even an address that can be refused at once must wait for poll(), so that callers never get
    // a callback before send() has returned.
    for (auto& c : cases) EXPECT_EQ(c.out.calls, 0) << c.name << ": called back from inside send()";
    drain();
    for (const auto& c : cases) {
        EXPECT_EQ(c.out.calls, 1) << c.name;
        EXPECT_FALSE(c.out.response) << c.name;
        EXPECT_FALSE(c.out.outsidePoll) << c.name;
        ASSERT_TRUE(c.out.error) << c.name;
        EXPECT_EQ(c.out.error->kind, c.kind) << c.name << ": " << c.out.error->message;
        EXPECT_FALSE(c.out.error->message.empty()) << c.name;
    }
}

TEST_F(HttpClientTest, ABodyAtTheCapIsDelivered) {
    HttpRequest r = get(server.url("big"));
    // The page is exactly 300 bytes long, so the limit is inclusive; with a limit of 100 the same
    // page fails as TooLarge.
    r.maxReplyBytes = 300;
    Outcome out;
    start(r, out);
    drain();
    ASSERT_TRUE(out.response);
    EXPECT_EQ(out.response->body, std::string(300, 'x'));
}

TEST_F(HttpClientTest, ManyRequestsInFlightCompleteInAnyOrderOnTheFrameLoop) {
    constexpr int kCount = 24;
    // Given its full size before the first request and not resized later, so the elements stay
    // where they are while callbacks write to them.
    std::vector<Outcome> outs(kCount);
    std::vector<int> finished;
    for (int n = 0; n < kCount; ++n) {
        HttpRequest r = get(server.url("order"));
        r.fields = {{"n", std::to_string(n)}};
        // Each callback captures n by value, because the loop variable has moved on by the time it
        // runs.
        client.send(
            r,
            [&, n](const HttpResponse& response) {
                ++outs[n].calls;
                outs[n].outsidePoll |= !polling;
                outs[n].response = response;
                finished.push_back(n);
            },
            [&, n](const HttpError& e) {
                ++outs[n].calls;
                outs[n].error = e;
                finished.push_back(n);
            });
    }
    EXPECT_EQ(client.pending(), static_cast<size_t>(kCount));
    drain();
    ASSERT_EQ(finished.size(), static_cast<size_t>(kCount));
    EXPECT_EQ(finished.back(), 0) << "the delayed first request finishes last";
    for (int n = 0; n < kCount; ++n) {
        EXPECT_EQ(outs[n].calls, 1) << n;
        EXPECT_FALSE(outs[n].outsidePoll) << n;
        ASSERT_TRUE(outs[n].response) << n;
        // The server says in its reply whether it answered without delay. That holds for every
        // request but number 0, so this also checks that each reply reached the callback of its
        // own request.
        bool fast = json::parse(outs[n].response->body)["data"]["fast"];
        EXPECT_EQ(fast, n != 0) << n;
    }
}

TEST_F(HttpClientTest, CancelledRequestNeverCallsBack) {
    Outcome slow, echo;
    auto id = start(get(server.url("slow")), slow);
    start(get(server.url("echo")), echo);
    EXPECT_TRUE(client.cancel(id));
    // The first cancel removed the request, so the same id is unknown now and the answer is false.
    EXPECT_FALSE(client.cancel(id));
    drain();
    EXPECT_EQ(slow.calls, 0);
    EXPECT_EQ(echo.calls, 1);
}

TEST_F(HttpClientTest, CallbackMayCancelARequestFinishedInTheSameFrame) {
    // Both fail before reaching the wire, so they are delivered in one poll.
    Outcome second;
    // Captured by reference, because the first callback is written before the second request has
    // an id. The id is filled in before poll() runs that callback.
    HttpClient::RequestId secondId = 0;
    int firstCalls = 0;
    client.send(
        get("file:///first"), [](const HttpResponse&) {},
        [&](const HttpError&) {
            ++firstCalls;
            client.cancel(secondId);
        });
    secondId = start(get("file:///second"), second);
    // One poll instead of drain(): both failures are ready in it, so the first callback cancels a
    // request whose own callback is next in line.
    pollOnce();
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(second.calls, 0);
    EXPECT_EQ(client.pending(), 0u);
}

TEST_F(HttpClientTest, ThrowingCallbackIsReportedAndDeliveryGoesOn) {
    std::vector<std::string> reports;
    client.setErrorReporter([&](const std::string& m) { reports.push_back(m); });
    client.send(
        get("file:///a"), [](const HttpResponse&) {},
        [](const HttpError&) { throw std::runtime_error("boom"); });
    Outcome after;
    start(get("file:///b"), after);
    // The exception must stay inside poll() and go to the error reporter as text, and the next
    // request must still get its callback in the same poll.
    EXPECT_NO_THROW(pollOnce());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("boom"), std::string::npos);
    EXPECT_EQ(after.calls, 1);
}

TEST_F(HttpClientTest, DestroyingTheClientDropsRequestsInFlight) {
    // A client of its own and not the fixture's, so that the test can destroy it while a request
    // is running.
    auto early = std::make_unique<HttpClient>();
    int calls = 0;
    early->send(
        get(server.url("slow")), [&](const HttpResponse&) { ++calls; }, [&](const HttpError&) { ++calls; });
    early->send(
        get("file:///x"), [&](const HttpResponse&) { ++calls; }, [&](const HttpError&) { ++calls; });
    early->poll(); // the file address fails here; the slow one is on the wire
    EXPECT_EQ(calls, 1);
    // The slow request is still open here. Destroying the client must drop it without a callback,
    // so the count stays at 1.
    early.reset();
    EXPECT_EQ(calls, 1);
}

TEST_F(HttpClientTest, LoadsBytesAndRefusesErrorStatuses) {
    // Reads the same file that the server hands out, in binary mode, so that the comparison covers
    // each byte of the image.
    std::ifstream file(DevServer::fixturesDir("wire") / "static/img/dot.png", std::ios::binary);
    std::stringstream expected;
    expected << file.rdbuf();

    std::optional<std::string> bytes;
    std::optional<HttpError> missing;
    // Unlike send(), loadBytes() treats an error status as a failure: the 404 below arrives as an
    // error of kind Status. The empty callbacks hide nothing, since a result on the wrong path
    // leaves its optional empty and the ASSERT fails.
    client.loadBytes(
        server.url("static/img/dot.png"), [&](const std::string& b) { bytes = b; }, [](const HttpError&) {});
    client.loadBytes(
        server.url("missing-image"), [](const std::string&) {}, [&](const HttpError& e) { missing = e; });
    drain();
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, expected.str());
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->kind, HttpErrorKind::Status);
    EXPECT_EQ(missing->status, 404);
}
