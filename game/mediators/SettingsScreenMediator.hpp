#pragma once
#include "engine/core/OwnerToken.hpp"
#include "game/mediators/BaseMediator.hpp"
#include "game/views/screens/SettingsScreen.hpp"

#include <memory>

namespace game {

// Builds the settings screen when it is attached and keeps it from taking touches while a
// language is being changed: "LOCALIZATION_CHANGE_REQUEST" (a language code) makes the screen
// untouchable and asks the localisation for that language; the next
// "LOCALIZATION_CHANGE_COMPLETE", wherever it comes from, renews the bars' titles and makes the
// screen touchable again. The language already in use loads nothing and ends the wait at once;
// a change that never completes (refused, or its download failed) ends it after WAIT_LIMIT.
class SettingsScreenMediator : public BaseMediator {
public:
    // Longer than the HTTP client's 30 s limit for the change and its download.
    static constexpr double WAIT_LIMIT = 35;

    void inject(engine::Container& container) override;

    void viewAdded(const std::shared_ptr<SettingsScreen>& view);
    void viewRemoved(const std::shared_ptr<SettingsScreen>& view);

    const std::shared_ptr<SettingsScreen>& screen() const { return screen_; }
    bool waiting() const { return waiting_; }

private:
    void onChangeRequest(engine::Event& e);
    void onChangeComplete(engine::Event& e);
    void endWait();

    std::shared_ptr<SettingsScreen> screen_;
    bool waiting_ = false;
    engine::OwnerToken owner_;
};

} // namespace game
