/*
 * Checks which addresses Browser hands on to its opener. The opener is replaced by a lambda that
 * records the address, so no real browser starts, and a second lambda collects reports. An
 * accepted address reaches the opener once with no report; a refused one gives false and one
 * report without reaching it. An opener that fails or throws also ends in false and a report.
 */
#include "engine/system/Browser.hpp"

#include <gtest/gtest.h>

using engine::Browser;

TEST(Browser, OnlyHttpAndHttpsAddressesReachTheBrowser) {
    struct Case {
        std::string url;
        bool allowed;
    };
    const Case cases[] = {
        {"http://thanecraft.example/suggest", true},
        {"https://thanecraft.example/translate?lang=de#top", true},
        {"HTTPS://Thanecraft.Example/", true},
        {"https://user@host.example:8443/x", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://host.example/", false},
        {"mailto:someone@example.com", false},
        {"thanecraft.example/suggest", false},
        {"http://", false},
        {"https:///path-without-host", false},
        {"http://:80/", false},
        {"https://host.example/a b", false},
        {"https://host.example/\"; rm -rf ~", false},
        {"https://host.example/`id`", false},
        {"https://host.example/\nsecond", false},
        {"", false},
    };
    for (const auto& c : cases) {
        std::vector<std::string> opened, reports;
        Browser browser([&](const engine::ErrorReport& r) { reports.push_back(r.message); },
                        [&](const std::string& url) {
                            opened.push_back(url);
                            return true;
                        });
        EXPECT_EQ(browser.open(c.url), c.allowed) << c.url;
        EXPECT_EQ(opened.size(), c.allowed ? 1u : 0u) << c.url;
        if (c.allowed) {
            EXPECT_EQ(opened[0], c.url);
        }
        EXPECT_EQ(reports.size(), c.allowed ? 0u : 1u) << c.url;
    }
}

TEST(Browser, AFailingOpenIsReported) {
    std::vector<std::string> reports;
    auto reporter = [&](const engine::ErrorReport& r) { reports.push_back(r.message); };
    Browser refusing(reporter, [](const std::string&) { return false; });
    EXPECT_FALSE(refusing.open("https://host.example/"));
    // The return type is spelled out because a body that only throws would be deduced as void.
    Browser throwing(reporter, [](const std::string&) -> bool { throw std::runtime_error("no browser"); });
    EXPECT_FALSE(throwing.open("https://host.example/"));
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NE(reports[1].find("no browser"), std::string::npos);
}
