#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Reads plain values out of server JSON by kind. An absent or null value gives the kind's empty
// value (0, "", no, nothing) silently; a value of another kind is reported under `where` and
// gives the empty value too. Numbers may come as decimal texts ("12"); whole numbers print
// without a fraction.
class JsonRead {
public:
    using json = nlohmann::json;

    // A whole number; a fraction is cut off. Out-of-range values are reported and give 0.
    static std::int64_t integer(const json* value, std::string_view where);
    // A number, or nothing.
    static std::optional<double> number(const json* value, std::string_view where);
    // A text; numbers and yes/no values become their text.
    static std::string text(const json* value, std::string_view where);
    // A yes/no value; numbers count as yes when not 0, texts "true"/"false"/"1"/"0".
    static bool flag(const json* value, std::string_view where);

    // The member of an object, or null when absent or when `object` is not an object.
    static const json* member(const json& object, std::string_view key);

    // The member forms: `where` names the member as "<where>.<key>".
    static std::int64_t integer(const json& object, std::string_view key, std::string_view where);
    static std::optional<double> number(const json& object, std::string_view key, std::string_view where);
    static std::string text(const json& object, std::string_view key, std::string_view where);
    static bool flag(const json& object, std::string_view key, std::string_view where);

    // The text a number travels as: 30, not 30.0.
    static std::string numberText(double value);
};

} // namespace game
