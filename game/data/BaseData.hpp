#pragma once
#include "game/data/RecordFields.hpp"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace game {

// The base of records filled from a JSON object with a strict copy: every member of the object
// must name a field of the record.
class BaseData {
public:
    // The error of a member that names no field of the record.
    class NoSuchProperty : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    virtual ~BaseData() = default;

    // The record's default text form, naming its class: "[object TerritoryState]".
    std::string toString() const;

protected:
    // Lists the record's fields by name.
    virtual void describeFields(RecordFields& fields) = 0;

    // Copies each member of `obj` (members in key order) into the field of the same name. At the
    // first member the record lacks it throws NoSuchProperty("No such property exist on " +
    // toString()); the members copied before it stay copied. Anything but an object is reported
    // and copies nothing.
    void initFrom(const nlohmann::json& obj);
};

} // namespace game
