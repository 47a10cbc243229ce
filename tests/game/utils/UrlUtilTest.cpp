#include "game/utils/UrlUtil.hpp"

#include "engine/system/Browser.hpp"

#include <gtest/gtest.h>

using game::UrlUtil;

TEST(UrlUtil, NavigateOpensOnlyWebAddressesInTheBrowser) {
    std::vector<std::string> opened;
    std::vector<std::string> refused;
    engine::Browser browser([&](const engine::ErrorReport& r) { refused.push_back(r.message); },
                            [&](const std::string& url) {
                                opened.push_back(url);
                                return true;
                            });
    UrlUtil::useBrowser(&browser);
    EXPECT_TRUE(UrlUtil::navigateTo("https://www.example.org/suggest"));
    EXPECT_FALSE(UrlUtil::navigateTo("file:///etc/passwd"));
    EXPECT_FALSE(UrlUtil::navigateTo("javascript:alert(1)"));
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
