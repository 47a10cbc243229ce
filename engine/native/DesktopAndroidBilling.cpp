/*
 * Answers each request with a failure before the call returns, so a caller must be ready for its
 * callback to run inside its own call. Empty callbacks are skipped, because calling an empty
 * std::function throws.
 */
#include "engine/native/DesktopAndroidBilling.hpp"

#include "engine/native/NotSupported.hpp"

namespace engine {

void DesktopAndroidBilling::start(const std::string&, ReadyCallback callback) {
    if (callback) callback(false);
}

void DesktopAndroidBilling::loadItemDetails(const std::vector<std::string>&, DetailsCallback callback) {
    if (callback) callback({false, {}, kNotSupported});
}

void DesktopAndroidBilling::purchase(const std::string&, PurchaseCallback callback) {
    if (callback) callback({false, {}, kNotSupported});
}

void DesktopAndroidBilling::consume(const std::string&, ConsumeCallback callback) {
    if (callback) callback(false, kNotSupported);
}

void DesktopAndroidBilling::loadInventory(PurchaseCallback callback) {
    if (callback) callback({false, {}, kNotSupported});
}

} // namespace engine
