#pragma once
#include "game/views/screens/HomeScreen.hpp"

namespace game {

// The home screen on tablets. The two tiles flank the logo at the top; below them lies a sheet
// of paper with a waving flag, and on it, by the player's state, the social login prompt, the
// friends list in two columns with the player's summary and rank badge under it, or the
// matchmaking window.
class WebHomeScreen : public HomeScreen {
public:
    static constexpr double RANKINGS_DELAY = 0.5;
    static constexpr double BADGE_HEIGHT = 15; // percent of the viewport's height

    void create() override;

    void showRankings() override;
    void hideRankings() override;
    void setLocalPlayerInfo(std::shared_ptr<ShortPlayerInfo> info) override;
    void setRankInfo(int rank, int stars) override;
    void addLobbyWindow(std::shared_ptr<BaseWindow> window) override;

    const std::shared_ptr<DecorativePaperBackground>& paper() const { return rankingsBackground; }

protected:
    void drawFBLoginPrompt() override;
    void addRankingComponents() override;

private:
    void placePanels();
};

} // namespace game
