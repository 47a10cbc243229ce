/*
 * Checks how error reports are worded, stripped of secrets, encoded and posted, using a local
 * server that records the requests it gets. The log address and HTTP client are set through static
 * calls on the controller, so tests that send reports set them and clear them again. Sending is
 * asynchronous: a report leaves only while the client is polled, which is why these tests wait in
 * pollUntil before they count posts.
 */
#include "game/controllers/ErrorController.hpp"

#include "engine/net/HttpClient.hpp"
#include "engine/system/ReportThrottle.hpp"
#include "engine/system/TracedError.hpp"
#include "tests/support/DevServer.hpp"
#include "tests/support/PollUntil.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

using game::ErrorController;
using testing_support::DevServer;
using testing_support::pollUntil;

namespace {

// The error log pointed at a local game server for one test.
class ErrorLogScope {
public:
    // The controller is given the address of the caller's client, so a scope must be declared
    // after that client. Locals are destroyed in reverse order, and the pointer is then cleared
    // before the client goes.
    ErrorLogScope(const DevServer& server, engine::HttpClient& http) {
        ErrorController::setErrorLog(server.baseUrl(), &http);
    }
    ~ErrorLogScope() { ErrorController::setErrorLog({}, nullptr); }
};

std::vector<nlohmann::json> errorLogPosts(const DevServer& server) {
    std::vector<nlohmann::json> posts;
    // Requests to other paths are skipped, so the counts below cover error reports only.
    for (const auto& r : server.httpRequests())
        if (r["path"] == "log/error") posts.push_back(r);
    return posts;
}

} // namespace

TEST(ErrorController, ReportTextForms) {
    EXPECT_EQ(ErrorController::reportText("boom", "at f\nat g"), "\nboom\n\nStack trace: \nat f\nat g\n");
    // The static form differs by one space before "Stack trace:". The delivery test uses that
    // space to tell which form a handler chose.
    EXPECT_EQ(ErrorController::staticReportText("boom", "at f"), "\nboom\n\n Stack trace: \nat f\n");
}

TEST(ErrorController, SecretsAreHiddenFromReports) {
    struct Case {
        const char* text;
        const char* scrubbed;
    };
    // Names match in any letter case, with or without the underscore. The value ends at a space,
    // quote, ampersand or semicolon, and the quotes around it are kept. A bare word followed by a
    // colon and a space is taken as prose: "token: the push" stays whole.
    const Case cases[] = {
        {"GET http://h/users/info?sessionId=abc123&os=linux failed",
         "GET http://h/users/info?sessionId=<hidden>&os=linux failed"},
        {R"(reply {"sessionId": "s3cr3t", "gold": 5})", R"(reply {"sessionId": "<hidden>", "gold": 5})"},
        {"session=x session_id=y 'SESSIONID':z", "session=<hidden> session_id=<hidden> 'SESSIONID':<hidden>"},
        {"accessToken=tok1 access_token=tok2 pushToken='tok3'",
         "accessToken=<hidden> access_token=<hidden> pushToken='<hidden>'"},
        {"receipt=MIIabc; signature=zz", "receipt=<hidden>; signature=<hidden>"},
        {"nothing secret here", "nothing secret here"},
        {"the session ended: token expired", "the session ended: token expired"},
        // The words stay: only values named as secrets are hidden.
        {R"(session: users/info did not answer "OK")", R"(session: users/info did not answer "OK")"},
        {"token: the push service gave none", "token: the push service gave none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ErrorController::scrubSecrets(c.text), c.scrubbed);
    }
}

// The secrets the game holds are hidden wherever they stand in a report, named or not.
TEST(ErrorController, KnownSecretValuesAreHiddenWhereverTheyStand) {
    ErrorController::addSecret("sess-4f9a1c");
    ErrorController::addSecret("tok-77"); // not four characters? it is: kept
    ErrorController::addSecret("abc");    // too short to hide safely: not taken
    EXPECT_EQ(ErrorController::scrubSecrets("GET http://h/x/sess-4f9a1c/y failed (sess-4f9a1c)"),
              "GET http://h/x/<hidden>/y failed (<hidden>)");
    EXPECT_EQ(ErrorController::scrubSecrets("login with tok-77 refused; abc"), "login with <hidden> refused; abc");
    // This value is hidden both by its name and as a known secret; the result must still be a
    // single <hidden>.
    EXPECT_EQ(ErrorController::scrubSecrets("sessionId=sess-4f9a1c"), "sessionId=<hidden>");
}

TEST(ErrorController, BodyIsPercentEncodedSoTheWholeReportArrives) {
    // In a form body & and = separate fields, so unescaped text would end the message at "a". A
    // space becomes %20, and the percent sign itself %25.
    EXPECT_EQ(ErrorController::requestBody("\na&b=c 100%\n"), "message=%0Aa%26b%3Dc%20100%25%0A");
}

TEST(ErrorController, EachReportIsOnePostToTheErrorLog) {
    DevServer server("default");
    engine::HttpClient http;
    ErrorLogScope scope(server, http);

    ErrorController controller;
    controller.handleError(engine::TracedError("disk cache & store failed"));
    ErrorController::staticErrorHandler(std::runtime_error("socket line unreadable"));
    // The three strings are name, message and stack; the report joins the first two as "frame: bad
    // reply ...".
    ErrorController::uncaughtErrorHandler({"frame", "bad reply sessionId=abc", "at main"});

    ASSERT_TRUE(pollUntil([&] { return errorLogPosts(server).size() == 3; }, [&] { http.poll(); }));
    // The three requests run side by side: they may arrive in any order.
    std::vector<std::string> messages;
    for (const auto& post : errorLogPosts(server)) {
        EXPECT_EQ(post["method"], "POST");
        EXPECT_EQ(post["contentType"], "application/x-www-form-urlencoded");
        messages.push_back(post["form"]["message"]);
    }
    // rfind with position 0 can match only at the start, so this is a prefix test. It returns an
    // empty string when no message fits.
    auto starting = [&](const std::string& prefix) {
        for (const auto& m : messages)
            if (m.rfind(prefix, 0) == 0) return m;
        return std::string();
    };
    std::string traced = starting("\ndisk cache & store failed\n\nStack trace: \n");
    // If the report is missing, traced is empty and this search fails too, so one check covers
    // both cases.
    EXPECT_NE(traced.find("EachReportIsOnePostToTheErrorLog"), std::string::npos)
        << "the stack names where it was thrown";
    EXPECT_NE(starting("\nsocket line unreadable\n\n Stack trace: \n"), "");
    EXPECT_NE(starting("\nframe: bad reply sessionId=<hidden>\n\nStack trace: \nat main\n"), "");
}

// Reports beyond the first few of a kind in a minute are counted, not posted (and cost no stack
// trace); the count goes with the next post.
TEST(ErrorController, AFloodOfReportsIsRateLimitedAndCounted) {
    double now = 0;
    // The throttle is shared by the whole process. It reads time from the local variable now, so
    // the test can move the window without waiting, and the reset at the end must drop this clock
    // before now goes out of scope.
    engine::ReportThrottle::shared().reset([&] { return now; });
    DevServer server("default");
    engine::HttpClient http;
    ErrorLogScope scope(server, http);
    ErrorController controller;
    // The thousand texts all differ, yet they count as one kind, because the kind is the handler
    // and not the message.
    for (int i = 0; i < 1000; ++i) controller.handleError("duplicate id " + std::to_string(i));
    ASSERT_TRUE(pollUntil([&] { return http.pending() == 0; }, [&] { http.poll(); }));
    EXPECT_EQ(errorLogPosts(server).size(), std::size_t(engine::ReportThrottle::kFirstOfKind));

    // A full window has passed. The next post comes from another handler and still carries the
    // held count: 1000 reports less 3 posted leaves 997, and this post is the fourth.
    now += engine::ReportThrottle::kWindowSeconds;
    ErrorController::staticErrorHandler(std::runtime_error("later"));
    ASSERT_TRUE(pollUntil([&] { return errorLogPosts(server).size() == 4; }, [&] { http.poll(); }));
    bool counted = false;
    for (const auto& post : errorLogPosts(server))
        counted |= post["form"]["message"].get<std::string>().rfind(
                       "\nlater (and 997 more reports held back: handleError x 997)\n", 0) == 0;
    EXPECT_TRUE(counted);
    engine::ReportThrottle::shared().reset();
}

TEST(ErrorController, AnUnreachableErrorLogCostsOnlyTheReport) {
    engine::HttpClient http;
    ErrorController::setErrorLog("http://127.0.0.1:1/", &http); // nothing listens there
    ErrorController::uncaughtErrorHandler({"frame", "lost", ""});
    // A refused connection must also end the request, or pending() would never reach 0 and the
    // wait would run out.
    ASSERT_TRUE(pollUntil([&] { return http.pending() == 0; }, [&] { http.poll(); }));
    ErrorController::setErrorLog({}, nullptr);
}
