#pragma once
#include "engine/core/Subscription.hpp"
#include "game/views/components/BaseComponent.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

class BoosterButton;

// Where the player uses boosters during a game: one BoosterButton per booster type of
// C_Booster::TYPES, in two places (a type's place is its index modulo 2: two boosters offered
// together never share one). Buttons are seen only while offered. A press sends
// "BOOSTER_USE_REQUEST" with the type on the shared dispatcher, a press on a cancel overlay
// "BOOSTER_USE_CANCEL"; the controllers decide the rest. The panel checks no funds: an offer not
// usable simply cannot be pressed.
class BoosterPanel : public BaseComponent {
public:
    // Every button's size, and the two places, in percent of the visible viewport.
    static constexpr double BUTTON_WIDTH = 16;
    static constexpr double BUTTON_HEIGHT = 14;
    // An offered button fades in over this.
    static constexpr double OFFER_FADE_TIME = 0.3;
    static const engine::Rectangle PHONE_SLOTS[2];
    static const engine::Rectangle TABLET_SLOTS[2];

    BoosterPanel();
    ~BoosterPanel() override;

    // Makes the eight buttons in their places, all hidden.
    void create();

    // Offers a booster: the button shows the currency and price and fades in.
    void activateBooster(const std::string& type, const std::string& currency, double price, bool usable);
    // The button goes, with its overlay when asked.
    void deactivateBooster(const std::string& type, bool hideOverlay);
    // Every button goes; info and cancel overlays stay.
    void deactivateAllBoosters();
    // Every button goes with its overlay.
    void hideAllBoosters();
    // A booster's result over its button (an interval, an average).
    void showInfo(const std::string& boosterType, const std::string& info);
    // The cancel control over the button of the army booster whose target is being chosen.
    void showCancelButton(const std::string& boosterType);

    void destroy() override;

    // The button of a type, or null for a type the panel has no button for.
    std::shared_ptr<BoosterButton> button(const std::string& type) const;
    const std::map<std::string, std::shared_ptr<BoosterButton>>& boosterButtons() const {
        return boosterButtons_;
    }

private:
    void onActivate(const std::string& type);
    void onCancel(const std::string& type);
    void dispatchShared(const char* eventType, const std::string& boosterType);
    BoosterButton* find(const std::string& type, const char* what) const;

    std::map<std::string, std::shared_ptr<BoosterButton>> boosterButtons_;
    std::vector<engine::Subscription> buttonEvents_;
};

} // namespace game
