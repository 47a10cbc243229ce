#pragma once
#include "engine/native/DeviceIdentity.hpp"

namespace engine {

// A fixed device id for tests.
class FakeDeviceIdentity : public DeviceIdentity {
public:
    explicit FakeDeviceIdentity(std::string id = "fake-device") : id_(std::move(id)) {}
    std::string deviceId() override { return id_; }

private:
    std::string id_;
};

} // namespace engine
