#pragma once
#include "engine/wiring/ViewClass.hpp"
#include "game/mediators/BaseMediator.hpp"
#include "game/views/components/MainMenuView.hpp"

#include <memory>

namespace engine {
class DisplayObject;
class Event;
class ViewManager;
} // namespace engine

namespace game {

class MoneyEvent;
class NavigationEvent;
class UserModel;

// Builds the main menu bar once, on the first "ADD_MAIN_MENU", in the "mainView" layer, and keeps
// it in step with the player's gold, the server traffic and the language. On every navigation
// request (taken or dropped by navigation) it closes the language fold-out, slides the home
// button out of sight for home and into sight elsewhere, and shows or hides the bar by the screen
// asked for (visibilityFor).
class MainMenuMediator : public BaseMediator {
public:
    // From a navigation request to the slide and to showing the bar again.
    static constexpr double SHIFT_DELAY = 0.2;
    static constexpr double SHOW_DELAY = 0.3;
    // From gold won to the old total shown, and to the count to the new one.
    static constexpr double OLD_GOLD_DELAY = 0.5;
    static constexpr double NEW_GOLD_DELAY = 1;

    // What a navigation request does to the bar.
    enum class Visibility {
        Shown,      // buttons and header shown 0.3 s later, touches taken
        HeaderOnly, // buttons out at once, header shown, touches taken
        Hidden,     // buttons and header out at once, no touches
        Unchanged,
    };
    static Visibility visibilityFor(const engine::ViewClass& requested);

    void inject(engine::Container& container) override;

    void viewAdded(const std::shared_ptr<MainMenuView>& view);
    void viewRemoved(const std::shared_ptr<MainMenuView>& view);

    // The bar, or null before "ADD_MAIN_MENU".
    const std::shared_ptr<MainMenuView>& view() const { return view_; }

private:
    void onAddMainMenu(engine::Event& e);
    void onRemoveMainMenu(engine::Event& e);
    void navigateToView(NavigationEvent& e);
    void showMoneyAnimation(MoneyEvent& e);
    void later(double seconds, const char* tag, std::function<void(MainMenuView&)> step);

    engine::ViewManager* mainView_ = nullptr;
    engine::DisplayObject* root_ = nullptr;
    UserModel* userModel_ = nullptr;
    std::shared_ptr<MainMenuView> view_;
};

} // namespace game
