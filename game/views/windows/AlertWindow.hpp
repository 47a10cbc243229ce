#pragma once
#include "game/views/windows/BaseWindow.hpp"

#include <string>

namespace game {

// A message and an OK button. OK sends "triggered" on the window, then closes it; an opener that
// needs the dismissal listens for that or for "WINDOW_FADEOUT_COMPLETE".
class AlertWindow : public BaseWindow {
public:
    // With localize the text is a localisation id; without it, it is shown unchanged.
    explicit AlertWindow(std::string alertTextID, bool modal = true, bool localize = true);

    void create() override;

    const std::string alertText;
    const bool localize;
    std::shared_ptr<engine::TextField> messageTF;
    std::shared_ptr<BaseButton> okButton;
};

} // namespace game
