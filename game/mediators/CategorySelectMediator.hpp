#pragma once
#include "game/mediators/BaseMediator.hpp"
#include "game/views/screens/CategorySelectScreen.hpp"

#include <memory>

namespace game {

class BattleModel;
class UserModel;

// Fills the category selection screen when it is added: create, the player's battle rank and
// stars, "NAVIGATION_COMPLETE", the battle model's categories and the opponent (challengedOpponent,
// none shows "?"). While it shows, "UPDATE_CATEGORY_LIST" (after an unlock) shows the categories
// again. Between two screens it holds and hears nothing.
class CategorySelectMediator : public BaseMediator {
public:
    void inject(engine::Container& container) override;

    void viewAdded(const std::shared_ptr<CategorySelectScreen>& view);
    void viewRemoved(const std::shared_ptr<CategorySelectScreen>& view);

    // The attached screen, or null.
    const std::shared_ptr<CategorySelectScreen>& view() const { return view_; }

private:
    void onUpdateCategoryList(engine::Event& event);

    BattleModel* battleModel_ = nullptr;
    UserModel* userModel_ = nullptr; // null where the user model is not registered: ranks 0
    std::shared_ptr<CategorySelectScreen> view_;
};

} // namespace game
