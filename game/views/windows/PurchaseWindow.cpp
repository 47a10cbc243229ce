/*
 * Lays out a shop panel with two groups of buttons, gold packages and free-gold offers, of which
 * one is slid into view by its tab. create builds everything from the percentages in geometry, and
 * onTabPressed swaps the groups. Buttons report through send and ask for the window's removal by
 * an event instead of closing it themselves. close fades the panel out and then calls destroy.
 * Both set closing_, and onPressed checks it so that presses are ignored from then on.
 */
#include "game/views/windows/PurchaseWindow.hpp"

#include "engine/core/Ease.hpp"
#include "engine/core/EventDispatcher.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/core/Owner.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/TextField.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/wiring/Container.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/GameModel.hpp"
#include "game/utils/FadeUtil.hpp"
#include "game/utils/NumberFormat.hpp"
#include "game/utils/UrlUtil.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/TabPair.hpp"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr const char* kBoldFont = "MyriadBold";

// Fits a picture into a box of w x h, keeping its proportions.
void fitInto(engine::DisplayObject& object, double w, double h) {
    // The present scale is divided out to get the picture's own size, with a tiny floor against
    // division by zero. A 200 x 100 picture put into a 50 x 50 box gets min(0.25, 0.5) = 0.25 and
    // becomes 50 x 25.
    double ow = object.width() / std::max(object.scaleX(), 1e-9);
    double oh = object.height() / std::max(object.scaleY(), 1e-9);
    // A picture without a size keeps its scale.
    if (ow <= 0 || oh <= 0) return;
    object.setScale(std::min(w / ow, h / oh));
}

// A gold amount or reward as a plain number: "1300", "15".
std::string plainNumber(double value) {
    // Rounds to the nearest whole number, so 14.6 gives "15".
    return std::to_string(static_cast<long long>(std::llround(value)));
}

} // namespace

// Places in percent of the visible viewport.
struct PurchaseWindow::Geometry {
    engine::Rectangle paper;    // the paper with its ornaments
    engine::Rectangle frame;    // the tablet's inner frame (empty on phones)
    double tabWidth, tabHeight; // the tabs, standing on the frame's (or the paper's) top edge
    double contentTop;          // the first row of packages, below the edge
    double packageWidth;        // one column
    double packageRowsHeight;   // the three rows
    double freeWidth, freeHeight, freeGap;
    double closeSide; // of the viewport's height
};

PurchaseWindow::Geometry PurchaseWindow::geometry() const {
    // Phone: the rows are 66 / 3 = 22 high and run from 25 to 91, above the paper's bottom at 98.
    // Two columns of 42 span 8 to 92, inside the paper's 3 to 97.
    if (layout->isPhone()) return {{3, 17, 94, 81}, {}, 30, 13, 25, 42, 66, 62, 22, 5, 12};
    // Tablet: the rows are 21 high and run from 27 to 90, and the columns span 13 to 87. Both fit
    // the inner frame, which covers 22 to 93 vertically and 10 to 90 horizontally. A change to one
    // number has to keep these sums inside the frame.
    return {{6, 15, 88, 82}, {10, 22, 80, 71}, 26, 10, 27, 37, 63, 54, 18, 5, 9};
}

PurchaseWindow::PurchaseWindow(std::vector<std::shared_ptr<PurchasePackageVO>> packages)
    : packages_(std::move(packages)) {}

PurchaseWindow::~PurchaseWindow() = default;

void PurchaseWindow::inject(engine::Container& c) {
    BaseComponent::inject(c);
    // Optional: without the model create falls back to its own rewards.
    gameModel_ = c.has<GameModel>() ? &c.get<GameModel>() : nullptr;
}

void PurchaseWindow::create() {
    // tabs_ doubles as the mark of a built panel, so a second call adds nothing. The locale is not
    // required, since the labels fall back to their text ids.
    if (!layout || !uiFactory || !assetsController || tabs_) return;
    const Geometry g = geometry();
    const bool phone = layout->isPhone();
    addBackgroundShade();

    // Kept in a field because drawCloseButton places its button by the paper's corner.
    panelRect_ = {layout->relX(g.paper.x), layout->relY(g.paper.y), layout->relWidth(g.paper.width),
                  layout->relHeight(g.paper.height)};
    const double centre = layout->relX(50);
    const double edge = layout->relY(phone ? g.paper.y : g.frame.y);

    auto paper = uiFactory->getPaperOrnamentBg(g.paper);
    paper->setPosition(panelRect_.x, panelRect_.y);
    const double tabW = layout->relWidth(g.tabWidth), tabH = layout->relHeight(g.tabHeight);
    auto getGold = makeTab("LOC_GetGold", "UnlockedCat", tabW, tabH);
    auto freeGold = makeTab("LOC_FreeGold", "accordionBarInactive", tabW, tabH);
    tabs_ = std::make_unique<TabPair>(getGold, freeGold, centre, edge, GET_GOLD);
    // The phone's paper hides the tabs' lower part; on a tablet the inner frame does.
    if (phone) {
        addChild(getGold);
        addChild(freeGold);
        addChild(paper);
    } else {
        addChild(paper);
        addChild(getGold);
        addChild(freeGold);
        auto frame = uiFactory->getScale9Image("rankingsBackground");
        layout->setToRelativeRectangle(*frame, g.frame);
        addChild(frame);
    }
    onPressed(getGold, [this] { onTabPressed(GET_GOLD); });
    onPressed(freeGold, [this] { onTabPressed(FREE_GOLD); });

    // One layer for each tab, indexed by the Tab value, so a whole page can be moved and faded as
    // one object.
    for (auto& group : groups_) {
        group = std::make_shared<engine::Sprite>();
        addChild(group);
    }
    const engine::Rectangle& vp = layout->visVP;
    // The free-gold page starts one viewport height down and invisible, the same place and alpha
    // onTabPressed gives a page it sends away.
    groups_[FREE_GOLD]->setY(vp.height);
    FadeUtil::setShown(*groups_[FREE_GOLD], 0);

    // Two touching columns meeting at the centre line, three touching rows from the top.
    const double buttonW = layout->relWidth(g.packageWidth);
    // The height covers all three rows, so one button takes a third.
    const double buttonH = layout->relHeight(g.packageRowsHeight) / 3;
    const double top = layout->relY(g.contentTop);
    for (size_t i = 0; i < packages_.size(); ++i) {
        // A null entry leaves its place empty; the later packages keep theirs, because the place
        // comes from the index.
        if (!packages_[i]) continue;
        auto button = makePackageButton(packages_[i], buttonW, buttonH);
        // Even indices go left and odd ones right, and i / 2 is the row. Index 3 is in the right
        // column of the second row; on a tablet that row starts at 27 + 21 = 48 percent.
        button->setPosition(i % 2 == 0 ? centre - buttonW : centre,
                            top + static_cast<double>(i / 2) * buttonH);
        groups_[GET_GOLD]->addChild(button);
        packageButtons_.push_back(button);
    }

    const double freeW = layout->relWidth(g.freeWidth), freeH = layout->relHeight(g.freeHeight);
    // 15 is the reward shown when there is no model to ask.
    const double suggestReward = gameModel_ ? gameModel_->suggestQuestionPrice : 15;
    const double translateReward = gameModel_ ? gameModel_->translateQuestionPrice : 15;
    suggestButton_ = makeFreeGoldButton(1, suggestReward, "LOC_Suggest", freeW, freeH);
    translateButton_ = makeFreeGoldButton(2, translateReward, "LOC_Translate", freeW, freeH);
    // The same gap goes above each button. On a phone the first spans 30 to 52 percent and the
    // second 57 to 79.
    suggestButton_->setPosition(centre - freeW / 2, top + layout->relHeight(g.freeGap));
    translateButton_->setPosition(centre - freeW / 2,
                                  suggestButton_->y() + freeH + layout->relHeight(g.freeGap));
    groups_[FREE_GOLD]->addChild(suggestButton_);
    groups_[FREE_GOLD]->addChild(translateButton_);
    onPressed(suggestButton_, [this] {
        // The removal is asked for first; the page opens after a delay that does not depend on the
        // panel.
        send(MainGameEvent::REMOVE_PURCHASE_WIN);
        openPageLater("/suggest");
    });
    onPressed(translateButton_, [this] {
        send(MainGameEvent::REMOVE_PURCHASE_WIN);
        openPageLater("/translate");
    });

    // Added after the paper and the groups, so the button lies on top of them.
    drawCloseButton();

    // Starts invisible and fades in. The tween is owned by this window, which lets close find and
    // stop it.
    setAlpha(0);
    engine::Juggler::main()
        .tween(engine::Owner(weak_from_this()), FADE_IN_TIME)
        .to(engine::DisplayProps::alpha(*this), 1)
        .start();
}

// Reads tabs_, so it may be called after create and before destroy.
const std::shared_ptr<BaseButton>& PurchaseWindow::getGoldTab() const {
    return tabs_->left();
}

const std::shared_ptr<BaseButton>& PurchaseWindow::freeGoldTab() const {
    return tabs_->right();
}

// Needs panelRect_, which create sets beforehand. Phones get a plain "X" button, other devices the
// picture fitted into a square.
void PurchaseWindow::drawCloseButton() {
    const Geometry g = geometry();
    const double side = layout->relHeight(g.closeSide);
    if (layout->isPhone()) {
        closeButton_ = uiFactory->getDefaultButton("X", side, side, false, {}, "accordionBarInactive");
    } else {
        auto image = assetsController->getImage("close_button");
        fitInto(*image, side, side);
        closeButton_ = uiFactory->getBaseButton(image);
        closeButton_->validate();
    }
    // On the paper's top right corner, clear of the packages.
    closeButton_->setPosition(panelRect_.x + panelRect_.width - side * 0.85, panelRect_.y - side * 0.3);
    addChild(closeButton_);
    onPressed(closeButton_, [this] { send(MainGameEvent::REMOVE_PURCHASE_WIN); });
}

std::shared_ptr<BaseButton> PurchaseWindow::makeTab(const std::string& textId, const std::string& skin,
                                                    double width, double height) {
    // The label's box ends at half the tab's height (0.05 + 0.45), which keeps the text above the
    // part the paper or the frame covers.
    auto box = uiFactory->labelRectScope({0.05, 0.05, 0.9, 0.45});
    auto tab = uiFactory->getDefaultButton(locale ? locale->getString(textId) : textId, width, height, false,
                                           {}, skin, skin, kBoldFont);
    tab->clickAnimationEnabled = false;
    return tab;
}

std::shared_ptr<BaseButton>
PurchaseWindow::makePackageButton(const std::shared_ptr<PurchasePackageVO>& package, double width,
                                  double height) {
    // The face is laid out in fractions of the button: the amount's box runs from 0.3 to 0.6 of
    // the width, and the price plate starts at 0.61 and reaches 0.97 at most. Widening one box
    // means moving its neighbour.
    auto face = std::make_shared<engine::Sprite>();
    auto skin = uiFactory->getScale9Image("UnlockedCat");
    skin->setWidth(width);
    skin->setHeight(height);
    face->addChild(skin);

    // The package's id picks the picture: id 4 needs a texture named "purchaseAmount4".
    auto picture = assetsController->getImage("purchaseAmount" + std::to_string(package->id));
    fitInto(*picture, height * 0.9, height * 0.8);
    picture->setPosition(width * 0.03, (height - picture->height()) / 2);
    face->addChild(picture);

    auto amount = uiFactory->getTF(plainNumber(package->value), height * 0.42, width * 0.3, height * 0.7,
                                   false, {}, kBoldFont);
    amount->setWordWrap(false);
    amount->setColor(0xFFFFFF);
    amount->setPosition(width * 0.3, height * 0.15);
    face->addChild(amount);

    auto plate = assetsController->getImage("purchasePriceUnder");
    fitInto(*plate, width * 0.36, height * 0.72);
    plate->setPosition(width * 0.61, (height - plate->height()) / 2);
    face->addChild(plate);
    // Sized from the plate after its fitting, so the price follows the plate's real size. Margins
    // of 0.07 at the sides and 0.1 above and below centre the box: 0.07 + 0.86 + 0.07 = 1.
    auto price = uiFactory->getTF(package->localizedPrice, height * 0.3, plate->width() * 0.86,
                                  plate->height() * 0.8, false, {}, kBoldFont);
    price->setColor(0xFFFFFF);
    price->setPosition(plate->x() + plate->width() * 0.07, plate->y() + plate->height() * 0.1);
    face->addChild(price);

    auto button = uiFactory->getBaseButton(face);
    button->validate();
    // The callback holds its own reference to the package, so the record it sends does not depend
    // on packages_. The purchase is sent before the removal, while the window is still open.
    onPressed(button, [this, package] {
        send(MainGameEvent::BUY_GOLD_REQ, package);
        send(MainGameEvent::REMOVE_PURCHASE_WIN);
    });
    return button;
}

// Returns the button without an action; create attaches the one that fits. The picture comes from
// the same numbered series as the packages.
std::shared_ptr<BaseButton> PurchaseWindow::makeFreeGoldButton(int pictureNumber, double reward,
                                                               const std::string& textId, double width,
                                                               double height) {
    auto face = std::make_shared<engine::Sprite>();
    auto skin = uiFactory->getScale9Image("accordionBarInactive");
    skin->setWidth(width);
    skin->setHeight(height);
    face->addChild(skin);

    auto picture = assetsController->getImage("purchaseAmount" + std::to_string(pictureNumber));
    fitInto(*picture, height * 0.9, height * 0.8);
    picture->setPosition(width * 0.03, (height - picture->height()) / 2);
    face->addChild(picture);

    // The words in the middle, the reward and the coin at the right end.
    const double textX = width * 0.24, textW = width * 0.4;
    // The two lines share one column, from 0.24 to 0.64 of the width. The first takes 0.1 to 0.5
    // of the height, the second 0.5 to 0.86.
    auto first = uiFactory->getTF(locale ? locale->getString(textId) : textId, height * 0.3, textW,
                                  height * 0.4, false, {}, kBoldFont);
    first->setColor(0xFFFFFF);
    first->setPosition(textX, height * 0.1);
    face->addChild(first);
    auto second = uiFactory->getTF(locale ? locale->getString("LOC_AQuestion") : "LOC_AQuestion",
                                   height * 0.26, textW, height * 0.36, false, {}, kBoldFont);
    second->setBold(true);
    second->setColor(0xFFFFFF);
    second->setPosition(textX, height * 0.5);
    face->addChild(second);

    auto coin = assetsController->getImage("coinBig");
    fitInto(*coin, height * 0.6, height * 0.6);
    // Placed by its right edge, at 0.97 of the width, whatever width the fitting gave it.
    coin->setPosition(width * 0.97 - coin->width(), (height - coin->height()) / 2);
    face->addChild(coin);
    // The number fills what is left between the words and the coin, so the coin must be placed
    // first. With a coin 0.1 of the width wide, the coin starts at 0.87 and the number's box runs
    // from 0.66 to 0.85. Right alignment keeps the digits next to the coin.
    const double amountX = textX + textW + width * 0.02;
    auto amount = uiFactory->getTF(plainNumber(reward), height * 0.4, coin->x() - width * 0.02 - amountX,
                                   height * 0.6, false, {}, kBoldFont);
    amount->setWordWrap(false);
    amount->setColor(0xFFFFFF);
    amount->setHAlign(engine::HAlign::Right);
    amount->setPosition(amountX, height * 0.2);
    face->addChild(amount);

    auto button = uiFactory->getBaseButton(face);
    button->validate();
    return button;
}

void PurchaseWindow::onTabPressed(Tab tab) {
    // Pressing the raised tab does nothing, so a page never slides both in and out at once.
    if (tab == active_) return;
    const Tab old = active_;
    active_ = tab;
    tabs_->select(tab);
    auto& juggler = engine::Juggler::main();
    const double below = layout->visVP.height;
    const std::shared_ptr<engine::Sprite>& in = groups_[tab];
    const std::shared_ptr<engine::Sprite>& out = groups_[old];
    // A quick change back may find both pages still moving. The old tweens are stopped so that
    // they do not pull against the new ones.
    juggler.killTweensOf(engine::Owner(in));
    juggler.killTweensOf(engine::Owner(out));
    // Touch switches at once and not at the end of the slide, so a button on the leaving page
    // cannot be pressed on its way out.
    in->setTouchable(true);
    out->setTouchable(false);
    // The buttons were placed in viewport coordinates inside their group, so y 0 is the group's
    // resting place. The page coming in slows down towards it, and the one leaving gathers speed
    // downwards.
    juggler.tween(in, SLIDE_TIME).to(engine::DisplayProps::y(*in), 0).ease(engine::ease::strongOut).start();
    FadeUtil::fadeTo(in, GROUP_FADE_TIME, 1, GROUP_FADE_DELAY);
    juggler.tween(out, SLIDE_TIME)
        .to(engine::DisplayProps::y(*out), below)
        .ease(engine::ease::strongIn)
        .start();
    FadeUtil::fadeTo(out, GROUP_FADE_TIME, 0);
}

// The address is put together now and copied into the callback, which therefore reads nothing from
// the window when it runs.
void PurchaseWindow::openPageLater(const std::string& path) {
    // Not the panel's: it closes meanwhile, and the page opens all the same.
    std::string address = (gameModel_ ? gameModel_->webSiteUrl : std::string()) + path;
    engine::Juggler::main().delayedCall(engine::Owner(), PAGE_DELAY,
                                        [address] { UrlUtil::navigateTo(address); });
}

void PurchaseWindow::onPressed(const std::shared_ptr<BaseButton>& button, std::function<void()> action) {
    // The subscription is kept so that destroy can end it. The flag is checked at the moment of
    // the press, which also covers the time of the fade-out.
    subscriptions_.push_back(
        button->addEventListener(engine::KitEvent::TRIGGERED, [this, action](engine::Event&) {
            if (!closing_) action();
        }));
}

void PurchaseWindow::close() {
    // A repeated call during the fade is ignored, so there is one fade and one release.
    if (closing_) return;
    closing_ = true;
    setTouchable(false);
    engine::Owner self(weak_from_this());
    auto& juggler = engine::Juggler::main();
    // A close soon after opening may meet the fade-in still running, which would raise the alpha
    // again. Just the tweens of "alpha" are stopped.
    juggler.killTweensOf(self, "alpha");
    juggler.tween(self, FADE_OUT_TIME)
        .to(engine::DisplayProps::alpha(*this), 0)
        .onComplete([this] {
            // Holds the window to the end of this callback, since taking it from its parent may
            // drop the last other reference.
            auto keep = weak_from_this().lock();
            destroy();
            removeFromParent(true);
        })
        .start();
}

void PurchaseWindow::destroy() {
    if (isDestroyed()) return;
    // Set here as well, because destroy can be reached without close.
    closing_ = true;
    subscriptions_.clear();
    tabs_.reset();
    packageButtons_.clear();
    suggestButton_.reset();
    translateButton_.reset();
    closeButton_.reset();
    groups_[0].reset();
    groups_[1].reset();
    BaseComponent::destroy();
}

// Without a dispatcher nothing is sent. The data is moved into the event, and most callers send
// none.
void PurchaseWindow::send(const char* type, std::any data) {
    if (!dispatcher) return;
    MainGameEvent event(type, false, std::move(data));
    dispatcher->dispatchEvent(event);
}

} // namespace game
