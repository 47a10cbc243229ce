#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The fields of a record by name, for filling it from a JSON object member by member. Each field
// converts its member by kind (see JsonRead): an absent or null value gives 0, "", no or nothing;
// a value of another kind is reported and gives the same.
class RecordFields {
public:
    using json = nlohmann::json;
    // Takes one member's value; `where` names the record and member for reports.
    using Setter = std::function<void(const json& value, std::string_view where)>;

    // `record`: the record's class name, for reports.
    explicit RecordFields(std::string record) : record_(std::move(record)) {}

    RecordFields& add(std::string name, std::int64_t& field);
    RecordFields& add(std::string name, int& field);
    RecordFields& add(std::string name, std::uint32_t& field); // a 24-bit colour
    RecordFields& add(std::string name, std::optional<double>& field);
    RecordFields& add(std::string name, double& field); // nothing reads as 0
    RecordFields& add(std::string name, std::string& field);
    RecordFields& add(std::string name, bool& field);
    RecordFields& add(std::string name, Setter setter);

    bool has(std::string_view name) const { return find(name) != nullptr; }
    // Sets the named field from `value`; false when the record has no such field.
    bool set(std::string_view name, const json& value) const;

    const std::string& record() const { return record_; }

private:
    const Setter* find(std::string_view name) const;

    std::string record_;
    std::vector<std::pair<std::string, Setter>> fields_;
};

} // namespace game
