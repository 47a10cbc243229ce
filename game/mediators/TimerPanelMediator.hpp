#pragma once
#include "engine/core/Subscription.hpp"
#include "game/mediators/BaseMediator.hpp"
#include "game/views/components/TimerPanel.hpp"

#include <memory>
#include <vector>

namespace game {

// Drives the timer bar of whichever game screen shows, in both modes. While a TimerPanel is
// attached it listens on the shared dispatcher:
//
//   "SHOW_BATTLE_QUESTION"          show, the answering message, start(15)       (battle)
//   "HIDE_BATTLE_QUESTION"          hide                                          (battle)
//   "START_TIMER" (seconds)         show, start(seconds)                          (conquest)
//   "START_TERR_SELECTION"          show, start(10)                               (conquest)
//   "TERRITORY_SELECTED", "SHOW_MULTIPLE_ANSWERS", "SHOW_DIGITAL_ANSWERS"  hide   (conquest)
//   "QUESTION_ANSWER"               stop: frozen, still shown                     (both)
//
// It never builds the bar (the screen does) and destroys it when it leaves the display; then its
// listeners end, so a later event reaches no bar.
class TimerPanelMediator : public BaseMediator {
public:
    static constexpr int BATTLE_QUESTION_SECONDS = 15;
    static constexpr int TERRITORY_SELECTION_SECONDS = 10;

    void inject(engine::Container& container) override;

    void viewAdded(const std::shared_ptr<TimerPanel>& panel);
    void viewRemoved(const std::shared_ptr<TimerPanel>& panel);

    // The attached bar, or null.
    const std::shared_ptr<TimerPanel>& timerPanel() const { return timerPanel_; }
    std::size_t listenerCount() const { return listeners_.size(); }

    // The seconds of a "START_TIMER" payload: any number, as whole seconds; anything else 0.
    static int secondsOf(const engine::Event& e);

private:
    void listen(const char* type, void (TimerPanelMediator::*handler)(engine::Event&));
    void onShowBattleQuestion(engine::Event& e);
    void onStartTimer(engine::Event& e);
    void onStartTerritorySelection(engine::Event& e);
    void onHide(engine::Event& e);
    void onAnswer(engine::Event& e);

    std::shared_ptr<TimerPanel> timerPanel_;
    std::vector<engine::Subscription> listeners_;
};

} // namespace game
