#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace devserver {

// Reading of query strings and x-www-form-urlencoded bodies, written apart from the client's
// encoder so that the recording shows what really went over the wire.
class FormDecoder {
public:
    // %XX becomes the byte; "+" becomes a space. A broken escape stays as it stands.
    static std::string unescape(std::string_view text);
    // "a=1&b=2" as {"a": "1", "b": "2"}; a name without "=" has the empty value; a repeated
    // name keeps its last value.
    static nlohmann::json decode(std::string_view text);
};

} // namespace devserver
