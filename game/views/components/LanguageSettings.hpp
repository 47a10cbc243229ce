#pragma once
#include "engine/core/Subscription.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/wiring/Injectable.hpp"

#include <memory>
#include <vector>

namespace engine {
class EventDispatcher;
class Image;
} // namespace engine

namespace game {

class AssetsController;
class BaseButton;
class ButtonGroup;
class LayoutController;
class LocaleController;
class UserInterfaceFactory;

// The settings screen's language list: one toggle per supported language, in the
// configuration's order, with its flag and, on the selected one, a check mark; a radio group
// starting on the language in use. A press selects its language and sends
// "LOCALIZATION_CHANGE_REQUEST" with the code, also for the language already selected. It reports
// exactly the size it is made with and builds its buttons once, when first attached.
class LanguageSettings : public engine::Sprite, public engine::Injectable {
public:
    static constexpr double BUTTON_WIDTH = 44;  // percent of the main area
    static constexpr double BUTTON_HEIGHT = 10; // percent of the main area
    static constexpr double ICON_HEIGHT = 6;    // percent of the main area
    static constexpr double MARGIN = 2;         // percent of the main area
    static constexpr double ROW_STEP = 1.05;    // of a button's height

    LanguageSettings(double width, double height);
    ~LanguageSettings() override;

    void inject(engine::Container& container) override;
    void postConstruct() override;

    // The language buttons in order, their codes as data.
    const std::vector<std::shared_ptr<BaseButton>>& buttons() const { return buttons_; }
    // The code of the selected button, or empty.
    std::string selectedCode() const;

private:
    void build();
    void showChecks();

    engine::EventDispatcher* dispatcher_ = nullptr;
    AssetsController* assets_ = nullptr;
    LayoutController* layout_ = nullptr;
    LocaleController* locale_ = nullptr;
    UserInterfaceFactory* uiFactory_ = nullptr;
    bool built_ = false;
    std::unique_ptr<ButtonGroup> group_;
    std::vector<std::shared_ptr<BaseButton>> buttons_;
    std::vector<std::shared_ptr<engine::Image>> checks_;
    std::vector<engine::Subscription> subscriptions_;
};

} // namespace game
