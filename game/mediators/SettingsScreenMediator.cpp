/*
 * Locks the settings screen against touches during a language change and frees it whichever way
 * the change ends. A completion event, the time limit or a request with nothing to load all lead
 * to endWait, where the waiting_ flag lets just the first of them act. Removing the screen drops
 * the wait without touching the language.
 */
#include "game/mediators/SettingsScreenMediator.hpp"

#include "engine/core/Juggler.hpp"
#include "engine/core/Owner.hpp"
#include "engine/wiring/Container.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/events/MainGameEvent.hpp"

namespace game {
namespace {
constexpr const char* kWaitTag = "languageWait";
}

using M = SettingsScreenMediator;

void SettingsScreenMediator::inject(engine::Container& c) {
    BaseMediator::inject(c);
    c.onViewAdded<SettingsScreen>(this, &M::viewAdded);
    c.onViewRemoved<SettingsScreen>(this, &M::viewRemoved);
}

void SettingsScreenMediator::viewAdded(const std::shared_ptr<SettingsScreen>& view) {
    screen_ = view;
    waiting_ = false;
    view->create();
    dispatchNavigationComplete();
    if (screen_ != view || !dispatcher) return; // left again while being announced
    eventMap.addMap(*dispatcher, MainGameEvent::LOCALIZATION_CHANGE_REQUEST, this, &M::onChangeRequest);
}

void SettingsScreenMediator::viewRemoved(const std::shared_ptr<SettingsScreen>& view) {
    eventMap.removeAllMappedEvents();
    waiting_ = false;
    engine::Juggler::main().cancelDelayedCalls(owner_, kWaitTag);
    view->destroy();
    if (screen_ == view) screen_.reset();
}

void SettingsScreenMediator::onChangeRequest(engine::Event& e) {
    if (!screen_) return;
    const std::string* code = e.dataAs<std::string>();
    screen_->setTouchable(false);
    // A further request during a wait neither maps the event twice nor restarts the limit, which
    // still counts from the first request.
    if (!waiting_) {
        waiting_ = true;
        eventMap.addMap(*dispatcher, MainGameEvent::LOCALIZATION_CHANGE_COMPLETE, this, &M::onChangeComplete);
        engine::Juggler::main().delayedCall(
            owner_, WAIT_LIMIT, [this] { endWait(); }, kWaitTag);
    }
    // The language in use loads nothing and announces nothing: the wait ends here.
    if (!code || !locale || *code == locale->currentLocale()) return endWait();
    locale->setLocale(*code);
}

void SettingsScreenMediator::onChangeComplete(engine::Event&) {
    endWait();
}

void SettingsScreenMediator::endWait() {
    if (!waiting_) return;
    waiting_ = false;
    // A limit left running would cut a later wait short: with requests at 0 s and 10 s, the first
    // limit would end the second wait at 35 s, after only 25 s.
    engine::Juggler::main().cancelDelayedCalls(owner_, kWaitTag);
    eventMap.removeMap(*dispatcher, MainGameEvent::LOCALIZATION_CHANGE_COMPLETE, this, &M::onChangeComplete);
    if (!screen_) return;
    screen_->swapLanguage();
    screen_->setTouchable(true);
}

} // namespace game
