/*
 * Builds a table from member names to setters, so a record can be filled from JSON one member at a
 * time. Each typed add wraps a reference to the caller's field in a closure and hands it to the
 * Setter overload, which stores it; set later looks the name up and runs the closure. Since the
 * closures hold references, the fields must stay alive and in place for as long as the table is
 * used.
 */
#include "game/data/RecordFields.hpp"

#include "game/utils/JsonRead.hpp"

#include <limits>

namespace game {

RecordFields& RecordFields::add(std::string name, std::int64_t& field) {
    return add(std::move(name),
               [&field](const json& v, std::string_view where) { field = JsonRead::integer(&v, where); });
}

RecordFields& RecordFields::add(std::string name, int& field) {
    return add(std::move(name), [&field](const json& v, std::string_view where) {
        std::int64_t whole = JsonRead::integer(&v, where);
        // The value is read at 64 bits first so the range can be tested before narrowing:
        // 3000000000 does not fit a 32-bit int and gives 0, not a wrapped negative number.
        field = whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max()
                    ? 0
                    : static_cast<int>(whole);
    });
}

RecordFields& RecordFields::add(std::string name, std::uint32_t& field) {
    return add(std::move(name), [&field](const json& v, std::string_view where) {
        // The cast wraps modulo 2^32 and the mask then drops the top byte, so 0x1FF0000 becomes
        // 0xFF0000 and -1 becomes 0xFFFFFF.
        field = static_cast<std::uint32_t>(JsonRead::integer(&v, where)) & 0xFFFFFFu;
    });
}

RecordFields& RecordFields::add(std::string name, std::optional<double>& field) {
    return add(std::move(name),
               [&field](const json& v, std::string_view where) { field = JsonRead::number(&v, where); });
}

RecordFields& RecordFields::add(std::string name, double& field) {
    return add(std::move(name), [&field](const json& v, std::string_view where) {
        field = JsonRead::number(&v, where).value_or(0);
    });
}

RecordFields& RecordFields::add(std::string name, std::string& field) {
    return add(std::move(name),
               [&field](const json& v, std::string_view where) { field = JsonRead::text(&v, where); });
}

RecordFields& RecordFields::add(std::string name, bool& field) {
    return add(std::move(name),
               [&field](const json& v, std::string_view where) { field = JsonRead::flag(&v, where); });
}

RecordFields& RecordFields::add(std::string name, Setter setter) {
    // Names are not checked for duplicates. find returns the first match, so a second entry of the
    // same name is never reached.
    fields_.emplace_back(std::move(name), std::move(setter));
    return *this;
}

// The pointer leads into fields_, so a later add may invalidate it; set uses it at once.
const RecordFields::Setter* RecordFields::find(std::string_view name) const {
    for (const auto& [fieldName, setter] : fields_)
        if (fieldName == name) return &setter;
    return nullptr;
}

bool RecordFields::set(std::string_view name, const json& value) const {
    const Setter* setter = find(name);
    if (!setter) return false;
    // A record "A" and a member "points" give "A.points" in reports.
    std::string where = record_;
    where += '.';
    where += name;
    (*setter)(value, where);
    // True says that the name is known, not that the value was usable: a setter may just have
    // stored its default.
    return true;
}

} // namespace game
