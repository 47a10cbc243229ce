#pragma once
#include "engine/native/AndroidBilling.hpp"
#include "engine/native/DeviceIdentity.hpp"
#include "engine/native/IosStore.hpp"
#include "engine/native/PushNotifications.hpp"
#include "engine/native/SocialNetwork.hpp"
#include "engine/system/AppStorage.hpp"

#include <memory>

namespace engine {

// The phone services of one run. On the desktop they are the stand-ins that say "not supported"
// and a device id kept in the app's storage; tests build one from fakes.
class NativeServices {
public:
    NativeServices(std::unique_ptr<SocialNetwork> social, std::unique_ptr<IosStore> iosStore,
                   std::unique_ptr<AndroidBilling> androidBilling, std::unique_ptr<PushNotifications> push,
                   std::unique_ptr<DeviceIdentity> device);

    // The desktop set; the device id lives in `storage`, which must outlive it. `social` and
    // `iosStore` replace the stand-ins that say "not supported" (the local social network and the
    // local store of a deployment).
    static std::unique_ptr<NativeServices> desktop(AppStorage& storage,
                                                   std::unique_ptr<SocialNetwork> social = nullptr,
                                                   std::unique_ptr<IosStore> iosStore = nullptr);

    SocialNetwork& social() { return *social_; }
    IosStore& iosStore() { return *iosStore_; }
    AndroidBilling& androidBilling() { return *androidBilling_; }
    PushNotifications& push() { return *push_; }
    DeviceIdentity& device() { return *device_; }

private:
    std::unique_ptr<SocialNetwork> social_;
    std::unique_ptr<IosStore> iosStore_;
    std::unique_ptr<AndroidBilling> androidBilling_;
    std::unique_ptr<PushNotifications> push_;
    std::unique_ptr<DeviceIdentity> device_;
};

} // namespace engine
