/*
 * Fills a record from JSON by matching member names against the fields that its subclass lists in
 * describeFields, and names the record's class in texts and errors.
 */
#include "game/data/BaseData.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/wiring/TypeName.hpp"

#include <typeindex>

namespace game {
namespace {

std::string shortClassName(const BaseData& record) {
    // typeid on a reference to a polymorphic object gives the derived class, so a subclass reports
    // its own name.
    std::string name = engine::typeName(typeid(record));
    std::size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

} // namespace

std::string BaseData::toString() const {
    return "[object " + shortClassName(*this) + "]";
}

void BaseData::initFrom(const nlohmann::json& obj) {
    // Null is accepted quietly and leaves the record unchanged.
    if (obj.is_null()) return;
    if (!obj.is_object()) {
        engine::reportError(toString(), std::string("cannot be filled from ") + obj.type_name());
        return;
    }
    RecordFields fields(shortClassName(*this));
    describeFields(fields);
    for (const auto& [key, value] : obj.items()) {
        if (!fields.set(key, value)) throw NoSuchProperty("No such property exist on " + toString());
    }
}

} // namespace game
