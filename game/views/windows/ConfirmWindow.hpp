#pragma once
#include "engine/core/EventDispatcher.hpp"
#include "game/views/windows/BaseWindow.hpp"

#include <memory>
#include <string>

namespace game {

// A question with Yes and No. Each closes the window and, when it has an event type (not ""),
// dispatches a MainGameEvent of that type on the shared dispatcher 0.2 s later, also when the
// window is gone by then.
class ConfirmWindow : public BaseWindow {
public:
    static constexpr double EVENT_DELAY = 0.2;
    static constexpr std::uint32_t YES_LABEL_COLOR = 0x336F0E;
    static constexpr std::uint32_t NO_LABEL_COLOR = 0xAB3304;

    explicit ConfirmWindow(std::string alertTextID, bool modal = true, std::string confirmEvent = "",
                           std::string cancelEvent = "");

    using BaseScreen::inject;
    void inject(engine::Container& container) override;
    void create() override;

    const std::string alertTextID;
    const std::string confirmEvent;
    const std::string cancelEvent;
    std::shared_ptr<engine::TextField> questionTF;
    std::shared_ptr<BaseButton> yesButton;
    std::shared_ptr<BaseButton> noButton;

private:
    void answer(const std::string& eventType);

    std::weak_ptr<engine::EventDispatcher> sharedDispatcher_;
};

} // namespace game
