#pragma once
#include "engine/core/Subscription.hpp"
#include "engine/display/Point.hpp"
#include "game/views/screens/BaseScreen.hpp"

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace engine {
class TouchEvent;
class Event;
class Image;
class Sprite;
class TextField;
} // namespace engine

namespace game {

class BaseButton;
class FoldoutContainer;
class MainMenuButton;

// The strip along the top of the display that stays while the screens below it change: six
// buttons (home, profile, sound, music, rankings, language), the gold header that opens the shop,
// the language fold-out, the traffic spinner and the coins that fly into the header.
//
// The buttons stand in equal cells of the menu rectangle, button i in cell i - 1, so the home
// button lies left of the visible area while the buttons container stands at x = 0 (shiftLeft)
// and comes into sight when the container moves one cell right (shiftRight).
//
// The sound and music buttons are toggles whose selection means off; held for a second, either
// opens their screen, the settings, and switches nothing. A pick in the language
// fold-out changes the language 0.2 s later, a tap on the gold header asks for the shop
// ("SHOW_PURCHASE_WINDOW") 0.2 s later. Built by its mediator with create() once attached.
class MainMenuView : public BaseScreen {
public:
    enum Place { HOME = 0, PROFILE, SOUND, MUSIC, RANKINGS, LANGUAGE, BUTTON_COUNT };

    static constexpr double FADE_TIME = 0.5;
    static constexpr double ENTRANCE_DELAY = 0.5; // of button 0; each next one 0.1 s later
    static constexpr double ENTRANCE_STEP = 0.1;
    static constexpr double ENTRANCE_TIME = 0.5;
    static constexpr double SHIFT_DELAY = 0.3;
    static constexpr double SHIFT_TIME = 0.2;
    static constexpr double GOLD_COUNT_TIME = 1.5;
    static constexpr double SPINNER_TURN_TIME = 1;
    static constexpr double SPINNER_FADE_TIME = 1;
    // Between a tap on the header or a language and what it asks for.
    static constexpr double ACTION_DELAY = 0.2;
    // The coins of a win fly to this point, in percent of the viewport, where the header stands.
    static constexpr double COIN_TARGET_X = 83;
    static constexpr double COIN_TARGET_Y = 7;
    // However much is won, no more coins fly than this.
    static constexpr int MAX_COINS = 40;
    static constexpr double SOUND_ON_VOLUME = 0.5;
    // Holding the sound or music button this long opens the settings.
    static constexpr double SETTINGS_HOLD_TIME = 1;

    void create() override;

    // Takes no touches; buttons and header fade to invisible.
    void hide();
    // showButtons, then showMoneyPanel.
    void show();
    // Takes touches again; the buttons fade in.
    void showButtons();
    // The header fades in; touchability stays as it is.
    void showMoneyPanel();
    // The buttons fade out and take no touches; the header fades out.
    void hideButtons();
    void hideMoneyPanel();
    // Animated, the text counts from the number it shows (an empty text is 0) to gold.
    void setGold(std::int64_t gold, bool animate = true);
    // Coins fly from origin (stage coordinates) into the header: two for each whole square root
    // of gold, at most MAX_COINS; none for 0 or less.
    void playGoldAnimation(engine::Point origin, std::int64_t gold);
    static int coinCount(std::int64_t gold);
    // After SHIFT_DELAY the buttons slide: the home button out of sight (left) or into it (right).
    void shiftLeft();
    void shiftRight();
    // Each toggle selected exactly when its volume is 0.
    void setSoundAndMusicButtons();
    void showLoadingAnim();
    void hideLoadingAnim();
    // The language button shows the flag of the code.
    void setCountryIcon(const std::string& code);
    void closeLanguageMenu();

    void destroy() override;

    // The parts, for the mediator and the tests.
    const std::vector<std::shared_ptr<MainMenuButton>>& buttons() const { return buttons_; }
    const std::shared_ptr<engine::Sprite>& buttonsContainer() const { return buttonsContainer_; }
    const std::shared_ptr<engine::Sprite>& moneyPanel() const { return moneyPanel_; }
    const std::shared_ptr<BaseButton>& headerButton() const { return headerButton_; }
    const std::shared_ptr<engine::TextField>& goldTF() const { return goldTF_; }
    const std::shared_ptr<FoldoutContainer>& languageMenu() const { return languageMenu_; }
    // The flag and the name button of each language row, in the supported list's order.
    const std::vector<std::shared_ptr<BaseButton>>& countryButtons() const { return countryButtons_; }
    const std::shared_ptr<engine::Image>& spinner() const { return spinner_; }
    bool spinning() const { return spinning_; }
    // Coins in flight.
    int coinsFlying() const { return static_cast<int>(coins_.size()); }
    // One cell of the button row, in stage units.
    double cellWidth() const { return cellWidth_; }

private:
    void addButtons();
    void addMoneyPanel();
    void addLanguageMenu();
    void addSpinner();
    std::shared_ptr<MainMenuButton> makeButton(int place);
    std::shared_ptr<engine::DisplayObject> iconSkin(const std::string& textureId) const;
    void dropIn(const std::shared_ptr<MainMenuButton>& button);
    void shiftTo(double x);
    void fadeButtons(double alpha);
    void fadeMoneyPanel(double alpha);

    // The buttons' operations.
    void changeView(engine::Event& e);
    void toggleSound(engine::Event& e);
    void toggleMusic(engine::Event& e);
    void showLanguageMenu(engine::Event& e);
    void onMoneyPanelTouch();
    void onHoldTouch(engine::TouchEvent& e, const std::shared_ptr<MainMenuButton>& button);
    void onCountryButtonPressed(const std::string& code);
    void removeCoin(const std::shared_ptr<engine::Image>& coin);

    std::vector<std::shared_ptr<MainMenuButton>> buttons_;
    std::vector<engine::Subscription> buttonClicks_;
    std::vector<engine::Subscription> holdTouches_;
    std::weak_ptr<MainMenuButton> heldButton_; // held long enough: its release switches nothing
    std::shared_ptr<engine::Sprite> buttonsContainer_;
    std::shared_ptr<engine::Sprite> moneyPanel_;
    std::shared_ptr<BaseButton> headerButton_;
    std::shared_ptr<engine::Image> buyMark_;
    std::shared_ptr<engine::TextField> goldTF_;
    engine::Subscription headerTap_;
    std::shared_ptr<FoldoutContainer> languageMenu_;
    std::vector<std::shared_ptr<BaseButton>> countryButtons_;
    std::vector<engine::Subscription> countryTaps_;
    std::shared_ptr<engine::Image> spinner_;
    bool spinning_ = false;
    std::vector<std::shared_ptr<engine::Image>> coins_;
    std::mt19937 random_{std::random_device{}()};
    double cellWidth_ = 0;
    double buttonSize_ = 0;
};

} // namespace game
