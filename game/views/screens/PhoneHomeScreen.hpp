#pragma once
#include "game/views/screens/HomeScreen.hpp"

namespace game {

class RankingListItemRenderer;

// The home screen on phones. The upper half holds the two tiles on either side of the floating
// logo with its waving flag; the lower half, by the player's state, the social login prompt on
// its backdrop, a rolled-down paper scroll with the player's own row and a button that unrolls
// the friends list over the whole screen, or the matchmaking window. Two knights rise from the
// bottom corners and float beside the lower half.
//
// Unrolling hides the main menu bar ("HIDE_MAIN_MENU") and rolling back shows it again
// ("SHOW_MAIN_MENU"); so does tearing the screen down while it is unrolled.
class PhoneHomeScreen : public HomeScreen {
public:
    static constexpr double OWN_ROW_ROLLED_SCALE = 0.9;
    static constexpr double KNIGHT_HEIGHT = 42;      // percent of the viewport's height
    static constexpr double KNIGHT_FLOAT = 1;        // percent of the viewport's height
    static constexpr double KNIGHT_RISE_DELAY = 2.5; // the right knight half a second later
    static constexpr double KNIGHT_STAGGER = 0.5;

    void create() override;

    void showFBLoginPrompt() override;
    void showRankings() override;
    void hideRankings() override;
    void setLocalPlayerInfo(std::shared_ptr<ShortPlayerInfo> info) override;
    void setRankingButLabelToInvite() override;
    void addLobbyWindow(std::shared_ptr<BaseWindow> window) override;
    void destroy() override;

    // The friends list covers the screen.
    bool rankingsOpen() const { return rankingsOpen_; }

    std::shared_ptr<engine::Image> leftKnight;
    std::shared_ptr<engine::Image> rightKnight;
    std::shared_ptr<BaseButton> backButton;
    std::shared_ptr<RankingListItemRenderer> localPlayerRanking;
    std::shared_ptr<BaseButton> rankingsBut;

    const std::shared_ptr<engine::Scale9Image>& scroll() const { return rankingScroll; }
    const std::shared_ptr<engine::Scale9Image>& backdrop() const { return promptBg; }
    const std::shared_ptr<engine::Sprite>& rolledScroll() const { return rankingsScrollContainer; }

protected:
    void drawFBLoginPrompt() override;
    void addRankingComponents() override;
    void openRankings() override;
    void closeRankings() override;

private:
    void placePanels();
    void addFlag();
    void drawKnights();
    void floatKnight(const std::shared_ptr<engine::Image>& knight, double delay);
    void slideKnights(bool out);
    void placeOwnRow(bool unrolled, double seconds);
    void stopKnights();

    std::shared_ptr<engine::Image> flag_;
    bool rankingsOpen_ = false;
    double leftKnightX_ = 0;
    double rightKnightX_ = 0;
    double knightRestY_ = 0;
};

} // namespace game
