/*
 * Turns game events into calls on the attached timer bar: show and start, stop, or hide. viewAdded
 * stores the bar and subscribes the handlers through listen; viewRemoved drops both, as listeners_
 * holds the subscriptions. Durations are fixed constants, except for "START_TIMER", whose payload
 * secondsOf reduces to an int.
 */
#include "game/mediators/TimerPanelMediator.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/wiring/Container.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/QuestionEvent.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

namespace game {
namespace {

// Drops the fraction towards zero and clamps to the range of int, since converting a double
// outside that range is undefined in C++. So 9.9 gives 9, -1.5 gives -1, 3e9 gives 2147483647, and
// a NaN or an infinity gives 0.
int wholeSeconds(double value) {
    if (!std::isfinite(value)) return 0;
    const double whole = std::trunc(value);
    if (whole >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (whole <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}

} // namespace

void TimerPanelMediator::inject(engine::Container& c) {
    BaseMediator::inject(c);
    c.onViewAdded<TimerPanel>(this, &TimerPanelMediator::viewAdded);
    c.onViewRemoved<TimerPanel>(this, &TimerPanelMediator::viewRemoved);
}

void TimerPanelMediator::viewAdded(const std::shared_ptr<TimerPanel>& panel) {
    timerPanel_ = panel;
    // Subscriptions made for an earlier bar go first; otherwise each event would be handled twice
    // after a replacement.
    listeners_.clear();
    listen(MainGameEvent::SHOW_BATTLE_QUESTION, &TimerPanelMediator::onShowBattleQuestion);
    listen(MainGameEvent::HIDE_BATTLE_QUESTION, &TimerPanelMediator::onHide);
    listen(MainGameEvent::START_TIMER, &TimerPanelMediator::onStartTimer);
    listen(MainGameEvent::START_TERR_SELECTION, &TimerPanelMediator::onStartTerritorySelection);
    listen(MainGameEvent::TERRITORY_SELECTED, &TimerPanelMediator::onHide);
    listen(MainGameEvent::SHOW_MULTIPLE_ANSWERS, &TimerPanelMediator::onHide);
    listen(MainGameEvent::SHOW_DIGITAL_ANSWERS, &TimerPanelMediator::onHide);
    listen(QuestionEvent::SEND_ANSWER, &TimerPanelMediator::onAnswer);
}

void TimerPanelMediator::viewRemoved(const std::shared_ptr<TimerPanel>& panel) {
    panel->destroy();
    if (timerPanel_ != panel) return; // a bar that came and went while another was attached
    timerPanel_.reset();
    listeners_.clear();
}

void TimerPanelMediator::listen(const char* type, void (TimerPanelMediator::*handler)(engine::Event&)) {
    // The lambda holds a bare this, so the subscription is kept in a member and ends no later than
    // the mediator.
    listeners_.push_back(
        dispatcher->addEventListener(type, [this, handler](engine::Event& e) { (this->*handler)(e); }));
}

int TimerPanelMediator::secondsOf(const engine::Event& e) {
    const std::any& data = e.data();
    // any_cast matches the exact type and converts nothing, so each number type is tried in turn.
    // The wider ones pass through wholeSeconds to be clamped; an int already fits.
    if (const int* v = std::any_cast<int>(&data)) return *v;
    if (const std::int64_t* v = std::any_cast<std::int64_t>(&data))
        return wholeSeconds(static_cast<double>(*v));
    if (const double* v = std::any_cast<double>(&data)) return wholeSeconds(*v);
    if (const unsigned* v = std::any_cast<unsigned>(&data)) return wholeSeconds(*v);
    engine::reportError("TimerPanelMediator",
                        "\"" + e.type() + "\" without a number of seconds; the bar shows none");
    return 0;
}

void TimerPanelMediator::onShowBattleQuestion(engine::Event&) {
    if (!timerPanel_) return;
    timerPanel_->show();
    timerPanel_->setQuestionMessage(true);
    timerPanel_->start(BATTLE_QUESTION_SECONDS);
}

void TimerPanelMediator::onStartTimer(engine::Event& e) {
    if (!timerPanel_) return;
    timerPanel_->show();
    timerPanel_->start(secondsOf(e));
}

void TimerPanelMediator::onStartTerritorySelection(engine::Event&) {
    if (!timerPanel_) return;
    timerPanel_->show();
    timerPanel_->start(TERRITORY_SELECTION_SECONDS);
}

void TimerPanelMediator::onHide(engine::Event&) {
    if (timerPanel_) timerPanel_->hide();
}

void TimerPanelMediator::onAnswer(engine::Event&) {
    if (timerPanel_) timerPanel_->stop();
}

} // namespace game
