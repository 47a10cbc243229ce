#pragma once
#include "engine/core/EventDispatcher.hpp"
#include "engine/core/Subscription.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/wiring/Injectable.hpp"

#include <memory>
#include <string>

namespace engine {
class Scale9Image;
class TextField;
} // namespace engine

namespace game {

class AssetsController;
class LayoutController;
class LocaleController;
class UserInterfaceFactory;

// The captioned panel a button shows in the tooltip layer: its text (a localisation id, or the
// text itself when localisation is off) centred on a faint box. It is drawn once it has been
// injected in the layer. With an update event type it reads its text again on each such event.
class Tooltip : public engine::Sprite, public engine::Injectable {
public:
    Tooltip(std::string text, double width, double height, std::string font = "Myriad",
            std::string updateEvent = "", bool localizeTooltip = true);

    void inject(engine::Container& container) override;
    void postConstruct() override;
    // Stops listening and disposes the children; may be called before it was ever attached.
    void destroy();

    const std::string& text() const { return text_; }
    double tooltipWidth() const { return width_; }
    double tooltipHeight() const { return height_; }
    const std::shared_ptr<engine::TextField>& textField() const { return textField_; }

    AssetsController* assetsController = nullptr;
    LayoutController* layoutController = nullptr;
    UserInterfaceFactory* userInterfaceFactory = nullptr;
    LocaleController* localeController = nullptr;
    engine::EventDispatcher* dispatcher = nullptr;

private:
    void draw();
    std::string shownText() const;

    std::string text_;
    double width_;
    double height_;
    std::string font_;
    std::string updateEvent_;
    bool localize_;
    std::shared_ptr<engine::Scale9Image> background_;
    std::shared_ptr<engine::TextField> textField_;
    engine::Subscription update_;
    bool destroyed_ = false;
};

} // namespace game
