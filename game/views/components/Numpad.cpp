/*
 * Builds a keypad from a table of key places chosen by device class, then turns each button's
 * trigger into an event of the keypad. create() sets the key size first, because the sizing of the
 * buttons, addKey() and addIcon() all work in multiples of it. Each listener's subscription goes
 * into one shared list. destroy() drops that list before the keys, so no handler outlives the
 * keypad it points to.
 */
#include "game/views/components/Numpad.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/display/Image.hpp"
#include "engine/kit/KitEvent.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/views/components/BaseButton.hpp"

#include <string>

namespace game {
namespace {

constexpr double kPhoneKey = 14;  // percent of the viewport's height
constexpr double kTabletKey = 10; // percent of the viewport's height
constexpr double kGap = 0.06;     // of a key, between neighbours
constexpr double kIconHeight = 0.55;

// Position and span in key units, counted from the top left key at column 0, row 0. They become
// pixels only in create() and addKey().
struct Place {
    double column, row, columns, rows;
};

// Where key i (digit (i + 1) mod 10) sits, and backspace and Enter, in key units.
struct Arrangement {
    Place digits[10];
    Place backspace;
    Place enter;
};

// Five columns by three rows. Backspace covers columns 0 and 1 of the last row and Enter columns 2
// to 4, so 2 + 3 units fill the width of the five digits above.
const Arrangement kPhone = {
    {{0, 0, 1, 1},
     {1, 0, 1, 1},
     {2, 0, 1, 1},
     {3, 0, 1, 1},
     {4, 0, 1, 1},
     {0, 1, 1, 1},
     {1, 1, 1, 1},
     {2, 1, 1, 1},
     {3, 1, 1, 1},
     {4, 1, 1, 1}},
    {0, 2, 2, 1},
    {2, 2, 3, 1},
};

// Four columns by four rows. The 0 sits in column 3 of the third row, just below the backspace,
// which spans rows 0 and 1 of that column.
const Arrangement kTablet = {
    {{0, 0, 1, 1},
     {1, 0, 1, 1},
     {2, 0, 1, 1},
     {0, 1, 1, 1},
     {1, 1, 1, 1},
     {2, 1, 1, 1},
     {0, 2, 1, 1},
     {1, 2, 1, 1},
     {2, 2, 1, 1},
     {3, 2, 1, 1}},
    {3, 0, 1, 2},
    {0, 3, 4, 1},
};

} // namespace

void Numpad::create() {
    // Returning here leaves digitKeys() empty and the backspace and Enter pointers null.
    if (!uiFactory || !layout || !assetsController || !locale) {
        engine::reportError("Numpad", "create before the services were injected; no keys");
        return;
    }
    const bool phone = layout->isPhone();
    const Arrangement& keys = phone ? kPhone : kTablet;
    keySize_ = layout->relHeight(phone ? kPhoneKey : kTabletKey);
    const double k = keySize_;
    // One gap is taken off the whole span, not off each unit. With k = 100 a single key is 94 wide
    // and a double one 194, which equals two keys and the gap between them (94 + 6 + 94).
    auto size = [k](double units) { return units * k - kGap * k; };

    for (int i = 0; i < 10; ++i) {
        const Place& p = keys.digits[i];
        // Maps i = 0 to 1, i = 8 to 9 and i = 9 to 0.
        const int digit = (i + 1) % 10;
        std::shared_ptr<BaseButton> key;
        {
            auto box = uiFactory->labelRectScope({0, 0, 1, 1});
            key = uiFactory->getDefaultButton(std::to_string(digit), size(p.columns), size(p.rows), false, {},
                                              "BaseButtonGreen", "BaseButtonDisabled");
        }
        key->data = digit;
        addKey(key, p.column, p.row);
        // The digit is captured by value, so each handler keeps its own. The keypad is captured as
        // a raw pointer, which is why the subscription must end in destroy().
        presses_.push_back(key->addEventListener(engine::KitEvent::TRIGGERED, [this, digit](engine::Event&) {
            dispatchEventWith(DIGIT_PRESSED, false, digit);
        }));
        digitKeys_.push_back(std::move(key));
    }

    const Place& b = keys.backspace;
    backspaceKey_ =
        uiFactory->getDefaultButton("", size(b.columns), size(b.rows), false, {}, "BaseButtonWhite",
                                    "BaseButtonDisabled", "MyriadBoldCond", "buttonStripes");
    addKey(backspaceKey_, b.column, b.row);
    addIcon(*backspaceKey_, "backspaceIcon", 0);
    presses_.push_back(backspaceKey_->addEventListener(
        engine::KitEvent::TRIGGERED, [this](engine::Event&) { dispatchEventWith(BACKSPACE_PRESSED); }));

    const Place& e = keys.enter;
    {
        // The label on the left, the icon a third of the key to the right of the centre.
        auto box = uiFactory->labelRectScope({0.04, 0.1, 0.62, 0.8});
        enterKey_ = uiFactory->getDefaultButton(locale->getString("Enter"), size(e.columns), size(e.rows),
                                                false, {}, "MultipleChoiceBg", "BaseButtonDisabled",
                                                "MyriadBoldCond", "buttonStripes");
    }
    addKey(enterKey_, e.column, e.row);
    addIcon(*enterKey_, "enterIcon", size(e.columns) / 3);
    presses_.push_back(enterKey_->addEventListener(
        engine::KitEvent::TRIGGERED, [this](engine::Event&) { dispatchEventWith(ENTER_PRESSED); }));
}

std::shared_ptr<BaseButton> Numpad::addKey(std::shared_ptr<BaseButton> key, double column, double row) {
    // Tablets click like a keypad; phones keep the buttons' own click.
    if (!layout->isPhone()) key->setClickSndId("numButClickSnd");
    // Half a gap is left before the key and half after it. With a key size of 100, column 2 starts
    // at 203 and its 94 wide key ends at 297; column 3 starts at 303, 6 further on.
    key->setPosition(column * keySize_ + kGap * keySize_ / 2, row * keySize_ + kGap * keySize_ / 2);
    addChild(key);
    return key;
}

void Numpad::addIcon(BaseButton& key, const char* textureId, double shiftRight) {
    auto icon = assetsController->getImage(textureId);
    icon->setTouchable(false);
    // Capped at one key unit so that the tall tablet backspace gets no oversized icon: with a key
    // size of 100 it is 194 high, yet its icon is 55. The scaling comes before the centring below,
    // which reads the icon's final size.
    layout->absPropHeightScale(*icon, kIconHeight * std::min(key.height(), keySize_));
    icon->setPosition((key.width() - icon->width()) / 2 + shiftRight, (key.height() - icon->height()) / 2);
    key.addChild(icon);
}

void Numpad::destroy() {
    if (isDestroyed()) return;
    presses_.clear();
    for (auto& key : digitKeys_) key->destroy();
    digitKeys_.clear();
    if (backspaceKey_) backspaceKey_->destroy();
    if (enterKey_) enterKey_->destroy();
    backspaceKey_.reset();
    enterKey_.reset();
    BaseComponent::destroy();
}

} // namespace game
