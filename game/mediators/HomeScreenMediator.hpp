#pragma once
#include "game/mediators/BaseMediator.hpp"
#include "game/views/screens/PhoneHomeScreen.hpp"
#include "game/views/screens/WebHomeScreen.hpp"

#include <memory>

namespace game {

// Mediates the phone and the tablet home screen: builds the one attached and reports it built
// ("NAVIGATION_COMPLETE"), destroys it when it goes.
class HomeScreenMediator : public BaseMediator {
public:
    void inject(engine::Container& container) override;

    void phoneViewAdded(const std::shared_ptr<PhoneHomeScreen>& view) { viewAdded(view); }
    void webViewAdded(const std::shared_ptr<WebHomeScreen>& view) { viewAdded(view); }
    void phoneViewRemoved(const std::shared_ptr<PhoneHomeScreen>& view) { viewRemoved(view); }
    void webViewRemoved(const std::shared_ptr<WebHomeScreen>& view) { viewRemoved(view); }

    // The attached home screen, or null.
    const std::shared_ptr<HomeScreen>& homeScreen() const { return homeScreen_; }

private:
    void viewAdded(const std::shared_ptr<HomeScreen>& view);
    void viewRemoved(const std::shared_ptr<HomeScreen>& view);

    std::shared_ptr<HomeScreen> homeScreen_;
};

} // namespace game
