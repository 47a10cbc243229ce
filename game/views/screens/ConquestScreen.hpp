#pragma once
#include "engine/core/Subscription.hpp"
#include "engine/display/Rectangle.hpp"
#include "game/views/screens/BaseScreen.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

class BoosterPanel;
class CategoryWheel;
class ConquestMap;
class ConquestRankings;
class DuelDisplay;
class MoneyPanel;
class Player;
class PlayerPanel;
class Question;
class QuestionDisplay;
class RatingButtons;
class TimerPanel;
class TurnsBar;

// The screen of a running conquest match: the map under the heads-up display of the match (turns
// bar, timer bar, rating buttons, player panel, question display, duel display, gold counter,
// booster panel, category wheel, phase caption and quit button) and, at the end, the results
// podium. It holds the components and offers a few operations; its mediator does all the
// sequencing, calling draw() once attached and the public components directly. It sends one
// event of its own: "QUIT_CONQUEST_REQUEST" when the quit button is tapped.
//
// Children, bottom to top (what covers what): the opaque background "conquestBg", the map, the
// turns bar, the timer bar, the rating buttons, the player panel, the question display, the duel
// display, the gold counter, the booster panel, the category wheel, the phase caption and the quit
// button; the podium goes on top of all.
class ConquestScreen : public BaseScreen {
public:
    static constexpr int ROUNDS = 4;
    // Percent of the visible viewport.
    static inline const engine::Rectangle QUIT_BUTTON_RECT{2, 2, 15, 9};

    using AttackOrder = std::vector<std::vector<std::shared_ptr<Player>>>;

    ConquestScreen();
    ~ConquestScreen() override;

    // Builds the whole screen for the match's players (slot order), its attack order and the
    // category ids of the wheel ("Category" and an id, in configuration order). The map is
    // empty until its init.
    void draw(const std::vector<std::shared_ptr<Player>>& players, const AttackOrder& attacksOrder,
              const std::vector<std::string>& categoryIds);
    // The rating buttons and the timer bar with the answering or watching message, and the
    // question: with the attacker's and the defender's marks when both are given in the attack
    // phase. A numeric question the local player sits out shows its first two participants' duel.
    void showQuestion(const std::shared_ptr<Question>& question, bool attackPhase,
                      const std::shared_ptr<Player>& attacker, const std::shared_ptr<Player>& defender,
                      bool capitalAttack);
    // Hides the question display, the timer bar, the duel display and the rating buttons.
    void hideQuestion();
    // Hides any question first, then the caption's own show.
    void showPhaseMessage(const std::string& phaseMessage) override;
    // The quit button takes no touch from now on and fades out.
    void hideQuitButton();
    // Hides the heads-up display and puts the results podium on top of everything: the players
    // in podium slot order (0 left, 1 centre, 2 right; null for an empty step), the gold and
    // power won, the local player's rank (0 when not ranked) and power before the match.
    void showConquestRankings(const std::vector<std::shared_ptr<Player>>& players, std::int64_t gold,
                              std::int64_t elo, int rank, std::int64_t startPower);
    void destroy() override;

    std::shared_ptr<ConquestMap> conquestMap;
    std::shared_ptr<TurnsBar> turnsBar;
    std::shared_ptr<TimerPanel> timerPanel;
    std::shared_ptr<PlayerPanel> playerPanel;
    std::shared_ptr<QuestionDisplay> questionDisplay;
    std::shared_ptr<MoneyPanel> moneyPanel;
    std::shared_ptr<BoosterPanel> boosterPanel;
    std::shared_ptr<CategoryWheel> categoryWheel;

    const std::shared_ptr<DuelDisplay>& duelDisplay() const { return duelDisplay_; }
    const std::shared_ptr<RatingButtons>& ratingButtons() const { return ratingButtons_; }
    const std::shared_ptr<ConquestRankings>& podium() const { return podium_; }
    const std::shared_ptr<BaseButton>& quitButtonView() const { return quitButton; }
    const std::shared_ptr<engine::TextField>& phaseCaption() const { return phaseTF; }

private:
    void addBackground();

    std::shared_ptr<DuelDisplay> duelDisplay_;
    std::shared_ptr<RatingButtons> ratingButtons_;
    std::shared_ptr<ConquestRankings> podium_;
    engine::Subscription quitPress_;
};

} // namespace game
