#pragma once
#include "engine/native/AndroidBilling.hpp"
#include "game/controllers/BaseController.hpp"
#include "game/data/PurchasePackageVO.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class IosStore;
class SocialNetwork;
} // namespace engine

namespace game {

class CommController;
class HandlerBase;
class PurchaseWindow;
class UserModel;

// Sells gold through the platform's store and refills conquest hearts with gold. The store gives
// the six packages their local prices; every purchase is validated by the game server (which
// credits the gold), then finished (iOS) or consumed (Android), told to the social network and
// followed by a refresh of the user. Opens and closes the shop window.
//
// Heard on the shared dispatcher: "SHOW_PURCHASE_WINDOW", "BUY_GOLD_REQ" (a PurchasePackageVO),
// "REMOVE_PURCHASE_WIN", "BUY_HEARTS", "LOGGED_IN_FACEBOOK".
class PurchaseController : public BaseController {
public:
    enum Mode { MODE_NONE, MODE_IOS, MODE_ANDROID };
    static constexpr int PACKAGE_COUNT = 6;
    // Failed Android detail requests of the whole run, shared by every package.
    static constexpr int RETRY_BUDGET = 5;
    static constexpr const char* PURCHASE_APP_EVENT = "fb_mobile_purchase";

    // What the controller uses of the platform, handed over before the container starts. A store
    // left null counts as not supported.
    struct Services {
        engine::IosStore* iosStore = nullptr;
        engine::AndroidBilling* androidBilling = nullptr;
        engine::SocialNetwork* social = nullptr;
        std::string productIdPrefix;
        std::string billingPublicKey;
    };
    void setServices(Services services);

    void inject(engine::Container& container) override;
    // Builds the packages and starts the store of the platform.
    void postConstruct() override;

    void showPurchaseWindow(engine::Event& e);
    void onBuyGoldReq(engine::Event& e);
    void onRemovePurchaseWin(engine::Event& e);
    void onBuyHearts(engine::Event& e);
    void onLoggedInFacebook(engine::Event& e);

    Mode mode() const { return mode_; }
    bool productDetailsLoaded() const { return productDetailsLoaded_; }
    const std::vector<std::shared_ptr<PurchasePackageVO>>& packages() const { return packages_; }
    // The package of a store id, or null.
    std::shared_ptr<PurchasePackageVO> packageByStoreId(const std::string& storeId) const;
    int retryBudget() const { return retryBudget_; }
    // A store purchase has been asked for and the store has not answered yet.
    bool purchasePending() const { return purchasePending_; }
    const std::shared_ptr<PurchaseWindow>& purchaseWindow() const { return purchaseWindow_; }

private:
    using json = nlohmann::json;

    void startIos();
    void startAndroid();
    void assignStoreId(PurchasePackageVO& package);

    // Android product details, one package at a time.
    void restartAndroidDetails();
    void loadNextPackage();
    void onAndroidDetails(std::uint64_t load, size_t index,
                          const engine::AndroidBilling::DetailsResult& result);
    void reloadInventory();

    void validateIos(const std::string& productId, const std::string& transactionId,
                     const std::string& receipt);
    void validateAndroid(const std::string& itemId, const std::string& orderId, const std::string& jsonData,
                         const std::string& signature);
    // The common end of a validated purchase: the app event of the package the reply names, then
    // the user refresh.
    void purchaseValidated(const json& reply);
    void logPurchaseEvent(const PurchasePackageVO& package);

    void showProductsNotLoaded();
    HandlerBase* handler();
    void report(const std::string& message) const;

    Services services_;
    CommController* commController = nullptr;
    UserModel* userModel = nullptr;

    Mode mode_ = MODE_NONE;
    std::vector<std::shared_ptr<PurchasePackageVO>> packages_;
    std::map<std::string, std::shared_ptr<PurchasePackageVO>> packagesByStoreId_;
    bool productDetailsLoaded_ = false;
    size_t packageIndex_ = 0;
    int retryBudget_ = RETRY_BUDGET;
    std::uint64_t detailsLoad_ = 0; // which run of the Android details load is current
    bool detailsInFlight_ = false;
    bool purchasePending_ = false;
    std::shared_ptr<PurchaseWindow> purchaseWindow_;
};

} // namespace game
