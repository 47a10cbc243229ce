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

class BaseButton;
class GameModel;
class TabPair;

// The gold shop: a panel over a shade with two tabs. "Get gold" offers the packages, each a
// button with its gold, its picture and the store's price; "Free gold" offers the suggest and
// translate buttons, which send the player to the game's web site and show the gold each earns.
// The phone and tablet layouts differ in sizes, in the close button and in the tablet's inner
// frame. The panel buys nothing: a package button sends "BUY_GOLD_REQ" with its package and then
// "REMOVE_PURCHASE_WIN"; the free-gold buttons send "REMOVE_PURCHASE_WIN" and open their page
// 0.3 s later; the close button sends "REMOVE_PURCHASE_WIN". Its owner calls close().
class PurchaseWindow : public BaseComponent {
public:
    static constexpr double FADE_IN_TIME = 0.5;
    static constexpr double FADE_OUT_TIME = 0.4;
    static constexpr double PAGE_DELAY = 0.3;
    static constexpr double SLIDE_TIME = 0.6;
    static constexpr double GROUP_FADE_TIME = 0.4;
    static constexpr double GROUP_FADE_DELAY = 0.2;
    enum Tab { GET_GOLD = 0, FREE_GOLD = 1 };

    explicit PurchaseWindow(std::vector<std::shared_ptr<PurchasePackageVO>> packages);
    ~PurchaseWindow() override;

    void inject(engine::Container& container) override;
    // Builds the panel on the "Get gold" tab and fades it in.
    void create();
    // Fades out, then leaves its layer and is disposed. Takes no touches from the call on, so a
    // press during the fade sends nothing.
    void close();
    bool isClosing() const { return closing_; }

    const std::vector<std::shared_ptr<PurchasePackageVO>>& packages() const { return packages_; }
    // The package buttons in list order, the free-gold buttons (suggest, translate), the tabs and
    // the close button (after create).
    const std::vector<std::shared_ptr<BaseButton>>& packageButtons() const { return packageButtons_; }
    const std::shared_ptr<BaseButton>& suggestButton() const { return suggestButton_; }
    const std::shared_ptr<BaseButton>& translateButton() const { return translateButton_; }
    const std::shared_ptr<BaseButton>& getGoldTab() const;
    const std::shared_ptr<BaseButton>& freeGoldTab() const;
    const std::shared_ptr<BaseButton>& closeButton() const { return closeButton_; }
    const std::shared_ptr<engine::Sprite>& getGoldGroup() const { return groups_[GET_GOLD]; }
    const std::shared_ptr<engine::Sprite>& freeGoldGroup() const { return groups_[FREE_GOLD]; }
    Tab activeTab() const { return active_; }

    void destroy() override;

protected:
    void drawCloseButton();

private:
    struct Geometry;
    Geometry geometry() const;
    std::shared_ptr<BaseButton> makePackageButton(const std::shared_ptr<PurchasePackageVO>& package,
                                                  double width, double height);
    std::shared_ptr<BaseButton> makeFreeGoldButton(int picture, double reward, const std::string& textId,
                                                   double width, double height);
    std::shared_ptr<BaseButton> makeTab(const std::string& textId, const std::string& skin, double width,
                                        double height);
    void onTabPressed(Tab tab);
    void openPageLater(const std::string& path);
    void onPressed(const std::shared_ptr<BaseButton>& button, std::function<void()> action);
    void send(const char* type, std::any data = {});

    std::vector<std::shared_ptr<PurchasePackageVO>> packages_;
    GameModel* gameModel_ = nullptr;
    std::vector<std::shared_ptr<BaseButton>> packageButtons_;
    std::shared_ptr<BaseButton> suggestButton_, translateButton_, closeButton_;
    std::unique_ptr<TabPair> tabs_;
    std::shared_ptr<engine::Sprite> groups_[2];
    std::vector<engine::Subscription> subscriptions_;
    engine::Rectangle panelRect_;
    Tab active_ = GET_GOLD;
    bool closing_ = false;
};

} // namespace game
