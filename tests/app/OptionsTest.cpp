/*
 * Checks the command line and the input script, the two kinds of text that steer a run. Both
 * parsers return a result with an error message instead of throwing, so the tests look at the
 * success flag, the values read and the message. Good input is tested for its values and defaults,
 * bad input for being refused with a reason.
 */
#include "app/Options.hpp"
#include "app/InputScript.hpp"

#include <gtest/gtest.h>

using app::parseOptions;

TEST(Options, DefaultsAreAPlayersRun) {
    auto r = parseOptions({});
    ASSERT_TRUE(r.ok);
    EXPECT_FALSE(r.options.headless);
    // Holds no value unless --frames is given, so a normal run has no frame limit.
    EXPECT_FALSE(r.options.frames);
    EXPECT_EQ(r.options.width, 960);
    EXPECT_EQ(r.options.height, 640);
    EXPECT_EQ(r.options.server, "http://127.0.0.1:8470/");
}

TEST(Options, GoodArguments) {
    auto r = parseOptions({"--headless",   "--frames", "10",
                           "--screenshot", "out.png",  "--size",
                           "480x320",      "--server", "http://127.0.0.1:4000",
                           "--data-dir",   "/tmp/x",   "--unpaced",
                           "--seconds",    "2.5",      "--input",
                           "in.jsonl",     "--device", "tablet",
                           "--demo",       "kit",      "--stats",
                           "frames.jsonl"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(*r.options.frames, 10);
    EXPECT_DOUBLE_EQ(*r.options.seconds, 2.5);
    EXPECT_EQ(r.options.screenshot, "out.png");
    EXPECT_EQ(r.options.width, 480);
    EXPECT_EQ(r.options.height, 320);
    // The slash was missing in the argument and is added by the parser.
    EXPECT_EQ(r.options.server, "http://127.0.0.1:4000/"); // base address always ends in "/"
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_TRUE(r.options.unpaced);
    EXPECT_EQ(r.options.input, "in.jsonl");
    EXPECT_EQ(r.options.device, "tablet");
    EXPECT_EQ(r.options.demo, "kit");
    EXPECT_EQ(parseOptions({"--until", "NAVIGATION_COMPLETE"}).options.until, "NAVIGATION_COMPLETE");
    EXPECT_EQ(r.options.stats, "frames.jsonl");
    // The default when --until is given without --linger.
    EXPECT_EQ(parseOptions({"--until", "NAVIGATION_COMPLETE"}).options.linger, 0.5);
    EXPECT_EQ(parseOptions({"--until", "NAVIGATION_COMPLETE", "--linger", "5"}).options.linger, 5);
    EXPECT_FALSE(r.options.devServerClock);
    EXPECT_TRUE(parseOptions({"--devserver-clock"}).options.devServerClock);
}

TEST(Options, BadArgumentsAreRefused) {
    // Covers unknown options, missing values, numbers that are malformed or out of range, and
    // names outside the accepted set. Some entries are wrong only in combination: --linger needs
    // --until, and neither --until nor --devserver-clock goes with --demo.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"--frames"},
        {"--frames", "0"},
        {"--frames", "ten"},
        {"--frames", "10x"},
        {"--seconds", "-1"},
        {"--seconds", "nan"},
        {"--size", "480"},
        {"--size", "480x"},
        {"--size", "0x320"},
        {"--size", "99999x320"},
        {"--server", "ftp://host/"},
        {"--server", "file:///etc/passwd"},
        {"--device", "watch"},
        {"--demo", "nothing"},
        {"--screenshot"},
        {"--until", "home"},
        {"--until", "NAVIGATION_COMPLETE", "--demo", "kit"},
        {"--stats"},
        {"--linger", "5"},
        {"--until", "NAVIGATION_COMPLETE", "--linger", "-1"},
        {"--until", "NAVIGATION_COMPLETE", "--linger", "soon"},
        {"--devserver-clock", "--demo", "kit"},
    };
    for (const auto& args : bad) {
        auto r = parseOptions(args);
        // The message names the option and its first value, enough to find the failing entry.
        EXPECT_FALSE(r.ok) << args[0] << (args.size() > 1 ? " " + args[1] : "");
        EXPECT_FALSE(r.error.empty());
    }
}

TEST(InputScript, ParsesStepsInTimeOrder) {
    auto r = app::parseInputScript(R"({"t": 2.5, "tap": [240, 160]}
# a comment

{"t": 3, "down": [10, 20]}
{"t": 3, "move": [11, 21]}
{"t": 4, "key": "5"}
{"t": 5, "text": "abc"}
{"t": 6, "screenshot": "file.png"}
{"t": 6, "wait": "NAVIGATION_COMPLETE"}
{"t": 7, "quit": true}
{"t": 8, "wait": "SHOW_BATTLE_QUESTION", "count": 3}
)");
    ASSERT_TRUE(r.ok()) << r.error;
    // Eleven lines give nine steps, as the comment and the blank line are skipped.
    ASSERT_EQ(r.steps.size(), 9u);
    EXPECT_EQ(r.steps[0].kind, app::InputStep::Kind::Tap);
    EXPECT_FLOAT_EQ(r.steps[0].x, 240);
    EXPECT_EQ(r.steps[1].kind, app::InputStep::Kind::Down); // equal times keep file order
    EXPECT_EQ(r.steps[2].kind, app::InputStep::Kind::Move);
    // Key names, screenshot paths and awaited events all arrive in the step's text field.
    EXPECT_EQ(r.steps[3].text, "5");
    EXPECT_EQ(r.steps[5].text, "file.png");
    EXPECT_EQ(r.steps[6].kind, app::InputStep::Kind::Wait);
    EXPECT_EQ(r.steps[6].text, "NAVIGATION_COMPLETE");
    // A wait without "count" is met by one occurrence.
    EXPECT_EQ(r.steps[6].count, 1);
    EXPECT_EQ(r.steps[7].kind, app::InputStep::Kind::Quit);
    EXPECT_EQ(r.steps[8].count, 3);
}

TEST(InputScript, BadLinesNameTheLine) {
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"{\"t\": 1}", "line 1"},
        {"\n{\"tap\": [1, 2]}", "line 2"},
        {"{\"t\": -1, \"tap\": [1, 2]}", "line 1"},
        {"{\"t\": 1, \"tap\": [1]}", "line 1"},
        {"{\"t\": 1, \"tap\": [1, 2], \"up\": [1, 2]}", "line 1"},
        {"{\"t\": 1, \"text\": \"\"}", "line 1"},
        {"{\"t\": 1, \"wait\": \"\"}", "line 1"},
        {"{\"t\": 1, \"wait\": 3}", "line 1"},
        {"{\"t\": 1, \"wait\": \"X\", \"count\": 0}", "line 1"},
        {"{\"t\": 1, \"tap\": [1, 2], \"count\": 2}", "line 1"},
        {"{\"t\": 1, \"quit\": false}", "line 1"},
        {"not json", "line 1"},
        {"{\"t\": 1, \"key\": \"Enterr\"}", "line 1: \"Enterr\" is no key name"},
        {"{\"t\": 1, \"tap\": " + std::string(100000, '[') + "}", "line 1"}, // refused at level 65
        {"{\"t\": 1e999, \"tap\": [1, 2]}", "line 1"},
        {"{\"t\": 3, \"tap\": [1, 2]}\n# later\n{\"t\": 2.5, \"tap\": [1, 2]}",
         "line 3: \"t\" 2.5 comes before the 3"},
    };
    for (const auto& [text, where] : bad) {
        auto r = app::parseInputScript(text);
        EXPECT_FALSE(r.ok()) << text;
        // rfind() with position 0 can match only at the start, so the error must begin with the
        // expected text.
        EXPECT_EQ(r.error.rfind(where, 0), 0u) << r.error;
        // One bad line discards the whole script: in the last entry the valid first step is not
        // returned either.
        EXPECT_TRUE(r.steps.empty());
    }
}

TEST(InputScript, AFileThatCannotBeReadSaysWhy) {
    // A missing file is reported in the same result type as a parse error, with the path in the
    // message.
    auto r = app::loadInputScript("/nonexistent/input.jsonl");
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.error, "there is no file /nonexistent/input.jsonl");
}
