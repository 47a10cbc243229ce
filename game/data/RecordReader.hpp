#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// Reads the members of one server object into a record's fields, keeping the field's value
// whenever the member cannot give one: a required member that is absent is reported, a member of
// the wrong kind is reported, and a null member is taken as "nothing" without a report. Values
// convert as JsonRead converts them (numbers may come as decimal texts; a fraction read into a
// whole number is cut off). Anything but an object is reported once and reads nothing.
//
//     RecordReader in(entry, "battles list entry");
//     in.read("id", info->id);
//     in.read("canPoke", info->canPoke, RecordReader::Optional);
class RecordReader {
public:
    using json = nlohmann::json;
    enum Presence { Required, Optional };

    // The reader refers to `object`, which must outlive it.
    RecordReader(const json& object, std::string where);
    RecordReader(const json&& object, std::string where) = delete;

    bool isObject() const { return object_ != nullptr; }
    // The member, or null when it is absent (never reported).
    const json* member(std::string_view key) const;
    // The member when it is present and not null; an absent required member is reported.
    const json* value(std::string_view key, Presence presence = Required) const;
    // Where a member is, for reports: "<where>.<key>".
    std::string where(std::string_view key) const;

    // Each returns true when the field was set.
    bool read(std::string_view key, std::int64_t& field, Presence presence = Required) const;
    bool read(std::string_view key, int& field, Presence presence = Required) const;
    bool read(std::string_view key, double& field, Presence presence = Required) const;
    bool read(std::string_view key, std::string& field, Presence presence = Required) const;
    bool read(std::string_view key, bool& field, Presence presence = Required) const;

    // The same conversions of a value on its own (an array element, say).
    static bool toInteger(const json& value, std::string_view where, std::int64_t& out);
    static bool toNumber(const json& value, std::string_view where, double& out);
    static bool toText(const json& value, std::string_view where, std::string& out);
    static bool toFlag(const json& value, std::string_view where, bool& out);

private:
    const json* object_ = nullptr;
    std::string where_;
};

} // namespace game
