/*
 * Fails product and purchase requests at once, from inside the call.
 */
#include "engine/native/DesktopIosStore.hpp"

#include "engine/native/NotSupported.hpp"

namespace engine {

void DesktopIosStore::loadProducts(const std::vector<std::string>&, ProductsCallback callback) {
    if (callback) callback({false, {}, kNotSupported});
}

void DesktopIosStore::purchase(const std::string& productId, PurchaseCallback callback) {
    // The product id is passed back so the caller can tell which purchase failed.
    if (callback) callback({false, productId, {}, {}, kNotSupported});
}

} // namespace engine
