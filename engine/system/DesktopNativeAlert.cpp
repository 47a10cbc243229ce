#include "engine/system/DesktopNativeAlert.hpp"

#include "engine/system/WindowAlert.hpp"

namespace engine {

// Shows a modal alert and passes the index of the pressed button to the callback before returning.
// It tries SDL's message box first, then a WindowAlert; when both fail, it reports, returns false
// and does not call the callback.
bool DesktopNativeAlert::show(const std::string& title, const std::string& message,
                              const std::vector<std::string>& buttons, Callback callback) {
    std::vector<SDL_MessageBoxButtonData> data;
    // Must outlive the box, because the button data points into these strings.
    const std::vector<std::string> labels = buttons.empty() ? std::vector<std::string>{"OK"} : buttons;
    for (size_t i = 0; i < labels.size(); ++i) {
        Uint32 flags = 0;
        // Return presses the first button and Escape the last; a single button gets both flags.
        if (i == 0) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        if (i + 1 == labels.size()) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        data.push_back({flags, static_cast<int>(i), labels[i].c_str()});
    }
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION;
    box.window = parent_;
    box.title = title.c_str();
    box.message = message.c_str();
    box.numbuttons = static_cast<int>(data.size());
    box.buttons = data.data();
    // Stays -1 when the box closes without a button; with three buttons that is later turned into
    // 2.
    int pressed = -1;
    // With systemBox_ off, SDL's box is skipped and `why` stays empty.
    if (!systemBox_ || SDL_ShowMessageBox(&box, &pressed) != 0) {
        // No message box on this system: the alert is drawn in the app's own window.
        std::string why = systemBox_ ? SDL_GetError() : "";
        WindowAlert inWindow(parent_, title, message, labels);
        pressed = inWindow.ok() ? inWindow.waitForPress() : -1;
        if (pressed < 0) {
            deliverReport(reporter_, {"native alert",
                                      "cannot show \"" + title + "\": " + (why.empty() ? "" : why + "; ") +
                                          inWindow.error(),
                                      {}});
            return false;
        }
    }
    // Closing the box without a button counts as the last (escape) button.
    if (pressed < 0 || pressed >= static_cast<int>(data.size())) pressed = static_cast<int>(data.size()) - 1;
    if (callback) callback(pressed);
    return true;
}

} // namespace engine
