#pragma once
#include "game/views/windows/BaseWindow.hpp"

#include <memory>
#include <string>

namespace engine {
class Image;
class Texture;
} // namespace engine

namespace game {

class GameModel;

// The no-connection message with one button, drawn from the art that ships with the app, so that
// it shows before any atlas or language has loaded. The button sends "triggered" on the window and
// closes it. Once the assets are loaded the logo characters spring up behind the panel's top.
class NoNetWindow : public BaseWindow {
public:
    // The logo characters' texture, added to the store at start-up from the static file server.
    static constexpr const char* LOGO_CHARS = "logoChars";

    // The button text is shown as it is, never localised.
    explicit NoNetWindow(std::string alertTextID, bool modal = true, bool localize = true,
                         std::string butText = "Retry");

    using BaseScreen::inject;
    void inject(engine::Container& container) override;
    void create() override;
    // The panel on the shipped "AlertBg" picture.
    void drawBackground(std::shared_ptr<engine::Image> bg = nullptr) override;
    // The base steps, then the window's own textures go.
    void onFadeOutComplete() override;

    const std::string alertText;
    const bool localize;
    const std::string butText;
    GameModel* gameModel = nullptr;
    std::shared_ptr<engine::TextField> messageTF;
    std::shared_ptr<BaseButton> retryButton;
    std::shared_ptr<engine::Image> logoChars;

private:
    void addLogoChars();

    std::shared_ptr<engine::Texture> backgroundTexture_;
    std::shared_ptr<engine::Texture> buttonTexture_;
};

} // namespace game
