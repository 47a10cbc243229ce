#pragma once
#include "game/mediators/BaseMediator.hpp"
#include "game/views/screens/ConquestScreen.hpp"

#include <memory>

namespace game {

// Mediates the conquest screen: builds it when it is attached and reports it built ("NAVIGATION_COMPLETE"),
// destroys it when it goes.
class ConquestScreenMediator : public BaseMediator {
public:
    void inject(engine::Container& container) override;

    void viewAdded(const std::shared_ptr<ConquestScreen>& view);
    void viewRemoved(const std::shared_ptr<ConquestScreen>& view);

    // The attached screen, or null.
    const std::shared_ptr<ConquestScreen>& view() const { return view_; }

private:
    std::shared_ptr<ConquestScreen> view_;
};

} // namespace game
