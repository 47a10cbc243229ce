/*
 * Runs two store back ends behind one mode value: start-up picks iOS or Android, and the details
 * load writes local prices into the shared package objects until the shop may open. A purchase
 * goes from the buy request to the store, from the store's answer to the server, and is closed in
 * the store once the server's reply is not fatal. On Android the closing step asks for the
 * inventory again, so purchases left over are worked off one after another. Store and server
 * answers come back in callbacks that hold an Owner token and stop when it has expired. The
 * services must be set before postConstruct, which reads them.
 */
#include "game/controllers/PurchaseController.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/core/Owner.hpp"
#include "engine/native/IosStore.hpp"
#include "engine/native/SocialNetwork.hpp"
#include "engine/wiring/Container.hpp"
#include "engine/wiring/ViewManager.hpp"
#include "game/constants/C_Error.hpp"
#include "game/controllers/CommController.hpp"
#include "game/controllers/ErrorController.hpp"
#include "game/controllers/WindowController.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/GameModel.hpp"
#include "game/models/Player.hpp"
#include "game/models/UserModel.hpp"
#include "game/serverclient/Api.hpp"
#include "game/utils/JsonRead.hpp"
#include "game/views/windows/AlertWindow.hpp"
#include "game/views/windows/PurchaseWindow.hpp"

#include <algorithm>
#include <set>
#include <utility>

namespace game {
namespace {

// Full count of hearts; onBuyHearts charges for the ones missing up to it.
constexpr int kMaxHearts = 5;

// Just a non-empty array counts as a refusal. A reply whose "errors" is absent, null or an empty
// list passes.
bool listsErrors(const nlohmann::json& reply) {
    const nlohmann::json* errors = JsonRead::member(reply, "errors");
    return errors && errors->is_array() && !errors->empty();
}

} // namespace

// The pointers in the struct are kept as they are and not owned, so the services have to stay
// alive while the controller uses them.
void PurchaseController::setServices(Services services) {
    services_ = std::move(services);
}

// The handlers are live from here on. An event that comes before postConstruct finds mode_ at
// MODE_NONE, so a gold request is dropped and a login asks for no inventory.
void PurchaseController::inject(engine::Container& c) {
    BaseController::inject(c);
    commController = &c.get<CommController>();
    userModel = &c.get<UserModel>();
    c.handle(this, MainGameEvent::SHOW_PURCHASE_WINDOW, &PurchaseController::showPurchaseWindow);
    c.handle(this, MainGameEvent::BUY_GOLD_REQ, &PurchaseController::onBuyGoldReq);
    c.handle(this, MainGameEvent::REMOVE_PURCHASE_WIN, &PurchaseController::onRemovePurchaseWin);
    c.handle(this, MainGameEvent::BUY_HEARTS, &PurchaseController::onBuyHearts);
    c.handle(this, MainGameEvent::LOGGED_IN_FACEBOOK, &PurchaseController::onLoggedInFacebook);
}

// Starts at most one store, iOS being asked first. An iOS store that is supported but not
// available falls through to the Android check; when neither fits, mode_ stays MODE_NONE and the
// shop shows its alert instead of the window.
void PurchaseController::postConstruct() {
    mode_ = MODE_NONE;
    packages_ = PurchasePackageVO::goldPackages();
    packagesByStoreId_.clear();
    retryBudget_ = RETRY_BUDGET;
    engine::IosStore* ios = services_.iosStore;
    engine::AndroidBilling* android = services_.androidBilling;
    if (ios && ios->isSupported() && ios->isAvailable())
        startIos();
    else if (android && android->isSupported())
        startAndroid();
}

// The result is the same object that packages_ holds, so a price written through it appears in the
// window's list too.
std::shared_ptr<PurchasePackageVO> PurchaseController::packageByStoreId(const std::string& storeId) const {
    auto it = packagesByStoreId_.find(storeId);
    return it == packagesByStoreId_.end() ? nullptr : it->second;
}

// Gives the package its store id and makes it findable by that id. Until this has run for a
// package, packageByStoreId does not find it and a request to buy it is reported.
void PurchaseController::assignStoreId(PurchasePackageVO& package) {
    package.storeId = PurchasePackageVO::storeIdFor(services_.productIdPrefix, package.id);
    // The map needs the shared pointer, but the caller has a plain reference, so the owner is
    // found by comparing addresses.
    for (const auto& p : packages_)
        if (p.get() == &package) packagesByStoreId_[package.storeId] = p;
}

// iOS: one request for all six products.

void PurchaseController::startIos() {
    // On iOS the mode is set at once, before a price is known; productDetailsLoaded_ alone keeps
    // the window shut until the answer comes.
    mode_ = MODE_IOS;
    // Transactions are finished by hand, after the server has validated them. This is set before a
    // purchase can start, so that an unvalidated one stays open in the store.
    services_.iosStore->setManualTransactionMode(true);
    std::vector<std::string> ids;
    for (const auto& package : packages_) {
        // Every id is in the map before the request leaves, because the callback finds its
        // packages through it.
        assignStoreId(*package);
        ids.push_back(package->storeId);
    }
    productDetailsLoaded_ = false;
    engine::Owner self(owner);
    services_.iosStore->loadProducts(ids, [this, self](const engine::IosStore::ProductsResult& result) {
        if (self.expired() || !result.ok) return; // no retry on iOS: the shop stays closed
        // A set of package ids, not a counter: a product listed twice counts once. With five of
        // six packages priced the sizes differ and the shop stays closed.
        std::set<int> priced;
        for (const auto& product : result.products) {
            auto package = packageByStoreId(product.id);
            if (!package) continue;
            package->localizedPrice = product.localizedPrice;
            priced.insert(package->id);
        }
        productDetailsLoaded_ = priced.size() == packages_.size();
    });
}

// Android: the service starts with the public key, then the packages' details one by one.

void PurchaseController::startAndroid() {
    // mode_ changes only when billing reports ready. Until then gold requests are ignored and the
    // shop answers with the alert.
    engine::Owner self(owner);
    services_.androidBilling->start(services_.billingPublicKey, [this, self](bool ready) {
        if (self.expired() || !ready) return; // not supported: no store
        mode_ = MODE_ANDROID;
        productDetailsLoaded_ = false;
        packageIndex_ = 0;
        // Raised before loadNextPackage, which hands the number to its callback to tell this run
        // from others.
        ++detailsLoad_;
        loadNextPackage();
    });
}

// Begins again at the first package under a new load number. The retry budget is not refilled:
// once it is at 0, a restarted load still goes on from success to success, but stops at its first
// failure.
void PurchaseController::restartAndroidDetails() {
    if (detailsInFlight_) return; // the running load goes on
    productDetailsLoaded_ = false;
    packageIndex_ = 0;
    ++detailsLoad_;
    loadNextPackage();
}

// Asks for the package at packageIndex_, one request at a time. The load number and the index
// travel by value with the request, so the answer can be matched against the state of that later
// moment.
void PurchaseController::loadNextPackage() {
    if (packageIndex_ >= packages_.size()) return;
    size_t index = packageIndex_;
    PurchasePackageVO& package = *packages_[index];
    assignStoreId(package);
    detailsInFlight_ = true;
    std::uint64_t load = detailsLoad_;
    engine::Owner self(owner);
    services_.androidBilling->loadItemDetails(
        {package.storeId}, [this, self, load, index](const engine::AndroidBilling::DetailsResult& result) {
            if (!self.expired()) onAndroidDetails(load, index, result);
        });
}

// Stores the prices, then moves the load on: to the next package, to finished, or to a repeat of
// the same one.
void PurchaseController::onAndroidDetails(std::uint64_t load, size_t index,
                                          const engine::AndroidBilling::DetailsResult& result) {
    // Prices are matched by item id, so they are welcome even from an outdated answer. Only the
    // progress below is guarded.
    if (result.ok)
        for (const auto& item : result.items)
            if (auto package = packageByStoreId(item.itemId)) package->localizedPrice = item.price;
    // Leaves detailsInFlight_ untouched, since that flag belongs to the current request and
    // clearing it here would let a second load start beside it.
    if (load != detailsLoad_ || index != packageIndex_) return; // an answer of an earlier load
    detailsInFlight_ = false;
    if (result.ok) {
        ++packageIndex_;
        if (packageIndex_ < packages_.size())
            loadNextPackage();
        else
            productDetailsLoaded_ = true;
        return;
    }
    // From 5, four failures leave 4, 3, 2 and 1 and each repeats the request; the fifth leaves 0
    // and the load stops. Successes in between give nothing back. productDetailsLoaded_ then stays
    // false until an inventory answer without purchases restarts the load.
    retryBudget_ = std::max(0, retryBudget_ - 1);
    if (retryBudget_ > 0) loadNextPackage(); // the same package again
}

// Picks up Android purchases that were paid for but not consumed. A login, a failed purchase and a
// successful consume lead here.
void PurchaseController::reloadInventory() {
    if (mode_ != MODE_ANDROID) return;
    engine::Owner self(owner);
    services_.androidBilling->loadInventory(
        [this, self](const engine::AndroidBilling::PurchaseResult& result) {
            if (self.expired() || !result.ok) return;
            // One purchase per round: with three held, the first is validated and consumed, the
            // consume callback comes back here, and the next round sees the other two. A fatal
            // reply or a failed consume ends the chain until the next trigger.
            if (!result.purchases.empty()) {
                const auto& owned = result.purchases.front();
                validateAndroid(owned.itemId, owned.orderId, owned.json, owned.signature);
            } else if (!productDetailsLoaded_) {
                restartAndroidDetails();
            }
        });
}

void PurchaseController::onLoggedInFacebook(engine::Event&) {
    reloadInventory();
}

// Buying gold.

void PurchaseController::onBuyGoldReq(engine::Event& e) {
    const auto* payload = e.dataAs<std::shared_ptr<PurchasePackageVO>>();
    // Both the payload and the shared pointer inside it can be null, so each is tested before use.
    if (!payload || !*payload) return report("BUY_GOLD_REQ without a package");
    if (mode_ == MODE_NONE) return;
    if (purchasePending_) return; // the store is busy with the last one
    std::string storeId = (*payload)->storeId;
    // On Android the ids are assigned as the details load advances, so a package the load has not
    // reached yet is turned away here.
    if (!packageByStoreId(storeId)) return report("BUY_GOLD_REQ for a package the store does not sell");

    // Set before the store is called. If the store answered within the call, setting it afterwards
    // would leave it true and block later purchases.
    purchasePending_ = true;
    engine::Owner self(owner);
    if (mode_ == MODE_IOS) {
        services_.iosStore->purchase(
            storeId, [this, self, storeId](const engine::IosStore::PurchaseResult& r) {
                if (self.expired()) return;
                purchasePending_ = false;
                // A result without a product id is taken to be for the product asked for. A failed
                // purchase that still has a transaction is finished at once, since in manual mode
                // nothing else here would close it.
                if (r.ok)
                    validateIos(r.productId.empty() ? storeId : r.productId, r.transactionId, r.receipt);
                else if (!r.transactionId.empty())
                    services_.iosStore->finishTransaction(r.transactionId);
            });
    } else {
        services_.androidBilling->purchase(
            storeId, [this, self](const engine::AndroidBilling::PurchaseResult& r) {
                if (self.expired()) return;
                purchasePending_ = false;
                if (!r.ok) return reloadInventory(); // validates what the store still holds
                for (const auto& bought : r.purchases)
                    validateAndroid(bought.itemId, bought.orderId, bought.json, bought.signature);
            });
    }
}

// Finishes the transaction when the reply is anything but FATAL. With no handler, or after a fatal
// reply, it stays open in the store.
void PurchaseController::validateIos(const std::string& productId, const std::string& transactionId,
                                     const std::string& receipt) {
    ErrorController::addSecret(receipt);
    HandlerBase* base = handler();
    if (!base) return;
    engine::Owner self(owner);
    base->validateIosPurchase(productId, transactionId, receipt,
                              [this, self, transactionId](const json& reply) {
                                  if (self.expired() || handleErrors(reply) == C_Error::FATAL)
                                      return; // left unfinished
                                  services_.iosStore->finishTransaction(transactionId);
                                  purchaseValidated(reply);
                              });
}

// The Android counterpart, where consuming the item takes the place of finishing a transaction.
// Item id, order id, purchase JSON and signature go to the server as the store gave them.
void PurchaseController::validateAndroid(const std::string& itemId, const std::string& orderId,
                                         const std::string& jsonData, const std::string& signature) {
    ErrorController::addSecret(signature);
    HandlerBase* base = handler();
    if (!base) return;
    engine::Owner self(owner);
    base->validateAndroidPurchase(
        itemId, orderId, jsonData, signature, [this, self, itemId](const json& reply) {
            if (self.expired() || handleErrors(reply) == C_Error::FATAL) return; // left unconsumed
            // The user refresh below does not wait for this answer, so the consume and the refresh
            // may end in either order.
            services_.androidBilling->consume(itemId, [this, self](bool ok, const std::string&) {
                // Once consumed, whatever else the store holds is validated too.
                if (!self.expired() && ok) reloadInventory();
            });
            purchaseValidated(reply);
        });
}

// The product is taken from the server's reply, not from the request. If the reply names no known
// product, the app event is skipped but the user is still refreshed.
void PurchaseController::purchaseValidated(const json& reply) {
    const json* data = JsonRead::member(reply, "data");
    std::string productId = data ? JsonRead::text(*data, "productId", "validation reply") : "";
    if (auto package = packageByStoreId(productId)) logPurchaseEvent(*package);
    if (commController) commController->updateUserInfo();
}

// Reports the package's own priceText() with a fixed currency, not the localizedPrice the store
// supplied, so amounts from different countries can be added up.
void PurchaseController::logPurchaseEvent(const PurchasePackageVO& package) {
    if (!services_.social) return;
    services_.social->logAppEvent(PURCHASE_APP_EVENT, {{"ContentID", std::to_string(package.id)},
                                                       {"NumItems", std::to_string(package.value)},
                                                       {"Currency", "USD"},
                                                       {"ContentType", package.type},
                                                       {"valueToSum", package.priceText()}});
}

// The shop window.

void PurchaseController::showPurchaseWindow(engine::Event&) {
    // onBuyHearts also comes here when the gold is short, so a player without a working store gets
    // the alert in that case too.
    if (mode_ == MODE_NONE || !productDetailsLoaded_) return showProductsNotLoaded();
    // A window already open is kept; a second request does not stack another on top.
    if (purchaseWindow_ || !viewManager) return;
    purchaseWindow_ = std::make_shared<PurchaseWindow>(packages_);
    viewManager->addView(purchaseWindow_);
    purchaseWindow_->create();
}

void PurchaseController::onRemovePurchaseWin(engine::Event&) {
    if (!purchaseWindow_) return;
    // The member is emptied before close() runs, so a removal event raised during closing finds
    // nothing to close again. The local pointer keeps the window alive until then.
    auto window = std::move(purchaseWindow_);
    purchaseWindow_ = nullptr;
    window->close();
}

void PurchaseController::showProductsNotLoaded() {
    if (!windowController) return;
    windowController->displayWindow(std::make_shared<AlertWindow>("LOC_ProductsNotLoaded"));
}

// Hearts bought with gold.

void PurchaseController::onBuyHearts(engine::Event& e) {
    // With a price of 10 and 2 hearts left the cost is 10 * (5 - 2) = 30. Without a game model it
    // is 0 and the decision is left to the server.
    double cost = gameModel ? gameModel->conquestLifePrice * (kMaxHearts - userModel->getHearts()) : 0;
    // Gold equal to the cost is enough. Written as a negated comparison so that a cost that is not
    // a number also leads to the shop and not to the server.
    if (!(cost <= static_cast<double>(userModel->localPlayer->gold))) return showPurchaseWindow(e);
    HandlerBase* base = handler();
    if (!base) return;
    engine::Owner self(owner);
    base->buyConquestLife([this, self](const json& reply) {
        if (self.expired() || listsErrors(reply)) return; // refused: nothing to show
        const json* data = JsonRead::member(reply, "data");
        const json* lives = data ? JsonRead::member(*data, "lives") : nullptr;
        const json* gold = data ? JsonRead::member(*data, "gold") : nullptr;
        // Both values are checked before either is stored, so hearts and gold change together or
        // not at all.
        if (!lives || !lives->is_number() || !gold || !gold->is_number())
            return report("a lives reply without its lives and gold; hearts and gold left as they were");
        userModel->setHearts(static_cast<int>(JsonRead::integer(lives, "lives reply.lives")));
        userModel->setMoney(JsonRead::integer(gold, "lives reply.gold"), 0);
    });
}

// Points into the comm controller and is not owned. Null until inject has run, which is why
// callers test it.
HandlerBase* PurchaseController::handler() {
    return commController ? &commController->api.base : nullptr;
}

// Falls back to the engine's reporter when no error controller is set, so the message is not lost.
void PurchaseController::report(const std::string& message) const {
    if (errorController)
        errorController->handleError(message);
    else
        engine::reportError("PurchaseController", message);
}

} // namespace game
