#pragma once
#include "game/data/PurchasePackageVO.hpp"
#include "game/views/components/BaseComponent.hpp"

#include <any>
#include <memory>
#include <vector>

namespace engine {
class Button;
}

namespace game {

// The gold shop: a panel over a shade, a "Get gold" tab with one button per package (its gold, its
// picture and the store's price) and a "Free gold" tab, and a close button. A package button sends
// "BUY_GOLD_REQ" with its package and then "REMOVE_PURCHASE_WIN"; the close button sends
// "REMOVE_PURCHASE_WIN". It never closes by itself: its owner calls close().
class PurchaseWindow : public BaseComponent {
public:
    static constexpr double FADE_IN_TIME = 0.5;
    static constexpr double FADE_OUT_TIME = 0.4;

    explicit PurchaseWindow(std::vector<std::shared_ptr<PurchasePackageVO>> packages);

    // Builds the panel and fades it in.
    void create();
    // Fades out, then leaves its layer and is disposed. Takes no touches from the call on, so a
    // press during the fade sends nothing.
    void close();
    bool isClosing() const { return closing_; }

    const std::vector<std::shared_ptr<PurchasePackageVO>>& packages() const { return packages_; }
    // The package buttons in list order, and the close button (after create).
    const std::vector<std::shared_ptr<engine::Button>>& packageButtons() const { return packageButtons_; }
    const std::shared_ptr<engine::Button>& closeButton() const { return closeButton_; }

protected:
    void drawCloseButton();

private:
    std::shared_ptr<engine::Button> makePackageButton(const std::shared_ptr<PurchasePackageVO>& package,
                                                      double width, double height);
    std::shared_ptr<engine::DisplayObject> makeTab(const std::string& textId, const std::string& skin,
                                                   double width, double height);
    void send(const char* type, std::any data = {});

    std::vector<std::shared_ptr<PurchasePackageVO>> packages_;
    std::vector<std::shared_ptr<engine::Button>> packageButtons_;
    std::shared_ptr<engine::Button> closeButton_;
    std::vector<engine::Subscription> subscriptions_;
    engine::Rectangle panelRect_;
    bool closing_ = false;
};

} // namespace game
