/*
 * Draws one category row in two forms, unlocked or locked, from parts that initialize() builds
 * once and later calls only show, hide or recolour. commitData() writes the record into the parts,
 * while layoutChildren() picks the background and name colour, which also depend on selection.
 * Taps on the row and presses on the unlock button each become one event on the dispatcher. The
 * set behind chosen_ is shared state: onTap() fills it and layoutChildren() reads it. inject() has
 * to run before initialize(), which reads the game model for its pictures.
 */
#include "game/views/list/QuestionCategoryListItemRenderer.hpp"

#include "engine/display/DisplayEvent.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/TextField.hpp"
#include "engine/display/TouchEvent.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/wiring/Container.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/SoundController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/BattleModel.hpp"
#include "game/models/GameModel.hpp"
#include "game/models/QuestionCategoryInfo.hpp"
#include "game/utils/JsonRead.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/RankIndicator.hpp"

namespace game {
namespace {

// Shares of the row.
constexpr double kPictureHeight = 0.8;
// The margin and the button's width are shares of the row's width, the heights are shares of its
// height. A row of 500 by 100 gets a margin of 10, a picture 80 high and a button of 120 by 70.
constexpr double kMargin = 0.02;
constexpr double kButtonWidth = 0.24;
constexpr double kButtonHeight = 0.7;
constexpr double kStarsHeight = 0.4;
constexpr double kBackgroundOverhang = 0.04; // above and below the row

} // namespace

// A null set is replaced by a fresh one, so chosen_ is never null and onTap() and layoutChildren()
// use it without a check.
QuestionCategoryListItemRenderer::QuestionCategoryListItemRenderer(double width, double height,
                                                                   std::shared_ptr<ChosenIds> chosen)
    : width_(width), height_(height), chosen_(chosen ? std::move(chosen) : std::make_shared<ChosenIds>()) {}

QuestionCategoryListItemRenderer::~QuestionCategoryListItemRenderer() = default;

// The models and the sound are optional here. Without a GameModel the row has no pictures and
// shows a price of 0; without a SoundController a tap is silent.
void QuestionCategoryListItemRenderer::inject(engine::Container& c) {
    BaseListItemRenderer::inject(c);
    battleModel_ = c.has<BattleModel>() ? &c.get<BattleModel>() : nullptr;
    sound_ = c.has<SoundController>() ? &c.get<SoundController>() : nullptr;
    gameModel_ = c.has<GameModel>() ? &c.get<GameModel>() : nullptr;
}

std::shared_ptr<QuestionCategoryInfo> QuestionCategoryListItemRenderer::record() const {
    return data().as<QuestionCategoryInfo>();
}

// Looks up with find() because operator[] would add a null entry for an unknown id, and
// commitData() dereferences every entry of the map.
std::shared_ptr<engine::Image> QuestionCategoryListItemRenderer::picture(const std::string& textureId) const {
    auto it = pictures_.find(textureId);
    return it == pictures_.end() ? nullptr : it->second;
}

void QuestionCategoryListItemRenderer::initialize() {
    BaseListItemRenderer::initialize();
    // The row follows its own taps, so that only a tap chooses (see setIsSelected).
    setSelectsOnTap(false);
    setUseHandCursor(true);
    setSize(width_, height_);

    // Both skins get the same box, so swapping them moves nothing. With a height of 100 they are
    // 108 high and start at -4, reaching 4 units past the row at each end.
    for (auto* skin : {&background_, &selectedBackground_}) {
        *skin =
            userInterfaceFactory->getScale9Image(skin == &background_ ? "UnlockedCat" : "MultipleChoiceBg");
        (*skin)->setWidth(width_);
        (*skin)->setHeight(height_ * (1 + 2 * kBackgroundOverhang));
        (*skin)->setY(-height_ * kBackgroundOverhang);
        (*skin)->setTouchable(false);
        addChild(*skin);
    }

    // One picture of each configured category, shown by id.
    const double pictureHeight = kPictureHeight * height_;
    // Tracks the right edge of the widest picture, so that the name starts at the same place
    // whichever picture is visible.
    double pictureRight = kMargin * width_;
    if (gameModel_)
        for (const std::string& id : gameModel_->categoryNames) {
            // A repeated id keeps its first picture. A second one would take its place in the map
            // while both stayed children of the row.
            if (pictures_.count(id)) continue;
            auto image = assetsController->getImage(id);
            image->setScale(image->height() > 0 ? pictureHeight / image->height() : 1);
            image->setPosition(kMargin * width_, (height_ - image->height()) / 2);
            image->setVisible(false);
            image->setTouchable(false);
            addChild(image);
            pictures_[id] = image;
            pictureRight = std::max(pictureRight, image->x() + image->width());
        }
    // With no pictures, or only narrow ones, room for a square picture is still kept. In a row of
    // 500 by 100 the edge is at least 10 + 80 = 90, which puts the name at 100.
    if (pictureRight < kMargin * width_ + pictureHeight) pictureRight = kMargin * width_ + pictureHeight;

    name_ = userInterfaceFactory->getTF("", 0, 0.4 * width_, 0.5 * height_, false, {}, "MyriadBold");
    name_->setHAlign(engine::HAlign::Left);
    name_->setColor(CATEGORY_TF_COLORS[1]);
    name_->setPosition(pictureRight + kMargin * width_, 0.25 * height_);
    addChild(name_);

    catRankStars_ = std::make_shared<RankIndicator>(3, false);
    addChild(catRankStars_);
    // Created before it is measured, since the scale and the right-aligned position below come
    // from its height and width.
    catRankStars_->create();
    if (catRankStars_->height() > 0)
        catRankStars_->setScale(kStarsHeight * height_ / catRankStars_->height());
    catRankStars_->setPosition(width_ * (1 - kMargin) - catRankStars_->width(),
                               (height_ - catRankStars_->height()) / 2);
    catRankStars_->setTouchable(false);

    const double buttonWidth = kButtonWidth * width_, buttonHeight = kButtonHeight * height_;
    {
        // The price between the lock and the coin.
        auto scope = userInterfaceFactory->labelRectScope({0.3, 0.2, 0.42, 0.6});
        // The block ends right after this call, so the label rectangle's scope object is gone
        // before the later texts are made.
        unlockButton_ = userInterfaceFactory->getDefaultButton("", buttonWidth, buttonHeight, false, {},
                                                               "categoryLockedButton", "BaseButtonDisabled");
    }
    auto lock = assetsController->getImage("categoryLock");
    // The lock and the coin are placed in the button's own coordinates. In a button of 120 by 70
    // the lock is 49 high and starts at 9.6, and the coin is 38.5 high and ends at 110.4.
    lock->setScale(lock->height() > 0 ? 0.7 * buttonHeight / lock->height() : 1);
    lock->setPosition(0.08 * buttonWidth, (buttonHeight - lock->height()) / 2);
    lock->setTouchable(false);
    unlockButton_->addChild(lock);
    auto coin = assetsController->getImage("coin");
    coin->setScale(coin->height() > 0 ? 0.55 * buttonHeight / coin->height() : 1);
    coin->setPosition(0.92 * buttonWidth - coin->width(), (buttonHeight - coin->height()) / 2);
    coin->setTouchable(false);
    unlockButton_->addChild(coin);
    // Shares the right end of the row with the stars; commitData() shows one or the other, never
    // both.
    unlockButton_->setPosition(width_ * (1 - kMargin) - buttonWidth, (height_ - buttonHeight) / 2);
    addChild(unlockButton_);

    rank_ = userInterfaceFactory->getTF("", 0, 0.2 * width_, 0.45 * height_, false, {}, "MyriadBold");
    rank_->setHAlign(engine::HAlign::Right);
    rank_->setColor(0xFFFFFF);
    // Placed from the scaled stars, so this must follow their layout. The box ends one margin
    // before them and the text is aligned to that end.
    rank_->setPosition(catRankStars_->x() - kMargin * width_ - rank_->boxWidth(),
                       (height_ - rank_->boxHeight()) / 2);
    addChild(rank_);

    keep(on<engine::TouchEvent>(engine::DisplayEvent::TOUCH, [this](engine::TouchEvent& e) {
        // Resetting while disabled drops a touch already begun, so it cannot end as a tap once the
        // row is enabled again.
        if (!isEnabled()) return tap_.reset();
        if (tap_.onTouch(e, *this)) onTap();
    }));
    keep(
        unlockButton_->addEventListener(engine::KitEvent::TRIGGERED, [this](engine::Event&) { onUnlock(); }));
}

void QuestionCategoryListItemRenderer::setIsSelected(bool selected) {
    auto category = record();
    // Only selecting is refused for a locked category; unselecting goes through, so a row can lose
    // its selection whatever record it now shows.
    if (selected && category && category->locked) return;
    BaseListItemRenderer::setIsSelected(selected);
}

void QuestionCategoryListItemRenderer::commitData() {
    // A reused row may still show the picture of its last record, so all are hidden before one is
    // chosen.
    for (auto& [id, image] : pictures_) image->setVisible(false);
    auto category = record();
    // Compares the record's address, not its id. Committing the same object again keeps
    // unlockSent_, so a button already pressed stays dead, while a new object for the same
    // category can be pressed again.
    if (category.get() != shown_) {
        shown_ = category.get();
        unlockSent_ = false;
    }
    if (!category) {
        name_->setText("");
        // layoutChildren() returns early without a record, so the backgrounds have to be hidden
        // here.
        for (const auto& part : std::initializer_list<std::shared_ptr<engine::DisplayObject>>{
                 background_, selectedBackground_, catRankStars_, unlockButton_, rank_})
            part->setVisible(false);
        return;
    }
    const std::string id = std::to_string(category->id);
    name_->setText(localeController->getString("LOC_Category" + id));

    const bool unlocked = !category->locked;
    catRankStars_->setVisible(unlocked);
    rank_->setVisible(unlocked);
    unlockButton_->setVisible(!unlocked);
    // A category missing from the model's categoryNames has no picture; the row then shows its
    // other parts alone.
    if (auto image = picture("Category" + id)) {
        image->setVisible(true);
        image->setAlpha(unlocked ? 1 : LOCKED_ALPHA);
    }
    if (unlocked) {
        catRankStars_->setActiveStars(category->stars);
        rank_->setText(localeController->getString("LOC_CatRank") + std::to_string(category->rank));
    } else {
        auto price = gameModel_ ? gameModel_->getCategoryPrice(category->id) : std::nullopt;
        unlockButton_->setLabelText(JsonRead::numberText(price.value_or(0)));
        const bool buyable = category->canBuy && !unlockSent_;
        // Opacity follows canBuy alone, while touch also needs unlockSent_ to be false. After a
        // press the button therefore stays opaque but takes no second press.
        unlockButton_->setAlpha(category->canBuy ? 1 : LOCKED_ALPHA);
        unlockButton_->setTouchable(buyable);
    }
}

void QuestionCategoryListItemRenderer::layoutChildren() {
    auto category = record();
    if (!category) return;
    const bool unlocked = !category->locked;
    // Selection and earlier choice both count. If category 7 was tapped and then unselected, its
    // id is still in the set: the chosen background stays but the name goes back to white.
    const bool chosen = unlocked && (isSelected() || chosen_->count(category->id));
    background_->setVisible(unlocked && !chosen);
    selectedBackground_->setVisible(chosen);
    name_->setColor(isSelected() ? SELECTED_COLOR : CATEGORY_TF_COLORS[unlocked ? 1 : 0]);
}

void QuestionCategoryListItemRenderer::onTap() {
    auto category = record();
    if (!category || category->locked) return;
    // Holds the row until the method ends, since listeners run inside the calls below and may drop
    // the list's reference to it.
    auto keepAlive = shared_from_this();
    if (isSelected()) {
        BaseListItemRenderer::setIsSelected(false);
        return;
    }
    // The id goes in before the event is sent, so listeners that redraw rows already see it as
    // chosen. Nothing here takes it out again.
    chosen_->insert(category->id);
    if (sound_) sound_->playSound("clickSnd");
    MainGameEvent event(MainGameEvent::CATEGORY_SELECTED, false, category->id);
    dispatcher->dispatchEvent(event);
    // Calls the base directly, as the locked check was made above.
    BaseListItemRenderer::setIsSelected(true);
}

void QuestionCategoryListItemRenderer::onUnlock() {
    auto category = record();
    if (!category || !category->locked || !category->canBuy || unlockSent_) return;
    // Set before the event goes out, so a press arriving while listeners run is turned away by the
    // check above.
    unlockSent_ = true;
    unlockButton_->setTouchable(false);
    auto keepAlive = shared_from_this();
    MainGameEvent event(MainGameEvent::UNLOCK_CATEGORY_REQ, false, category->id);
    dispatcher->dispatchEvent(event);
}

void QuestionCategoryListItemRenderer::destroy() {
    if (isDestroyed()) return;
    // Both are null until initialize() has run, so a row destroyed earlier skips them.
    if (catRankStars_) catRankStars_->destroy();
    if (unlockButton_) unlockButton_->destroy();
    pictures_.clear();
    BaseListItemRenderer::destroy();
}

} // namespace game
