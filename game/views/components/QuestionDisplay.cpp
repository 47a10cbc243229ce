/*
 * Shows a question, takes the local user's answer and plays the reveal, for numeric and
 * multiple-choice questions alike. create builds the parts of both kinds once; showQuestion resets
 * them and shows the ones the question needs. Keys, keypad and buttons lead to onEnterPressed or
 * onOptionPressed, which send one answer through the dispatcher and lock the input.
 * showDigitalAnswer or showMultipleSelectionAnswer then plays the reveal, and hideQuestion fades
 * the display out. The timed steps sit on the shared juggler, and cancelPendingSteps must run
 * before another question or reveal begins.
 */
#include "game/views/components/QuestionDisplay.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayEvent.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/KeyboardEvent.hpp"
#include "engine/display/ParticleSystem.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TextField.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/wiring/Container.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/SoundController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/data/Answer.hpp"
#include "game/data/Question.hpp"
#include "game/events/QuestionEvent.hpp"
#include "game/models/Player.hpp"
#include "game/utils/NumericText.hpp"
#include "game/utils/TextEffects.hpp"
#include "game/views/components/DigitInputTextField.hpp"
#include "game/views/components/MultipleChoiceButton.hpp"
#include "game/views/components/Numpad.hpp"
#include "game/views/components/PlayerPositionBox.hpp"

#include <algorithm>
#include <cmath>

namespace game {

// Where everything goes, in percent of the visible viewport.
struct QuestionDisplayLayout {
    // kPhone and kTablet fill these rectangles by position, so a member added or moved here needs
    // the same change in both tables.
    engine::Rectangle author;
    engine::Rectangle panel;
    engine::Rectangle attacker;
    engine::Rectangle defender;
    engine::Rectangle options;
    engine::Rectangle numericBackground;
    engine::Rectangle field;
    engine::Rectangle rows;
    engine::Rectangle keypad;
    engine::Rectangle rightAnswer;
};

namespace {

using engine::DisplayProps;
using engine::Rectangle;

// Phones: boosters and gold down the left edge, the rating in the top right corner.
const QuestionDisplayLayout kPhone = {
    {32, 11.5, 36, 6.5}, {18, 17, 64, 31}, {3, 17, 13, 30},  {84, 17, 13, 30}, {19, 51, 62, 33},
    {18, 49, 81, 50},    {20, 51, 38, 15}, {20, 67, 33, 30}, {60, 51, 37, 46}, {60, 52, 37, 44},
};
// Tablets: boosters along the bottom, gold in the bottom left corner.
const QuestionDisplayLayout kTablet = {
    {36, 10.5, 28, 5}, {14, 15, 72, 28}, {2, 15, 11, 28},  {87, 15, 11, 28}, {14, 47, 72, 34},
    {12, 45, 76, 38},  {14, 47, 40, 12}, {14, 60, 36, 22}, {58, 47, 28, 35}, {58, 48, 28, 33},
};

constexpr double kOptionGap = 1.5; // percent of the viewport, between the options
constexpr double kKnightFade = 0.5;
constexpr double kWatcherAlpha = 0.75;
constexpr double kAnsweredKeypadAlpha = 0.7;
constexpr double kButtonRevealFade = 0.5;
constexpr double kValueCount = 1;
constexpr double kNumericBurst = 0.6;
constexpr double kOptionBurst = 1;
constexpr const char* kHideTag = "hide";

// Dropping the old alpha tween first keeps two fades from pulling one object in opposite
// directions. hideNow comes through here with zero seconds, so it also ends a running fade.
void fade(engine::DisplayObject& o, double alpha, double seconds) {
    engine::Owner owner(o.weak_from_this());
    engine::Juggler::main().killTweensOf(owner, "alpha");
    engine::Juggler::main().tween(owner, seconds).autoAlpha(DisplayProps::autoAlpha(o), alpha).start();
}

void hideNow(engine::DisplayObject& o) {
    fade(o, 0, 0);
}

// Measured in the coordinates of space: bounds of 40 by 20 at (100, 50) give (120, 60).
engine::Point centreIn(const engine::DisplayObject& o, const engine::DisplayObject& space) {
    Rectangle r = o.getBounds(&space);
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// Guards the indexing by localId: a missing player, a negative slot or one past the last is
// refused.
bool validSlot(const Player* p, int slots) {
    return p && p->localId >= 0 && p->localId < slots;
}

// An option id against an id of the distribution: equal as numbers when both are, else as texts.
bool sameId(const std::string& a, const std::string& b) {
    // Empty ids are kept out of the numeric comparison, so an empty id never equals "0". Ids that
    // parse to the same whole and fraction match even when spelt differently.
    auto na = NumericText::parse(a), nb = NumericText::parse(b);
    if (na && nb && !a.empty() && !b.empty()) return na->whole == nb->whole && na->fraction == nb->fraction;
    return a == b;
}

engine::ParticleConfig burstConfig(const Rectangle& viewport) {
    engine::ParticleConfig c;
    c.emissionRate = 140;
    c.maxParticles = 220;
    c.lifespan = 0.9;
    c.lifespanVariance = 0.3;
    c.speed = 150;
    c.speedVariance = 60;
    // Minus a quarter turn in radians, which is upwards with y growing downwards; gravityY then
    // pulls the particles back down.
    c.angle = -1.5707963267948966;
    c.angleVariance = 0.9;
    c.gravityY = 200;
    // In the emitter's units, drawn at half scale: for a viewport 1000 wide, 400 here is 200 on
    // the display.
    c.sourceVarianceX = 0.4 * viewport.width;
    c.sourceVarianceY = 0.04 * viewport.height;
    c.startSize = 22;
    c.startSizeVariance = 8;
    c.endSize = 6;
    c.startColor = 0xFFE98A;
    c.endColor = 0xFF9A1F;
    c.blendMode = engine::BlendMode::Add;
    return c;
}

} // namespace

// Read when the listener is set up, in create or on joining the stage; a change does not affect a
// listener already in place.
bool QuestionDisplay::keyboardInput = true;

void QuestionDisplay::inject(engine::Container& c) {
    BaseComponent::inject(c);
    textEffects_ = c.has<TextEffects>() ? &c.get<TextEffects>() : nullptr;
}

// The order of addChild is the drawing order, from the numeric background at the bottom to the
// particles on top. If a service is missing nothing is built, and the null members make
// showQuestion, both reveals and hideQuestion return at once.
void QuestionDisplay::create() {
    setAlpha(0);
    setVisible(false);
    setTouchable(false);
    if (!uiFactory || !layout || !assetsController || !locale) {
        engine::reportError("QuestionDisplay", "create before the services were injected; nothing drawn");
        return;
    }
    const QuestionDisplayLayout& rects = layout->isPhone() ? kPhone : kTablet;
    const LayoutController& l = *layout;
    auto place = [&l](engine::DisplayObject& o, const Rectangle& r) {
        o.setPosition(l.relX(r.x), l.relY(r.y));
        o.setWidth(l.relWidth(r.width));
        o.setHeight(l.relHeight(r.height));
    };

    // The numeric background behind the field, the keypad and the rows.
    auto paper = uiFactory->getScale9Image("profileBg");
    place(*paper, rects.numericBackground);
    paper->setTouchable(false);
    paper->setVisible(false);
    numericBg_ = paper;
    addChild(numericBg_);

    questionPanel_ = uiFactory->getScale9Image("questionBg");
    place(*questionPanel_, rects.panel);
    questionPanel_->setTouchable(false);
    addChild(questionPanel_);
    const double pw = questionPanel_->width(), ph = questionPanel_->height();
    // Inside the scroll's rolls; long texts wrap, then shrink until they fit.
    const double rolls =
        UserInterfaceFactory::getScale9Rect("questionBg").x * UserInterfaceFactory::SCALE9_TEXTURE_SCALE;
    // Width and position leave the same margin on both sides: a panel 600 wide with rolls of 40
    // gives a field 496 wide, from 52 to 548.
    questionTF_ =
        uiFactory->getTF("", 0.2 * ph, pw - 2 * rolls - 0.04 * pw, 0.76 * ph, false, {}, "MyriadBold");
    questionTF_->setWordWrap(true);
    questionTF_->setPosition(questionPanel_->x() + rolls + 0.02 * pw, questionPanel_->y() + 0.12 * ph);
    addChild(questionTF_);

    authorLine_ = std::make_shared<engine::Sprite>();
    authorLine_->setTouchable(false);
    auto plate = uiFactory->getScale9Image("questAuthorBg");
    plate->setWidth(l.relWidth(rects.author.width));
    plate->setHeight(l.relHeight(rects.author.height));
    authorLine_->addChild(plate);
    authorTF_ = uiFactory->getTF("", 0.6 * plate->height(), 0.9 * plate->width(), 0.9 * plate->height(),
                                 false, {}, "MyriadBoldCond");
    authorTF_->setWordWrap(false);
    authorTF_->setPosition(0.05 * plate->width(), 0.05 * plate->height());
    authorLine_->addChild(authorTF_);
    authorLine_->setPosition(l.relX(rects.author.x), l.relY(rects.author.y));
    hideNow(*authorLine_);
    addChild(authorLine_);

    auto knight = [this, &l](int slot, const Rectangle& r, bool mirrored) {
        auto icon = assetsController->getImage("avatarKnight_" + std::to_string(slot));
        l.putInRect(*icon, Rectangle(r));
        if (mirrored) {
            // Flipping about x moves the picture to the left of it. An icon at 30 and 100 wide
            // would cover -70 to 30; moved to 130 it covers 30 to 130 again.
            icon->setScaleX(-icon->scaleX());
            icon->setX(icon->x() + icon->width()); // a mirrored picture extends to the left of x
        }
        icon->setTouchable(false);
        hideNow(*icon);
        addChild(icon);
        return icon;
    };
    for (int slot = 0; slot < SLOTS; ++slot) attackerIcons_[slot] = knight(slot, rects.attacker, true);
    for (int slot = 0; slot < SLOTS; ++slot) defenderIcons_[slot] = knight(slot, rects.defender, false);
    // The castle takes the defender's place in a capital attack. The flag is a separate picture,
    // so it alone is tinted in the defender's colour.
    castle_ = assetsController->getImage("castle_3_tower");
    castleFlag_ = assetsController->getImage("castle_flag");
    for (auto* icon : {&castle_, &castleFlag_}) {
        l.putInRect(**icon, Rectangle(rects.defender));
        (*icon)->setTouchable(false);
        hideNow(**icon);
        addChild(*icon);
    }

    options_ = std::make_shared<engine::Sprite>();
    options_->setTouchable(false);
    hideNow(*options_);
    addChild(options_);
    // Two columns and two rows with one gap between: on a phone each button is (62 - 1.5) / 2 =
    // 30.25 percent wide and (33 - 1.5) / 2 = 15.75 percent high.
    const double bw = l.relWidth((rects.options.width - kOptionGap) / 2);
    const double bh = l.relHeight((rects.options.height - kOptionGap) / 2);
    for (int i = 0; i < OPTIONS; ++i) {
        auto skin = uiFactory->getScale9Image("MultipleChoiceBg");
        skin->setWidth(bw);
        skin->setHeight(bh);
        auto button = std::make_shared<MultipleChoiceButton>(skin);
        // The remainder gives the column, the integer quotient the row. Button 3 on a phone stands
        // at 19 + 30.25 + 1.5 = 50.75 and 51 + 15.75 + 1.5 = 68.25 percent.
        button->setPosition(l.relX(rects.options.x) + (i % 2) * (bw + l.relWidth(kOptionGap)),
                            l.relY(rects.options.y) + (i / 2) * (bh + l.relHeight(kOptionGap)));
        options_->addChild(button);
        button->create();
        subscriptions_.push_back(
            button->addEventListener(engine::KitEvent::TRIGGERED, [this, i](engine::Event&) {
                onOptionPressed(static_cast<std::size_t>(i));
            }));
        buttons_[i] = std::move(button);
    }

    fieldContainer_ = std::make_shared<engine::Sprite>();
    fieldContainer_->setTouchable(false);
    fieldContainer_->setVisible(false);
    addChild(fieldContainer_);
    field_ = std::make_shared<DigitInputTextField>(rects.field);
    fieldContainer_->addChild(field_);
    field_->create();
    hideNow(*field_);

    numpad_ = std::make_shared<Numpad>();
    numpad_->setTouchable(false);
    addChild(numpad_);
    numpad_->create();
    // After create, when the keypad has its contents and thus a size to fit into the rectangle.
    l.putInRect(*numpad_, Rectangle(rects.keypad));
    hideNow(*numpad_);
    subscriptions_.push_back(numpad_->addEventListener(Numpad::DIGIT_PRESSED, [this](engine::Event& e) {
        if (const int* digit = e.dataAs<int>()) onDigit(*digit);
    }));
    subscriptions_.push_back(
        numpad_->addEventListener(Numpad::BACKSPACE_PRESSED, [this](engine::Event&) { onBackspace(); }));
    subscriptions_.push_back(
        numpad_->addEventListener(Numpad::ENTER_PRESSED, [this](engine::Event&) { onEnterPressed(); }));

    const double rowWidth = l.relWidth(rects.rows.width), rowHeight = l.relHeight(rects.rows.height) / SLOTS;
    for (int slot = 0; slot < SLOTS; ++slot) {
        auto row = std::make_shared<PlayerPositionBox>(rowWidth, rowHeight);
        row->setPosition(l.relX(rects.rows.x), l.relY(rects.rows.y) + slot * rowHeight);
        // Attached first, created second: PlayerPositionBox::create draws nothing as long as its
        // services are missing. On a phone the three rows start at 67, 77 and 87 percent of the
        // viewport's height.
        addChild(row);
        row->create();
        rows_[slot] = std::move(row);
    }

    // The right value between two flourishes, the lower one mirrored.
    rightBlock_ = std::make_shared<engine::Sprite>();
    rightBlock_->setTouchable(false);
    const double rw = l.relWidth(rects.rightAnswer.width), rh = l.relHeight(rects.rightAnswer.height);
    // The parts stack by shares of rh: flourish 0.02 to 0.20, caption 0.22 to 0.42, value 0.42 to
    // 0.78, flourish 0.80 to 0.98.
    auto flourish = [this, rw, rh, &l](double top, bool mirrored) {
        auto f = assetsController->getImage("answerFluorish");
        l.putInRect(*f, Rectangle(0.1 * rw, top * rh, 0.8 * rw, 0.18 * rh), std::nullopt, false);
        if (mirrored) {
            f->setScaleY(-f->scaleY());
            f->setY(f->y() + f->height());
        }
        rightBlock_->addChild(f);
    };
    flourish(0.02, false);
    auto caption = uiFactory->getTF(locale->getString("rightanswer"), 0.14 * rh, rw, 0.2 * rh, false, {},
                                    "MyriadBoldCond");
    caption->setY(0.22 * rh);
    rightBlock_->addChild(caption);
    rightValueTF_ = uiFactory->getTF("", 0.3 * rh, rw, 0.36 * rh, false, {}, "MyriadBold");
    rightValueTF_->setColor(RIGHT_VALUE_COLOR);
    rightValueTF_->setWordWrap(false);
    rightValueTF_->setY(0.42 * rh);
    rightBlock_->addChild(rightValueTF_);
    flourish(0.8, true);
    rightBlock_->setPosition(l.relX(rects.rightAnswer.x), l.relY(rects.rightAnswer.y));
    hideNow(*rightBlock_);
    addChild(rightBlock_);

    // Drawn at half scale: the emitter works in its own (doubled) units.
    if (auto texture = assetsController->assetManager
                           ? assetsController->assetManager->getTexture("particleTexture")
                           : nullptr) {
        particles_ = std::make_shared<engine::ParticleSystem>(texture, burstConfig(l.visVP));
        particles_->setScale(0.5);
        particles_->setTouchable(false);
        // The juggler advances the particles from here on, so destroy has to detach them.
        particles_->attachTo(engine::Juggler::main());
        addChild(particles_);
    } else {
        // particles_ stays null, which every later use checks.
        engine::reportError("QuestionDisplay", "no \"particleTexture\"; the reveal goes without particles");
    }

    subscriptions_.push_back(
        addEventListener(engine::DisplayEvent::ADDED_TO_STAGE, [this](engine::Event&) { listenToKeys(); }));
    subscriptions_.push_back(addEventListener(engine::DisplayEvent::REMOVED_FROM_STAGE,
                                              [this](engine::Event&) { keys_.reset(); }));
    // create may run when the display is already on the stage, and then no ADDED_TO_STAGE follows
    // to start the listener.
    listenToKeys();
}

void QuestionDisplay::listenToKeys() {
    // Releases the old listener first, so that rejoining the stage cannot make one key count
    // twice.
    keys_.reset();
    engine::Stage* s = stage();
    if (!keyboardInput || !s || isDestroyed()) return;
    keys_ = s->on<engine::KeyboardEvent>(engine::KeyboardEvent::KEY_DOWN,
                                         [this](engine::KeyboardEvent& e) { onKey(e.keyCode()); });
}

// Digit keys are their character codes, so 55, '7', gives 7. The click sounds for each accepted
// key, even when onDigit then refuses the digit because the field is full.
void QuestionDisplay::onKey(int keyCode) {
    if (!inputEnabled_ || !isNumeric()) return;
    const bool digit = keyCode >= '0' && keyCode <= '9';
    if (!digit && keyCode != 8 && keyCode != 13) return;
    if (soundController) soundController->playSound("numButClickSnd");
    if (digit)
        onDigit(keyCode - '0');
    else if (keyCode == 8)
        onBackspace();
    else
        onEnterPressed();
}

// False also when there is no question, so a false alone does not mean multiple choice.
bool QuestionDisplay::isNumeric() const {
    return currentQuestion_ && currentQuestion_->kind == Question::DIGITAL_INPUT;
}

bool QuestionDisplay::localUserIsActive() const {
    return currentQuestion_ && currentQuestion_->localUserIsActive;
}

// Returns a reference, so the empty text needs static storage for the time without a field.
const std::string& QuestionDisplay::typedText() const {
    static const std::string none;
    return field_ ? field_->text() : none;
}

// Row i takes players[i], while answers find their row by localId, so the list must be in slot
// order. Extra players are ignored and null ones skipped.
void QuestionDisplay::addPositionBoxAvatars(const std::vector<std::shared_ptr<Player>>& players) {
    const std::size_t n = std::min<std::size_t>(SLOTS, players.size());
    for (std::size_t i = 0; i < n; ++i)
        if (rows_[i] && players[i]) rows_[i]->drawAvatar(players[i]);
}

// The steps capture this without owning it. cancelPendingSteps clears REVEAL_TAG and kHideTag by
// name, so a step under any other tag would survive it, even in destroy.
void QuestionDisplay::later(double seconds, std::function<void()> step, const char* tag) {
    engine::Juggler::main().delayedCall(engine::Owner(weak_from_this()), seconds, std::move(step), tag);
}

// Without it a step of the last round could act on the new one: the right block hidden FADE_TIME
// after hideQuestion, for instance, might vanish from a reveal that has already begun.
void QuestionDisplay::cancelPendingSteps() {
    auto& juggler = engine::Juggler::main();
    engine::Owner self(weak_from_this());
    juggler.cancelDelayedCalls(self, REVEAL_TAG);
    juggler.cancelDelayedCalls(self, kHideTag);
    for (const auto& row : rows_)
        if (row) row->cancelReveal();
    if (textEffects_ && rightValueTF_) textEffects_->stop(*rightValueTF_);
    if (particles_) particles_->stop(true);
}

void QuestionDisplay::showQuestion(std::shared_ptr<Question> question, std::shared_ptr<Player> attacker,
                                   std::shared_ptr<Player> defender, bool capitalAttack) {
    if (!questionTF_ || isDestroyed()) return;
    if (!question) {
        engine::reportError("QuestionDisplay", "showQuestion without a question; nothing shown");
        return;
    }
    cancelPendingSteps();

    hideNow(*numpad_);
    hideNow(*field_);
    hideNow(*authorLine_);
    for (auto& icon : attackerIcons_) hideNow(*icon);
    for (auto& icon : defenderIcons_) hideNow(*icon);
    hideNow(*castle_);
    hideNow(*castleFlag_);

    // The sides appear only when both players are given; a slot out of range just leaves its icon
    // hidden.
    if (attacker && defender) {
        if (validSlot(attacker.get(), SLOTS)) fade(*attackerIcons_[attacker->localId], 1, kKnightFade);
        if (capitalAttack) {
            castleFlag_->setTint(defender->color);
            fade(*castle_, 1, kKnightFade);
            fade(*castleFlag_, 1, kKnightFade);
        } else if (validSlot(defender.get(), SLOTS)) {
            fade(*defenderIcons_[defender->localId], 1, kKnightFade);
        }
    }

    if (!question->author.empty()) {
        authorTF_->setText(locale->getString("LOC_QuestionBy") + " " + question->author);
        fade(*authorLine_, 1, 0);
    }

    setTouchable(true);
    questionAnswered_ = false;
    options_->setTouchable(false);
    fieldContainer_->setTouchable(false);
    // Set before localUserIsActive, isNumeric and enableInput are called, as they all read it. The
    // author line above had to use question before the move.
    currentQuestion_ = std::move(question);
    field_->setText("");

    fade(*this, 1, FADE_TIME);
    hideNow(*options_);
    hideNow(*rightBlock_);

    if (localUserIsActive())
        enableInput();
    else
        disableInput();

    questionTF_->setText(currentQuestion_->text);

    // Only the user who answers sees keypad and field; a watcher keeps both at alpha 0.
    const double shown = localUserIsActive() ? 1 : 0;
    if (isNumeric()) {
        fieldContainer_->setVisible(true);
        numericBg_->setVisible(true);
        fade(*numpad_, shown, FADE_TIME);
        fade(*field_, shown, FADE_TIME);
    } else {
        fieldContainer_->setVisible(false);
        numericBg_->setVisible(false);
        options_->setVisible(true);
        const auto& choices = currentQuestion_->multipleSelectAnswers;
        // A wrong count is reported but still shown: with three choices the fourth button is
        // hidden and holds no answer, with five the last is dropped.
        if (choices.size() != OPTIONS)
            engine::reportError("QuestionDisplay", "a multiple-choice question with " +
                                                       std::to_string(choices.size()) +
                                                       " options; four expected");
        for (std::size_t i = 0; i < OPTIONS; ++i) {
            MultipleChoiceButton& button = *buttons_[i];
            button.stopAnimations();
            // A 50/50 of the last question that was never revealed leaves no option hidden.
            button.setAlpha(1);
            button.setVisible(i < choices.size());
            // Undoes removeAnswers, which makes the removed buttons untouchable.
            button.setTouchable(true);
            button.active(localUserIsActive());
            button.setAnswer(i < choices.size() ? choices[i] : nullptr);
        }
        fade(*options_, localUserIsActive() ? 1 : kWatcherAlpha, FADE_TIME);
    }
}

// Sets both the flag and the touchability, because keys do not pass through the touch system and
// only obey inputEnabled_.
void QuestionDisplay::enableInput() {
    inputEnabled_ = true;
    if (isNumeric()) {
        fieldContainer_->setTouchable(true);
        numpad_->setTouchable(true);
    } else {
        options_->setTouchable(true);
    }
}

// Checks each part for null, since onTimeOver calls it without first testing that the parts exist.
void QuestionDisplay::disableInput() {
    inputEnabled_ = false;
    if (numpad_) numpad_->setTouchable(false);
    if (fieldContainer_) fieldContainer_->setTouchable(false);
    if (options_) options_->setTouchable(false);
}

void QuestionDisplay::onDigit(int digit) {
    if (!inputEnabled_ || !isNumeric() || digit < 0 || digit > 9) return;
    const std::string& text = field_->text();
    // Digits go on the end as typed until MAX_DIGITS is reached: "12" and 7 give "127". Further
    // digits are dropped.
    if (text.size() >= MAX_DIGITS) return;
    field_->setText(text + static_cast<char>('0' + digit));
}

void QuestionDisplay::onBackspace() {
    if (!inputEnabled_ || !isNumeric()) return;
    std::string text = field_->text();
    if (text.empty()) return;
    text.pop_back();
    field_->setText(text);
}

void QuestionDisplay::onEnterPressed(bool allowEmptyAnswer) {
    if (!field_ || questionAnswered_ || !inputEnabled_ || !isNumeric()) return;
    if (field_->text().empty() && !allowEmptyAnswer) return;
    // A handler of SEND_ANSWER may let go of the display; this reference holds it until the method
    // returns.
    auto keepAlive = shared_from_this();
    // Set before the dispatch, so an Enter pressed again, or from within a handler, sends no
    // second answer.
    questionAnswered_ = true;
    disableInput();
    fade(*numpad_, kAnsweredKeypadAlpha, FADE_TIME);
    auto answer = std::make_shared<Answer>();
    answer->text = field_->text();
    if (dispatcher) {
        QuestionEvent event(QuestionEvent::SEND_ANSWER, nullptr, std::move(answer));
        dispatcher->dispatchEvent(event);
    }
}

void QuestionDisplay::onTimeOver(bool allowEmptyAnswer) {
    // Comes before disableInput, because onEnterPressed sends nothing once the input is off. An
    // answer already given is not sent again.
    if (isNumeric() && localUserIsActive()) onEnterPressed(allowEmptyAnswer);
    disableInput();
}

// Sends the button's own Answer object, not a copy; a button without an answer is ignored.
void QuestionDisplay::onOptionPressed(std::size_t index) {
    if (questionAnswered_ || !inputEnabled_ || isNumeric() || index >= OPTIONS) return;
    std::shared_ptr<Answer> option = buttons_[index]->answer();
    if (!option) return;
    auto keepAlive = shared_from_this();
    questionAnswered_ = true;
    disableInput();
    if (dispatcher) {
        QuestionEvent event(QuestionEvent::SEND_ANSWER, nullptr, std::move(option));
        dispatcher->dispatchEvent(event);
    }
}

void QuestionDisplay::showAnswerBeforeTimeOver(const std::shared_ptr<Answer>& answer) {
    if (!answer || isDestroyed()) return;
    if (!validSlot(answer->givenByPlayer.get(), SLOTS)) {
        engine::reportError("QuestionDisplay", "a live answer without a player slot 0 to 2; not shown");
        return;
    }
    // The difference is not known yet, so 0 is passed, and no markers are asked for.
    rows_[answer->givenByPlayer->localId]->showAnswerData(*answer, 0, true, localUserIsActive(), false);
}

void QuestionDisplay::showDigitalAnswer(const std::vector<std::shared_ptr<Answer>>& answers,
                                        const std::string& rightAnswer, bool showTargets,
                                        bool showBattleWinner) {
    if (!rightBlock_ || isDestroyed()) return;
    // Must precede the loop: it also cancels the rows' reveals, and later it would drop the steps
    // the rows have just scheduled.
    cancelPendingSteps();
    disableInput();

    rightValueTF_->setText("");
    fade(*rightBlock_, 1, FADE_TIME);
    numpad_->hide();
    for (const auto& a : answers) {
        if (!a) continue;
        if (!validSlot(a->givenByPlayer.get(), SLOTS)) {
            engine::reportError("QuestionDisplay", "an answer without a player slot 0 to 2; not shown");
            continue;
        }
        // Each row plays its own schedule from the answer's rank; an entry that is null or has no
        // valid slot is skipped without stopping the others.
        rows_[a->givenByPlayer->localId]->showAnswerData(*a, NumericText::difference(a->text, rightAnswer),
                                                         false, localUserIsActive(), showTargets,
                                                         showBattleWinner);
    }
    // Parsed now and captured by value, as the rightAnswer reference may be gone when the step
    // runs.
    const std::int64_t right = NumericText::whole(rightAnswer);
    later(RIGHT_VALUE_DELAY, [this, right] {
        if (soundController) soundController->playSound("showRightAnswer");
        if (textEffects_) textEffects_->animateNumericValue(rightValueTF_, right, kValueCount);
        engine::Point centre = centreIn(*rightBlock_, *this);
        burstAt(centre.x, centre.y);
        if (particles_) particles_->start(kNumericBurst);
    });
}

void QuestionDisplay::burstAt(double x, double y) {
    if (!particles_) return;
    particles_->stop(true);
    // In the emitter's own units, twice the display's.
    particles_->setEmitterPosition(x / particles_->scaleX(), y / particles_->scaleY());
}

void QuestionDisplay::showMultipleSelectionAnswer(const std::vector<std::shared_ptr<Answer>>& answers,
                                                  const std::string& rightAnswer) {
    if (!options_ || isDestroyed()) return;
    cancelPendingSteps();
    disableInput();

    fade(*options_, kWatcherAlpha, FADE_TIME);
    for (const auto& button : buttons_) {
        const std::shared_ptr<Answer>& option = button->answer();
        button->stopAnimations();
        // The emitter is placed now, but its burst starts with the pulse. An empty rightAnswer
        // marks no option.
        if (option && !rightAnswer.empty() && option->id == rightAnswer) {
            engine::Point centre = centreIn(*button, *this);
            burstAt(centre.x, centre.y);
            // Weak, so a pending pulse does not keep the button alive.
            std::weak_ptr<MultipleChoiceButton> weak = button;
            later(PULSE_DELAY, [this, weak] {
                if (particles_) particles_->start(kOptionBurst);
                if (auto b = weak.lock()) b->pulseRightAnswer();
                if (soundController) soundController->playSound("showRightAnswer");
            });
        }
        // Brings back options that removeAnswers had faded out, so the reveal includes them.
        fade(*button, 1, kButtonRevealFade);
        button->hidePercentage();
        button->showGivenAnswers(answers);
    }
}

void QuestionDisplay::removeAnswers(const std::vector<std::int64_t>& fiftyFiftyAnswerIds) {
    std::vector<std::string> ids;
    ids.reserve(fiftyFiftyAnswerIds.size());
    for (std::int64_t id : fiftyFiftyAnswerIds) ids.push_back(std::to_string(id));
    removeAnswers(ids);
}

// The ids name the options that stay. With options 11 to 14 and ids 12 and 14, buttons 11 and 13
// go; an empty list removes all of them.
void QuestionDisplay::removeAnswers(const std::vector<std::string>& fiftyFiftyAnswerIds) {
    for (const auto& button : buttons_) {
        if (!button) continue;
        const std::shared_ptr<Answer>& option = button->answer();
        const bool kept =
            option && std::any_of(fiftyFiftyAnswerIds.begin(), fiftyFiftyAnswerIds.end(),
                                  [&option](const std::string& id) { return sameId(id, option->id); });
        if (kept) continue;
        // Not pressable from the moment it starts to go.
        button->setTouchable(false);
        fade(*button, 0, FADE_TIME);
    }
}

void QuestionDisplay::showPercentage(const std::string& optionId, double percent) {
    for (const auto& button : buttons_)
        if (button && button->answer() && sameId(optionId, button->answer()->id))
            button->showPercentage(percent);
}

void QuestionDisplay::hideQuestion() {
    if (!rightBlock_ || isDestroyed()) return;
    // The first test is needed because isNumeric is false without a question.
    if (currentQuestion_ && !isNumeric())
        for (const auto& button : buttons_) button->hideAnswers();
    for (const auto& row : rows_) row->hide();
    disableInput();
    setTouchable(false);
    field_->setText("");
    fade(*this, 0, FADE_TIME);
    // The right block waits until the display has faded, so it goes with the rest instead of
    // vanishing at once.
    later(
        FADE_TIME, [this] { hideNow(*rightBlock_); }, kHideTag);
}

// Steps and subscriptions go first, so nothing calls into parts that are being taken down. The
// cancelling needs rows_, rightValueTF_ and particles_, which are released only later.
void QuestionDisplay::destroy() {
    if (isDestroyed()) return;
    cancelPendingSteps();
    keys_.reset();
    subscriptions_.clear();
    for (auto& button : buttons_)
        if (button) button->destroy();
    for (auto& row : rows_)
        if (row) row->destroy();
    if (numpad_) numpad_->destroy();
    if (field_) field_->destroy();
    if (particles_) particles_->detach();
    currentQuestion_.reset();
    buttons_ = {};
    rows_ = {};
    numpad_.reset();
    field_.reset();
    particles_.reset();
    numericBg_.reset();
    questionPanel_.reset();
    questionTF_.reset();
    authorLine_.reset();
    authorTF_.reset();
    attackerIcons_ = {};
    defenderIcons_ = {};
    castle_.reset();
    castleFlag_.reset();
    options_.reset();
    fieldContainer_.reset();
    rightBlock_.reset();
    rightValueTF_.reset();
    BaseComponent::destroy();
}

} // namespace game
