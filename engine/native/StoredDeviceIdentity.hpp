#pragma once
#include "engine/native/DeviceIdentity.hpp"
#include "engine/system/AppStorage.hpp"

namespace engine {

// A random id made on the first start and kept in the app's storage as the file "deviceId".
// A missing or malformed file gets a new id; a failed write keeps the id for this run.
class StoredDeviceIdentity : public DeviceIdentity {
public:
    static constexpr const char* kFileName = "deviceId";

    explicit StoredDeviceIdentity(AppStorage& storage) : storage_(storage) {}

    std::string deviceId() override;
    static bool isWellFormed(const std::string& id);

private:
    static std::string makeId();

    AppStorage& storage_;
    std::string id_;
};

} // namespace engine
