/*
 * Lets the player filter, tick and send life requests to friends. create() builds the panel from
 * the base's drawing steps and wires each control to an event on the dispatcher; the panel does no
 * filtering itself. The resulting list comes back through setFriends(), and the send button passes
 * on the list's current collection. Controls exist only between create() and releaseParts(), so
 * methods that may run outside that span test for null.
 */
#include "game/views/windows/FriendSelector.hpp"

#include "engine/core/EventDispatcher.hpp"
#include "engine/display/TextField.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/kit/List.hpp"
#include "engine/kit/ListCollection.hpp"
#include "engine/kit/TextInput.hpp"
#include "engine/kit/TiledRowsLayout.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/TabPair.hpp"
#include "game/views/list/FriendSelectorListItemRenderer.hpp"

namespace game {
namespace {

// Percent of the view.
constexpr double kSearchX = 7, kSearchTop = 27, kSearchW = 36, kSearchH = 7;
// The list ends at 35 + 40 = 75 and the frame at 25 + 60 = 85, so a check box from 77 to 83 fits
// in the strip between them.
constexpr double kCheckH = 6, kCheckTop = 77, kCheckX = 7;
constexpr double kCaptionW = 30;
constexpr double kSendW = 24, kSendH = 11;
constexpr double kTileGap = 2;

} // namespace

// Sets the rectangles before any drawing, since the base's draw methods and the send button's
// position read them.
FriendSelector::FriendSelector() {
    BG_RECT = {0, 0, 100, 100};
    LIST_BG_RECT = {5, 25, 90, 60};
    LIST_RECT = {5, 35, 85, 40};
}

// Defined here, where TabPair is a complete type, which the unique_ptr in tabs_ needs to delete
// it.
FriendSelector::~FriendSelector() = default;

void FriendSelector::create(bool allFriendsSelected) {
    // Without its services the panel stays empty, with no tabs and no list.
    if (!layout || !uiFactory || !locale || !assetsController) return;
    drawBg();
    drawTitle();
    // Has to precede drawListAndBg(), whose frame hides the characters' lower part.
    drawChars();
    drawCloseButton();

    auto all = makeTab("LOC_AllFriends", "BaseButtonBlue");
    auto game = makeTab("LOC_GameFriends", "accordionBarInactive");
    // Index 0 is all friends and index 1 game friends, the same numbering as in onTabPressed().
    tabs_ = std::make_unique<TabPair>(all, game, centreX(), frameTop(), allFriendsSelected ? 0 : 1);
    addChild(all);
    addChild(game);
    onTriggered(all, [this] { onTabPressed(0); });
    onTriggered(game, [this] { onTabPressed(1); });

    list_ = drawListAndBg();
    auto tiles = std::make_shared<engine::TiledRowsLayout>();
    tiles->setRequestedColumnCount(2);
    tiles->setHorizontalGap(layout->relWidth(kTileGap));
    tiles->setVerticalGap(layout->relHeight(kTileGap));
    tiles->setHorizontalAlign(engine::HorizontalAlign::Center);
    list_->setLayout(tiles);
    list_->setItemRendererFactory([] { return std::make_shared<FriendSelectorListItemRenderer>(); });

    search_ = uiFactory->getTextInput(locale->getString("LOC_Search"), 0, kSearchW, kSearchH, true, {},
                                      "textInputBg");
    search_->setColor(0xFFFFFF);
    search_->setPosition(layout->relX(kSearchX), layout->relY(kSearchTop));
    addChild(search_);
    // Field events aren't button presses, so they are kept in fieldEvents_ and test isClosing()
    // themselves; onTriggered() does that for the buttons.
    fieldEvents_.push_back(search_->addEventListener(engine::KitEvent::FOCUS_IN, [this](engine::Event&) {
        // Focusing the field empties the previous text but sends nothing, so the list stays
        // filtered until ENTER or a tab press.
        if (!isClosing()) search_->setText("");
    }));
    fieldEvents_.push_back(search_->addEventListener(engine::KitEvent::ENTER, [this](engine::Event&) {
        if (!isClosing()) sendWith(MainGameEvent::APPLY_REQUEST_NAME_FILTER, search_->text());
    }));

    selectAll_ = uiFactory->getCheckBox(kCheckH);
    selectAll_->setPosition(layout->relX(kCheckX), layout->relY(kCheckTop));
    addChild(selectAll_);
    auto caption = uiFactory->getTF(locale->getString("LOC_SelectAll"), 0, kCaptionW, kCheckH);
    caption->setHAlign(engine::HAlign::Left);
    caption->setPosition(selectAll_->x() + selectAll_->width() * 1.3, selectAll_->y());
    addChild(caption);
    onTriggered(selectAll_, [this] {
        // The payload is the box's state at the moment of the press.
        sendWith(MainGameEvent::SELECT_ALL_FRIENDS_FOR_REQUEST, selectAll_->isSelected());
        clearSearch();
    });

    send_ = uiFactory->getDefaultButton(locale->getString("LOC_SendReq"), kSendW, kSendH, true, {},
                                        "categoryActive");
    // Centred across the view and on the frame's bottom edge at 85 percent, half of it above the
    // edge and half below.
    send_->setPosition(centreX() - send_->width() / 2,
                       layout->relY(LIST_BG_RECT.y + LIST_BG_RECT.height) - send_->height() / 2);
    addChild(send_);
    onTriggered(send_,
                [this] { sendWith(MainGameEvent::SEND_MULTIPLE_LIVES_REQUEST, list_->dataProvider()); });
}

// Valid only while the tabs exist: unlike activeTab(), the two tab getters don't test tabs_.
const std::shared_ptr<BaseButton>& FriendSelector::allFriendsTab() const {
    return tabs_->left();
}

const std::shared_ptr<BaseButton>& FriendSelector::gameFriendsTab() const {
    return tabs_->right();
}

int FriendSelector::activeTab() const {
    // Without tabs the answer is 0, the same as for the all-friends tab.
    return tabs_ ? tabs_->active() : 0;
}

void FriendSelector::setFriends(std::shared_ptr<engine::ListCollection> friends) {
    // Before create() or after the release the records are dropped, not stored for later.
    if (!list_) return;
    list_->setDataProvider(friends);
    list_->validate();
    // The same records may come again with their ticks changed: every tile shows its record anew.
    if (friends) friends->updateAll();
}

void FriendSelector::onTabPressed(int index) {
    tabs_->select(index);
    // The payload is a bool, true for all friends. Pressing the tab that is already active sends
    // the event again.
    sendWith(MainGameEvent::APPLY_REQUEST_FRIEND_FILTER, index == 0);
    clearSearch();
}

void FriendSelector::clearSearch() {
    if (search_) search_->setText("");
}

// std::any keeps the exact type it is given, so a receiver must cast to that type: the tab
// filter's value is a bool, and reading it as an int would fail.
void FriendSelector::sendWith(const char* type, std::any payload) {
    if (!dispatcher) return;
    MainGameEvent event(type, false, std::move(payload));
    dispatcher->dispatchEvent(event);
}

void FriendSelector::releaseParts() {
    // The base clears only presses_, so the field's handlers, which capture this, must be dropped
    // here.
    fieldEvents_.clear();
    list_.reset();
    tabs_.reset();
    search_.reset();
    selectAll_.reset();
    send_.reset();
}

} // namespace game
