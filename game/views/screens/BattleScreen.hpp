#pragma once
#include "engine/core/Subscription.hpp"
#include "engine/core/TaskHandle.hpp"
#include "engine/display/Point.hpp"
#include "engine/display/Rectangle.hpp"
#include "game/views/screens/BaseScreen.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Image;
class Sprite;
class Timeline;
class Touch;
class TouchEvent;
} // namespace engine

namespace game {

class BaseButton;
class BattleAvatarPanel;
class BattleEndTurnWindow;
class BoosterInfo;
class BoosterPanel;
class MoneyPanel;
class Player;
class Question;
class QuestionDisplay;
class QuestionSummary;
class RatingButtons;
class RecruitBoosterWindow;
class TimerPanel;
class TutorialEvent;
class TutorialMessage;
class UnitGraphics;
class UnitModel;

// The screen of a battle: the battlefield with both armies (the local one on the left, the
// opponent's mirrored on the right), the question round's display and rating buttons, the two
// players' avatar panel, the booster effects, the replay of the opponent's duels with its skip
// button, and the choice of attacker and target, of an own unit to restore or of an opponent unit
// to destroy, by touch. It listens to no shared event: its mediator calls the operations below,
// and the screen answers on the shared dispatcher ("QUIT_BATTLE_REQUEST",
// "QUESTION_SUMMARY_COMPLETE", "BOOSTER_REPLAY_COMPLETE", "ATTACK_UNIT_SELECTED",
// "SELECTABLE_UNITS_SHOWN", "TARGETABLE_UNITS_SHOWN", and BattleSelectionEvent's "UNIT_SELECTED",
// "UNIT_RESTORE", "UNIT_DESTROY").
//
// Layers, bottom to top: the battlefield "battleBg" (100 % of the visible width, centred), the
// units container (both armies, tower shadows, the units' arrows), the rating buttons, the timer
// bar, the avatar panel, the question display, the gold counter (built and fed by its own
// mediator), the booster panel, the booster effects, the attack curve, the phase caption, the quit
// button and the skip button.
//
// The operations its mediator calls are virtual, so that tests can stand in a recording screen.
class BattleScreen : public BaseScreen {
public:
    // Percent added to the x of every local unit.
    static constexpr double LEFT_MARGIN = 5;
    // By local unit id, in percent of the battlefield picture: x and y of the unit's origin and its
    // height (the width is not used).
    static inline const std::array<engine::Rectangle, 7> UNIT_POSITIONS = {
        engine::Rectangle{31, 55, 100, 14},   engine::Rectangle{-13, 10, 100, 75},
        engine::Rectangle{-13, 10, 100, 75},  engine::Rectangle{-13, 10, 100, 75},
        engine::Rectangle{40, 42.5, 100, 10}, engine::Rectangle{42, 56, 100, 10.5},
        engine::Rectangle{36, 69, 100, 11}};
    // The order in which an army's units are added, bottom first.
    static constexpr std::array<int, 7> UNIT_Z_ORDER = {2, 3, 1, 0, 4, 5, 6};
    // Percent of the visible viewport: the box of the booster effect pictures.
    static inline const engine::Rectangle BOOSTER_EFFECT_RECT{43.5, 42, 18, 16};
    static inline const engine::Rectangle SKIP_BUTTON_RECT{1.5, 11, 15, 9};

    static constexpr const char* ATTACK_TARGET_MODE = "ATTACK_TARGET_MODE";
    static constexpr const char* RESTORE_TARGET_MODE = "RESTORE_TARGET_MODE";
    static constexpr const char* DESTROY_TARGET_MODE = "DESTROY_TARGET_MODE";

    static constexpr int MAX_DOTS = 50;
    static constexpr double DOT_HEIGHT = 1.2; // percent of the visible height
    static constexpr std::uint32_t DOT_COLOR = 0xED5555;
    static constexpr double DESELECT_BARRIER = 0.25;
    static constexpr double MARK_DELAY = 0.3; // restore and destroy highlights after their start
    static constexpr double BOOSTER_REPLAY_DELAY = 3;
    static constexpr double TUTORIAL_ARROW_GAP = 0.9;
    static constexpr double TUTORIAL_TOP = 1; // percent of the visible height above the message
    static constexpr double MONEY_FADE_TIME = 0.2;
    // The summary replay's marks, in seconds from its start.
    static constexpr double SUMMARY_TARGET_AT = 1.5;
    static constexpr double SUMMARY_QUESTION_AT = 3;
    static constexpr double SUMMARY_DESELECT_AT = 4;
    static constexpr double SUMMARY_HIDE_AT = 11;
    static constexpr double SUMMARY_FATE_AT = 14;
    static constexpr double SUMMARY_END_AT = 15;

    BattleScreen();
    ~BattleScreen() override;

    // Builds every layer; the armies come with updatePlayerUnits, the players with drawAvatars.
    void create() override;

    // The avatar panel with the two players (local first), shown 0.2 s later unless the intro
    // will show it; the question display's answer rows get the players too.
    virtual void drawAvatars(const std::vector<std::shared_ptr<Player>>& players, bool showIntro);
    virtual void showBattleIntro();
    // The question without knights, and the rating buttons.
    virtual void showQuestion(const std::shared_ptr<Question>& question);
    virtual void hideQuestion();

    // Draws one army (slot 0 local, 1 opponent) from its seven units, once per screen.
    virtual void updatePlayerUnits(const std::vector<std::shared_ptr<UnitModel>>& units, int slot);
    virtual void killUnit(int slot, int unitId);
    // The unit lives again at once in the model, then its picture fades in.
    virtual void addUnit(int slot, int unitId);
    virtual void restoreUnit(int slot, int unitId);
    virtual void playDefenseAnim(int slot, int unitId);
    virtual void selectUnit(int slot, int unitId);
    virtual void deselectUnit(int slot, int unitId);
    virtual void targetUnit(int slot, int unitId);
    // Every own soldier's picture fades in.
    virtual void applyRecruitBooster();

    // Replays one duel of the opponent's turn (15 s, or less with skips), then
    // "QUESTION_SUMMARY_COMPLETE".
    virtual void showQuestionSummary(const std::shared_ptr<QuestionSummary>& summary);
    // Jumps the replay to its next mark (3 s, 11 s, 14 s); nothing after 14 s.
    void onSkipReq();
    // "restore_tower" restores the opponent's unit, "destroy_tower" kills the local one, each 3 s
    // after its effect started, then "BOOSTER_REPLAY_COMPLETE"; any other type does nothing.
    virtual void showBoosterReplay(const BoosterInfo& booster);
    // The pointer arrows of a tutorial message (by its id), 0.9 s apart.
    void showTutorialArrows(int tutorialId);

    // Tutorial and windows.
    // The hint shown fades out; the event's hint comes on top, centred, 1 % below the top, with
    // its arrows.
    virtual void showTutorialMessage(const TutorialEvent& event);
    // The hint shown, if any, fades out without its dismissal event.
    virtual void hideTutorial();
    // A recruit offer on the window layer (one at a time: a new one replaces the old).
    virtual void showRecruitBoosterWindow(int unitsAvailable, int unitsMax, std::int64_t goldPrice,
                                          std::int64_t diamondsPrice);
    // Takes the recruit window off the window layer at once, if one is open.
    virtual void hideRecruitBoosterWindow();
    // The end-of-turn overlay on top (built by its mediator when added); the gold counter stops
    // counting and fades out.
    virtual void addEndTurnWindow(bool hasNextBattle, const std::string& opponentName, bool pokePlayer,
                                  bool canPoke);

    // The choice modes.
    virtual void startAttackTargetSelection();
    void selectDefaultUnit(int unitId);
    virtual void endAttackTargetSelection();
    virtual void startRestoreTargetSelection();
    virtual void startDestroyTargetSelection(bool towersTargetable);
    // While false no unit view gets a touch.
    virtual void setUnitsTouchable(bool on);

    // The highlights over one slot's army.
    void selectableUnitsShown(bool on, int slot);
    void targetableUnitsShown(bool on, int slot);
    void restorableUnitsShown(bool on, int slot);
    void destructibleUnitsShown(bool on, int slot, bool towers);

    void destroy() override;

    // The question round's components, for the mediators.
    std::shared_ptr<QuestionDisplay> questionDisplay;
    std::shared_ptr<TimerPanel> timerPanel;
    std::shared_ptr<BoosterPanel> boosterPanel;
    std::shared_ptr<MoneyPanel> moneyPanel;

    // The views of a slot's army in the order they were added; one view by slot and unit id (null
    // when that army is not drawn).
    const std::vector<std::shared_ptr<UnitGraphics>>& unitGraphics(int slot) const;
    std::shared_ptr<UnitGraphics> unitView(int slot, int unitId) const;
    const std::string& targetMode() const { return targetMode_; }
    const std::shared_ptr<UnitGraphics>& unitSelected() const { return unitSelected_; }
    bool deselectAllowed() const { return deselectAllowed_; }
    const std::shared_ptr<engine::Sprite>& unitsContainer() const { return unitsContainer_; }
    const std::shared_ptr<BattleAvatarPanel>& avatarsPanel() const { return avatarsPanel_; }
    const std::shared_ptr<RatingButtons>& ratingButtons() const { return ratingButtons_; }
    const std::shared_ptr<BaseButton>& skipButton() const { return skipButton_; }
    const std::shared_ptr<TutorialMessage>& tutorialMessage() const { return tutorialMessage_; }
    const std::shared_ptr<RecruitBoosterWindow>& recruitWindow() const { return prelimSummaryWindow_; }
    const std::shared_ptr<BattleEndTurnWindow>& endTurnWindow() const { return endTurnWindow_; }
    const std::vector<std::shared_ptr<engine::Image>>& bezierDots() const { return bezierDots_; }
    const std::shared_ptr<engine::Sprite>& attackCurveContainer() const { return attackCurveContainer_; }
    const std::shared_ptr<engine::Image>& restoreEffectImg() const { return restoreEffectImg_; }
    const std::shared_ptr<engine::Image>& destroyEffectImg() const { return destroyEffectImg_; }
    const std::shared_ptr<engine::Image>& boosterEffectCirc() const { return boosterEffectCirc_; }
    // The battlefield picture's rectangle on the screen; unit places are percentages of it.
    const engine::Rectangle& battlefieldRect() const { return battlefieldRect_; }
    // The running replay's clock; nothing when none runs.
    std::optional<double> summaryPosition() const;
    // Places the dots of the curve from `from` to `to` (stage units) at the current phase, then
    // moves the phase on by a tenth.
    void updateBezier();
    void setCurve(engine::Point from, engine::Point to) {
        fromPt_ = from;
        toPt_ = to;
    }

private:
    void drawEffects();
    void drawAttackCurve();
    void drawSkipButton();
    std::shared_ptr<UnitGraphics> makeUnitView(const std::shared_ptr<UnitModel>& unit) const;
    void onUnitTouch(const std::shared_ptr<UnitGraphics>& view, engine::TouchEvent& e);
    void parseTouchedUnit(const std::shared_ptr<UnitGraphics>& view, const engine::Touch& touch);
    void onAttackTouch(const std::shared_ptr<UnitGraphics>& view, const engine::Touch& touch);
    void chooseAttacker(const std::shared_ptr<UnitGraphics>& view);
    void dropAttacker();
    void clearAttackChoice();
    void startCurve(const std::shared_ptr<UnitGraphics>& view, const engine::Touch& touch);
    void stopCurve();
    std::shared_ptr<UnitGraphics> getTouchedUnit(const engine::Touch& touch) const;
    void onScreenTouch(engine::TouchEvent& e);
    void endSummary();
    void playBoosterEffect(const std::shared_ptr<engine::Image>& effect, bool tinted);
    void dispatch(const char* type);

    std::array<std::vector<std::shared_ptr<UnitGraphics>>, 2> unitGraphics_;
    std::array<bool, 2> playerUnitsDrawn_ = {false, false};
    std::vector<engine::Subscription> unitTouches_;
    std::shared_ptr<UnitGraphics> unitSelected_;
    std::string targetMode_;
    std::optional<int> currentTouch_;
    bool deselectAllowed_ = true;

    std::shared_ptr<engine::Image> battlefield_;
    engine::Rectangle battlefieldRect_;
    std::shared_ptr<engine::Sprite> unitsContainer_;
    std::shared_ptr<RatingButtons> ratingButtons_;
    std::shared_ptr<BattleAvatarPanel> avatarsPanel_;
    std::shared_ptr<engine::Image> destroyEffectImg_;
    std::shared_ptr<engine::Image> restoreEffectImg_;
    std::shared_ptr<engine::Image> boosterEffectCirc_;
    engine::Point effectPlace_;
    double circleScale_ = 1;

    std::shared_ptr<engine::Sprite> attackCurveContainer_;
    std::vector<std::shared_ptr<engine::Image>> bezierDots_;
    double bezierTime_ = 0;
    engine::Point fromPt_;
    engine::Point toPt_;
    engine::TaskHandle curveTask_;

    std::shared_ptr<TutorialMessage> tutorialMessage_;
    std::shared_ptr<RecruitBoosterWindow> prelimSummaryWindow_;
    std::shared_ptr<BattleEndTurnWindow> endTurnWindow_;
    std::shared_ptr<BaseButton> skipButton_;
    std::unique_ptr<engine::Timeline> summaryTimeline_;
    bool summaryRunning_ = false;
    engine::Subscription quitPress_;
    engine::Subscription skipPress_;
    engine::Subscription screenTouch_;
};

} // namespace game
