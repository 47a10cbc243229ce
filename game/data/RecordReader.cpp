/*
 * Reads members of a JSON object into typed fields and leaves a field alone when no usable value
 * is found. A read call fetches the member through value, which settles absent and null members,
 * then passes it to the matching static converter, which checks the kind and writes the output
 * only on success. The converters can also be called directly for values that have no key.
 */
#include "game/data/RecordReader.hpp"

#include "engine/core/ErrorReport.hpp"
#include "game/utils/JsonRead.hpp"

#include <cmath>
#include <limits>

namespace game {
namespace {

// Values are not quoted in reports: a member may hold a secret.
void wrongKind(std::string_view where, const nlohmann::json& value, const char* wanted) {
    engine::reportError(where, std::string("expected ") + wanted + ", got " + value.type_name());
}

} // namespace

// For anything but an object, object_ stays null. Every later lookup then returns null before its
// own report, so the caller sees one report and not one for each required member.
RecordReader::RecordReader(const json& object, std::string where) : where_(std::move(where)) {
    if (object.is_object())
        object_ = &object;
    else
        engine::reportError(where_, std::string("expected an object, got ") + object.type_name());
}

const RecordReader::json* RecordReader::member(std::string_view key) const {
    return object_ ? JsonRead::member(*object_, key) : nullptr;
}

const RecordReader::json* RecordReader::value(std::string_view key, Presence presence) const {
    if (!object_) return nullptr;
    const json* found = JsonRead::member(*object_, key);
    if (!found) {
        if (presence == Required) engine::reportError(where(key), "missing");
        return nullptr;
    }
    // A null member counts as present: even a required one gives no report, only a null result
    // that makes read return false.
    return found->is_null() ? nullptr : found;
}

std::string RecordReader::where(std::string_view key) const {
    std::string out = where_;
    out += '.';
    out += key;
    return out;
}

bool RecordReader::toNumber(const json& value, std::string_view where, double& out) {
    std::optional<double> number = JsonRead::number(&value, where);
    if (!number) return false;
    out = *number;
    return true;
}

bool RecordReader::toInteger(const json& value, std::string_view where, std::int64_t& out) {
    // This test has to come first, because is_number_integer is also true for unsigned values.
    // Without it 9223372036854775808 (2^63) would pass below and turn negative in the conversion.
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        engine::reportError(where, "a whole number out of range");
        return false;
    }
    if (value.is_number_integer()) {
        out = value.get<std::int64_t>();
        return true;
    }
    // Fractions and numeric texts take the way through double. Truncation goes towards zero, so
    // 7.9 gives 7 and -7.9 gives -7; beyond 2^53 a double can no longer hold every whole number
    // exactly.
    double number = 0;
    if (!toNumber(value, where, number)) return false;
    double whole = std::trunc(number);
    // The limit lies a little below 2^63 (about 9.223e18), so large values are turned away before
    // a cast that could not represent them.
    if (std::fabs(whole) >= 9.2e18) {
        engine::reportError(where, "a whole number out of range");
        return false;
    }
    out = static_cast<std::int64_t>(whole);
    return true;
}

bool RecordReader::toText(const json& value, std::string_view where, std::string& out) {
    // The kind is checked before JsonRead::text is called, so that an array or object returns
    // false and the caller's text survives instead of being replaced by an empty one.
    if (!value.is_string() && !value.is_number() && !value.is_boolean()) {
        wrongKind(where, value, "a text");
        return false;
    }
    out = JsonRead::text(&value, where);
    return true;
}

bool RecordReader::toFlag(const json& value, std::string_view where, bool& out) {
    if (value.is_string()) {
        const std::string& s = value.get_ref<const std::string&>();
        // Only these exact spellings pass, case included: "True" or "yes" is reported and leaves
        // the flag as it was. Numbers are not limited to 0 and 1 here.
        if (s != "true" && s != "false" && s != "1" && s != "0" && !s.empty()) {
            wrongKind(where, value, "a yes/no value");
            return false;
        }
    } else if (!value.is_boolean() && !value.is_number()) {
        wrongKind(where, value, "a yes/no value");
        return false;
    }
    out = JsonRead::flag(&value, where);
    return true;
}

bool RecordReader::read(std::string_view key, std::int64_t& field, Presence presence) const {
    const json* v = value(key, presence);
    // The location text is built only when there is a value to convert.
    return v && toInteger(*v, where(key), field);
}

bool RecordReader::read(std::string_view key, int& field, Presence presence) const {
    // Reading goes through the 64-bit overload into a local, so 3000000000 is reported and the
    // field keeps its value; RecordFields stores 0 in the same case.
    std::int64_t wide = 0;
    if (!read(key, wide, presence)) return false;
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        engine::reportError(where(key), "a whole number out of range");
        return false;
    }
    field = static_cast<int>(wide);
    return true;
}

bool RecordReader::read(std::string_view key, double& field, Presence presence) const {
    const json* v = value(key, presence);
    return v && toNumber(*v, where(key), field);
}

bool RecordReader::read(std::string_view key, std::string& field, Presence presence) const {
    const json* v = value(key, presence);
    return v && toText(*v, where(key), field);
}

bool RecordReader::read(std::string_view key, bool& field, Presence presence) const {
    const json* v = value(key, presence);
    return v && toFlag(*v, where(key), field);
}

} // namespace game
