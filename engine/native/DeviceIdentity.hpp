#pragma once
#include <string>

namespace engine {

// The device's unique id.
class DeviceIdentity {
public:
    virtual ~DeviceIdentity() = default;
    virtual std::string deviceId() = 0;
};

} // namespace engine
