/*
 * Checks percent-escaping of single texts and the joining of fields into a form string, where
 * escaping works on the bytes of the UTF-8 text.
 */
#include "engine/net/FormEncoding.hpp"

#include <gtest/gtest.h>

using engine::FormEncoding;

TEST(FormEncoding, EscapesEverythingButUnreservedCharacters) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    const Case cases[] = {
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"+&=%[]", "%2B%26%3D%25%5B%5D"},
        {"ids[0]", "ids%5B0%5D"},
        {"caf\xC3\xA9", "caf%C3%A9"},
        {"\xF0\x9F\x8E\xB2", "%F0%9F%8E%B2"},
        {"?#/:;,@!'\"\n", "%3F%23%2F%3A%3B%2C%40%21%27%22%0A"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FormEncoding::escape(c.text), c.escaped) << c.text;
}

TEST(FormEncoding, KeepsNulBytesInsideValues) {
    // The length is passed explicitly, because a string built from the bare literal would end at
    // the NUL.
    EXPECT_EQ(FormEncoding::escape(std::string("a\0b", 3)), "a%00b");
}

TEST(FormEncoding, JoinsFieldsInOrderWithEscapedNamesAndValues) {
    // "=" and "&" inside a value become %3D and %26, so they cannot be read as field borders. An
    // empty value keeps its "=".
    EXPECT_EQ(FormEncoding::encode({{"doit", "true"}, {"data[army]", "3"}, {"msg", "a=b&c"}, {"empty", ""}}),
              "doit=true&data%5Barmy%5D=3&msg=a%3Db%26c&empty=");
    EXPECT_EQ(FormEncoding::encode({}), "");
}
