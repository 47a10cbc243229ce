#pragma once
#include "game/mediators/BaseMediator.hpp"
#include "game/views/screens/ProfileScreen.hpp"

#include <memory>

namespace game {

// Mediates the profile screen: builds it when it is attached and reports it built ("NAVIGATION_COMPLETE"),
// destroys it when it goes.
class ProfileScreenMediator : public BaseMediator {
public:
    void inject(engine::Container& container) override;

    void viewAdded(const std::shared_ptr<ProfileScreen>& view);
    void viewRemoved(const std::shared_ptr<ProfileScreen>& view);

    // The attached screen, or null.
    const std::shared_ptr<ProfileScreen>& view() const { return view_; }

private:
    std::shared_ptr<ProfileScreen> view_;
};

} // namespace game
