#pragma once
#include "engine/core/Subscription.hpp"
#include "engine/display/Rectangle.hpp"
#include "game/views/screens/BaseScreen.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Image;
class Layout;
class ListItemRenderer;
class Scale9Image;
class Sprite;
} // namespace engine

namespace game {

class BaseWindow;
class BattlePanel;
class BattleRankBadge;
class ConquestPanel;
class DecorativePaperBackground;
class DynamicList;
class GameMain;
class GameModel;
class RankingDisplay;
class ShortPlayerInfo;
class SuggestQuestionButton;
class UserModel;

// The home screen that every request for home names. It is never shown itself: navigation shows
// PhoneHomeScreen on a phone layout and WebHomeScreen otherwise.
//
// The base builds what both layouts share (the logo and the logo text with their entrance, the
// battle and conquest tiles with a moving shine, the friends list, the suggest, promotion and
// logout buttons, the container of the matchmaking window) in steps that each layout's create
// calls in its own order, once it has set the layout constants. HomeScreenMediator drives the
// screen through the operations below; where the base does nothing, the layouts fill them in.
//
// The logo text is the root view's: the screen takes it from GameMain when it is built and hands
// it back, neither disposed nor moved, before its teardown, so the next home screen shows it where
// this one left it.
class HomeScreen : public BaseScreen {
public:
    // Height of one row of the friends list, in percent of the viewport's height; set by the
    // layout's create and read by the rows.
    static double RANKING_ITEM_HEIGHT;

    static constexpr double PANEL_SHINE_INTENSITY = 0.6;
    static constexpr double LOGO_TEXT_SHINE_INTENSITY = 0.5;
    static constexpr double LOGO_TEXT_SHINE_ANGLE = 3.5;
    static constexpr std::uint32_t SHINE_TINT = 0xFFFFB3; // (1, 1, 0.7)
    static constexpr double SHINE_END = -3.5;
    static constexpr double SHINE_SWEEP_TIME = 5;
    static constexpr double SHINE_PAUSE = 5; // then 0 to 10 s more, at random
    static constexpr double SHINE_PAUSE_SPREAD = 10;
    static constexpr double LOGO_TEXT_DELAY = 0.5;
    static constexpr double LOGO_TEXT_TIME = 0.4;
    static constexpr double LOGO_TEXT_SCALE = 0.225; // times the asset scale factor
    static constexpr double LOGO_DELAY = 1;
    static constexpr double LOGO_RISE_TIME = 0.5;
    static constexpr double LOGO_FLOAT_TIME = 3;
    static constexpr double FADE_TIME = 0.5;
    // The logo characters: an external picture, added to the asset store at start-up.
    static constexpr const char* LOGO_CHARS = "logoChars";

    void inject(engine::Container& container) override;

    // Builds the screen; the base builds nothing.
    void create() override {}
    // The local player's row (phone) or summary (tablet).
    virtual void setLocalPlayerInfo(std::shared_ptr<ShortPlayerInfo> /*info*/) {}
    // The tablet's rank badge.
    virtual void setRankInfo(int /*rank*/, int /*stars*/) {}
    // The matchmaking window in place of the friends list.
    virtual void addLobbyWindow(std::shared_ptr<BaseWindow> /*window*/) {}
    virtual void showRankings() {}
    virtual void hideRankings() {}
    // The phone's scroll button invites instead of showing the ranking.
    virtual void setRankingButLabelToInvite() {}
    // The logout button fades in for a player signed in through the social network, out otherwise.
    void setLogoutButState();
    virtual void showFBLoginPrompt();
    virtual void hideFBLoginPrompt();

    // Stops the logo's tweens and every shine sweep, gives the logo text back, then the base
    // screen's teardown.
    void destroy() override;

    std::shared_ptr<DynamicList> rankingsList;
    std::shared_ptr<BattlePanel> battlePanel;
    std::shared_ptr<ConquestPanel> conquestPanel;
    std::shared_ptr<BaseButton> fbLoginButton;

    // Parts the tests and the layouts look at.
    const std::shared_ptr<engine::Sprite>& logo() const { return gameLogo; }
    const std::shared_ptr<engine::Image>& logoTextImage() const { return logoText; }
    const std::shared_ptr<engine::Sprite>& loginPrompt() const { return fbLoginPromptContainer; }
    const std::shared_ptr<engine::Sprite>& rankings() const { return rankingsContainer; }
    const std::shared_ptr<engine::Sprite>& lobbyContainer() const { return lobbyWindowContainer; }
    const std::shared_ptr<BaseButton>& logout() const { return logoutButton; }
    const std::shared_ptr<BaseButton>& promo() const { return promoButton; }
    const std::shared_ptr<SuggestQuestionButton>& suggest() const { return suggestButton; }
    const std::shared_ptr<BattleRankBadge>& rankBadge() const { return playerPowerBadge; }
    const std::shared_ptr<RankingDisplay>& rankingSummary() const { return playerRankingPanel; }
    // The promotion's address, when it is to be offered: displayPromo and an http or https promoUrl.
    static bool offersPromo(const GameModel& model);

protected:
    using RendererFactory = std::function<std::shared_ptr<engine::ListItemRenderer>()>;

    // Building steps.
    void addLogo();
    void addLogoText();
    void addBattleAndConquestPanels();
    void addPanelFilters();
    void createRankingList();
    void addSuggestButton();
    void addPromoButton();
    void addLogoutButton();
    void addLobbyWindowContainer();
    // One sweep of the object's shine, and the next one 10 to 20 s after it starts.
    void animateShineFilter(const std::shared_ptr<engine::DisplayObject>& object);
    // Layout hooks.
    virtual void drawFBLoginPrompt() {}
    virtual void addRankingComponents() {}
    virtual void openRankings() {}
    virtual void closeRankings() {}

    // Layout constants.
    std::shared_ptr<engine::Layout> RANKING_LIST_LAYOUT;
    engine::Rectangle RANKING_LIST_RECT;
    double LOGO_Y = 0;
    RendererFactory LIST_ITEM_RENDERER_CLASS;
    int ITEMS_PER_ROW = 1;
    int LOGO_TEXT_Y = 0;
    double V_GAP = 0;

    GameModel* gameModel = nullptr;
    GameMain* gameMain = nullptr;
    UserModel* userModel = nullptr;

    std::shared_ptr<engine::Sprite> gameLogo;
    std::shared_ptr<DecorativePaperBackground> rankingsBackground;
    engine::Rectangle scrollRect;
    std::shared_ptr<engine::Scale9Image> rankingScroll;
    std::shared_ptr<engine::Sprite> lobbyWindowContainer;
    std::shared_ptr<engine::Sprite> fbLoginPromptContainer;
    std::shared_ptr<engine::Scale9Image> promptBg;
    std::shared_ptr<engine::Sprite> rankingsContainer;
    std::shared_ptr<RankingDisplay> playerRankingPanel;
    std::shared_ptr<engine::Sprite> rankingsScrollContainer;
    std::shared_ptr<engine::Image> logoText;
    std::shared_ptr<BattleRankBadge> playerPowerBadge;
    std::shared_ptr<SuggestQuestionButton> suggestButton;
    std::shared_ptr<BaseButton> logoutButton;
    std::shared_ptr<BaseButton> promoButton;

    // Fades owned by the faded object (so the last fade of an object wins), after `delay`.
    static void fade(const std::shared_ptr<engine::DisplayObject>& object, double seconds, double alpha,
                     double delay = 0);
    // The coin of the login prompt: the reward's picture as an untouchable button labelled with
    // the configuration's reward for the first social login.
    std::shared_ptr<BaseButton> makeRewardCoin(double heightPercent);

    // Listeners of the screen's own buttons; they end with the teardown.
    std::vector<engine::Subscription> subscriptions_;

private:
    void returnLogoText();
};

} // namespace game
