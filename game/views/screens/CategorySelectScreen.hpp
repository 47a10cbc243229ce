#pragma once
#include "engine/core/Subscription.hpp"
#include "game/views/screens/BaseScreen.hpp"

#include <memory>
#include <vector>

namespace engine {
class Image;
class List;
class ListCollection;
class TextField;
} // namespace engine

namespace game {

class AccordionBar;
class AccordionMenu;
class BattleRankBadge;
class GameModel;
class ImageLoader;
class ShortPlayerInfo;

// The choice of a question category before a new battle. The left three quarters hold the
// categories (QuestionCategoryListItemRenderer rows) in a one-bar accordion that fades in and
// opens 1 s after create, with the back button ("LOC_Back", to the battle lobby) in its title
// strip, so it can be pressed only once the bar is open. The right quarter shows the player's
// battle rank badge and the opponent: name, picture, power and badge, or "?" while none is known.
// The rows send the choice ("CATEGORY_SELECTED") and the unlocks ("UNLOCK_CATEGORY_REQ").
class CategorySelectScreen : public BaseScreen {
public:
    static constexpr double OPEN_DELAY = 1;
    static constexpr double FADE_IN_TIME = 1;

    CategorySelectScreen();
    ~CategorySelectScreen() override;

    void inject(engine::Container& container) override;

    void create() override;
    // The player's badge shows the rank (without the change pulse) and lights `playerStars` swords.
    void setPlayerRanks(int playerRank, int playerStars);
    // The QuestionCategoryInfo records; every row shows its record again.
    void setCategories(std::shared_ptr<engine::ListCollection> questionCategories);
    // The opponent, or the placeholder opponent for none.
    void showOpponent(const std::shared_ptr<ShortPlayerInfo>& challengedFriend);
    void destroy() override;

    GameModel* gameModel = nullptr;

    const std::shared_ptr<AccordionMenu>& categoriesMenu() const { return menu_; }
    const std::shared_ptr<AccordionBar>& bar() const { return bar_; }
    const std::shared_ptr<engine::List>& list() const { return list_; }
    const std::shared_ptr<BaseButton>& backButton() const { return quitButton; }
    const std::shared_ptr<BattleRankBadge>& playerBadge() const { return playerBadge_; }
    const std::shared_ptr<BattleRankBadge>& opponentBadge() const { return opponentBadge_; }
    const std::shared_ptr<engine::TextField>& opponentNameTF() const { return opponentName_; }
    const std::shared_ptr<engine::TextField>& opponentPowerTF() const { return opponentPower_; }
    const std::shared_ptr<ImageLoader>& opponentPicture() const { return picture_; }
    const std::shared_ptr<engine::TextField>& placeholder() const { return placeholder_; }

private:
    void addCategoryPanel();
    void addOpponentColumn();
    std::shared_ptr<BattleRankBadge> addBadge(bool localPlayer, double top);

    std::shared_ptr<AccordionMenu> menu_;
    std::shared_ptr<AccordionBar> bar_;
    std::shared_ptr<engine::List> list_;
    std::shared_ptr<BattleRankBadge> playerBadge_;
    std::shared_ptr<BattleRankBadge> opponentBadge_;
    std::shared_ptr<engine::TextField> opponentName_;
    std::shared_ptr<engine::TextField> opponentNameShadow_;
    std::shared_ptr<engine::TextField> opponentPower_;
    std::shared_ptr<engine::TextField> opponentPowerShadow_;
    std::shared_ptr<ImageLoader> picture_;
    std::shared_ptr<engine::TextField> placeholder_;
    std::vector<engine::Subscription> subscriptions_;
};

} // namespace game
