/*
 * Checks which addresses and names from outside are accepted: links to open in the browser, names
 * used as files or language codes, and picture addresses. The browser is replaced by callbacks
 * that record what would have been opened or reported, so nothing leaves the test.
 */
#include "game/utils/UrlUtil.hpp"

#include "engine/system/Browser.hpp"

#include <gtest/gtest.h>

using game::UrlUtil;

TEST(UrlUtil, NavigateOpensOnlyWebAddressesInTheBrowser) {
    std::vector<std::string> opened;
    std::vector<std::string> refused;
    // The first callback receives the reports of refused addresses, the second stands for the
    // system's opener and says that it worked.
    engine::Browser browser([&](const engine::ErrorReport& r) { refused.push_back(r.message); },
                            [&](const std::string& url) {
                                opened.push_back(url);
                                return true;
                            });
    UrlUtil::useBrowser(&browser);
    EXPECT_TRUE(UrlUtil::navigateTo("https://www.example.org/suggest"));
    EXPECT_FALSE(UrlUtil::navigateTo("file:///etc/passwd"));
    EXPECT_FALSE(UrlUtil::navigateTo("javascript:alert(1)"));
    // UrlUtil was given a pointer to a local object, so it is taken back before the browser goes
    // out of scope.
    UrlUtil::useBrowser(nullptr);
    EXPECT_EQ(opened, std::vector<std::string>{"https://www.example.org/suggest"});
    EXPECT_EQ(refused.size(), 2u);
}

TEST(UrlUtil, ServerNamesThatBecomeFilesOrAddresses) {
    struct Case {
        const char* text;
        bool fileName;
        bool languageCode;
    };
    // The file name rule is the wider one: "e" passes as a file name but is too short for a
    // language code. A leading dot, two dots in a row, a slash, a percent sign, a space and a
    // non-ASCII letter are all refused.
    const Case cases[] = {
        {"logo.png", true, false},   {"en", true, true},        {"pt_BR", true, true},
        {"zh-Hant", true, true},     {"", false, false},        {"../etc", false, false},
        {"a/b.png", false, false},   {".hidden", false, false}, {"a..png", false, false},
        {"x.png?y=1", false, false}, {"sp ace", false, false},  {"e", true, false},
        {"%2e%2e", false, false},    {"dé", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UrlUtil::isSafeFileName(c.text), c.fileName);
        EXPECT_EQ(UrlUtil::isLanguageCode(c.text), c.languageCode);
    }
    EXPECT_FALSE(UrlUtil::isSafeFileName(std::string(129, 'a')));
}

TEST(UrlUtil, PictureAddressesAreWebAddressesOfBoundedLength) {
    struct Case {
        std::string url;
        bool loadable;
    };
    // The 24 characters of scheme and host come on top of the maximum, so this is too long by 24.
    // Cut to exactly the maximum it is accepted, which makes the limit inclusive.
    const std::string longPath = "https://cdn.example.org/" + std::string(UrlUtil::MAX_PICTURE_ADDRESS, 'a');
    // The scheme is matched without regard to case and needs a host after it; a space or line
    // break anywhere refuses the address.
    const Case cases[] = {
        {"https://graph.example.com/123/picture?type=large", true},
        {"HTTP://127.0.0.1:8470/static/externalAssets/defaultAvatar/defaultAvatar.png", true},
        {"", false},
        {"/externalAssets/defaultAvatar/defaultAvatar.png", false},
        {"file:///etc/passwd", false},
        {"ftp://example.org/a.png", false},
        {"https://", false},
        {"https://example.org/a b.png", false},
        {"https://example.org/a.png\n", false},
        {"https://example.org/a.png\nX-Header: 1", false},
        {longPath, false},
        {longPath.substr(0, UrlUtil::MAX_PICTURE_ADDRESS), true},
    };
    for (const Case& c : cases) {
        // Cut to 80 characters so that a failure does not print the overlong address in full.
        SCOPED_TRACE(c.url.substr(0, 80));
        EXPECT_EQ(UrlUtil::isPictureAddress(c.url), c.loadable);
    }
}
