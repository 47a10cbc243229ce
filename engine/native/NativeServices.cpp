#include "engine/native/NativeServices.hpp"

#include "engine/native/DesktopAndroidBilling.hpp"
#include "engine/native/DesktopIosStore.hpp"
#include "engine/native/DesktopPushNotifications.hpp"
#include "engine/native/DesktopSocialNetwork.hpp"
#include "engine/native/StoredDeviceIdentity.hpp"

#include <stdexcept>

namespace engine {

NativeServices::NativeServices(std::unique_ptr<SocialNetwork> social, std::unique_ptr<IosStore> iosStore,
                               std::unique_ptr<AndroidBilling> androidBilling,
                               std::unique_ptr<PushNotifications> push,
                               std::unique_ptr<DeviceIdentity> device)
    : social_(std::move(social)), iosStore_(std::move(iosStore)), androidBilling_(std::move(androidBilling)),
      push_(std::move(push)), device_(std::move(device)) {
    if (!social_ || !iosStore_ || !androidBilling_ || !push_ || !device_)
        throw std::invalid_argument("every native service is needed");
}

std::unique_ptr<NativeServices> NativeServices::desktop(AppStorage& storage,
                                                        std::unique_ptr<SocialNetwork> social,
                                                        std::unique_ptr<IosStore> iosStore) {
    if (!social) social = std::make_unique<DesktopSocialNetwork>();
    if (!iosStore) iosStore = std::make_unique<DesktopIosStore>();
    return std::make_unique<NativeServices>(
        std::move(social), std::move(iosStore), std::make_unique<DesktopAndroidBilling>(),
        std::make_unique<DesktopPushNotifications>(), std::make_unique<StoredDeviceIdentity>(storage));
}

} // namespace engine
