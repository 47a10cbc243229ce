#pragma once
#include "game/mediators/BaseMediator.hpp"
#include "game/views/screens/CategorySelectScreen.hpp"

#include <memory>

namespace game {

// Mediates the category selection screen: builds it when it is attached and reports it built
// ("NAVIGATION_COMPLETE"), destroys it when it goes.
class CategorySelectMediator : public BaseMediator {
public:
    void inject(engine::Container& container) override;

    void viewAdded(const std::shared_ptr<CategorySelectScreen>& view);
    void viewRemoved(const std::shared_ptr<CategorySelectScreen>& view);

    // The attached screen, or null.
    const std::shared_ptr<CategorySelectScreen>& view() const { return view_; }

private:
    std::shared_ptr<CategorySelectScreen> view_;
};

} // namespace game
