/*
 * Turns loosely typed JSON members into plain C++ values. The keyed forms look the member up,
 * build its report name and pass both to the pointer forms, which treat a null pointer and a JSON
 * null alike. The integer reader falls back on the number reader for fractions and texts, and the
 * text reader uses numberText for fractional kinds. No state is kept between calls.
 */
#include "game/utils/JsonRead.hpp"

#include "engine/core/ErrorReport.hpp"

#include <charconv>
#include <cmath>
#include <limits>

namespace game {
namespace {

using nlohmann::json;

// Values are not quoted in reports: a member may hold a secret.
void wrongKind(std::string_view where, const json& value, const char* wanted) {
    engine::reportError(where, std::string("expected ") + wanted + ", got " + value.type_name());
}

// from_chars accepts no leading blank or plus sign and ignores the locale. The whole text must be
// used up, so "12" gives 12 but "12px" gives nothing; "inf" and "nan" parse and are then refused
// as not finite.
std::optional<double> parseDecimal(const std::string& text) {
    if (text.empty()) return std::nullopt;
    double out = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, ec] = std::from_chars(first, last, out);
    if (ec != std::errc() || end != last || !std::isfinite(out)) return std::nullopt;
    return out;
}

std::string keyed(std::string_view where, std::string_view key) {
    std::string out(where);
    out += '.';
    out += key;
    return out;
}

} // namespace

// The result points into `object`, so it is valid only while that object lives and the member
// stays in place.
const json* JsonRead::member(const json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::optional<double> JsonRead::number(const json* value, std::string_view where) {
    if (!value || value->is_null()) return std::nullopt;
    if (value->is_number()) {
        double d = value->get<double>();
        if (std::isfinite(d)) return d;
    } else if (value->is_string()) {
        if (auto parsed = parseDecimal(value->get<std::string>())) return parsed;
    }
    // Reached by other kinds, by a text that is no decimal and by a number that is not finite.
    wrongKind(where, *value, "a number");
    return std::nullopt;
}

std::int64_t JsonRead::integer(const json* value, std::string_view where) {
    if (!value || value->is_null()) return 0;
    // Integers are read directly, because a double holds every whole number exactly only up to
    // 2^53.
    if (value->is_number_integer()) {
        // A value above the signed maximum is stored as unsigned and would turn negative in the
        // signed read below.
        if (value->is_number_unsigned() &&
            value->get<std::uint64_t>() >
                static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            engine::reportError(where, "a whole number out of range");
            return 0;
        }
        return value->get<std::int64_t>();
    }
    std::optional<double> d = number(value, where);
    if (!d) return 0;
    double whole = std::trunc(*d);
    // The bound lies just under 2^63 (about 9.223e18), as casting a double beyond the 64-bit range
    // is undefined.
    if (std::fabs(whole) >= 9.2e18) {
        engine::reportError(where, "a whole number out of range");
        return 0;
    }
    return static_cast<std::int64_t>(whole);
}

std::string JsonRead::text(const json* value, std::string_view where) {
    if (!value || value->is_null()) return {};
    if (value->is_string()) return value->get<std::string>();
    if (value->is_number_integer()) return value->dump();
    if (value->is_number()) return numberText(value->get<double>());
    if (value->is_boolean()) return value->get<bool>() ? "true" : "false";
    wrongKind(where, *value, "a text");
    return {};
}

bool JsonRead::flag(const json* value, std::string_view where) {
    if (!value || value->is_null()) return false;
    if (value->is_boolean()) return value->get<bool>();
    if (value->is_number()) return value->get<double>() != 0;
    if (value->is_string()) {
        const std::string& s = value->get_ref<const std::string&>();
        if (s == "true" || s == "1") return true;
        // An empty text is a silent no, while a text such as "yes" goes on to be reported.
        if (s == "false" || s == "0" || s.empty()) return false;
    }
    wrongKind(where, *value, "a yes/no value");
    return false;
}

std::int64_t JsonRead::integer(const json& object, std::string_view key, std::string_view where) {
    return integer(member(object, key), keyed(where, key));
}

std::optional<double> JsonRead::number(const json& object, std::string_view key, std::string_view where) {
    return number(member(object, key), keyed(where, key));
}

std::string JsonRead::text(const json& object, std::string_view key, std::string_view where) {
    return text(member(object, key), keyed(where, key));
}

bool JsonRead::flag(const json& object, std::string_view key, std::string_view where) {
    return flag(member(object, key), keyed(where, key));
}

std::string JsonRead::numberText(double value) {
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 9007199254740992.0)
        return std::to_string(static_cast<std::int64_t>(value));
    // A fraction keeps its digits, 2.5 as "2.5"; dump writes a value that is not finite as "null".
    return json(value).dump();
}

} // namespace game
