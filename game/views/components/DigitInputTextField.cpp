/*
 * Draws a plate with a prompt and a framed row of digits, and keeps the shown string in text_
 * apart from the text field that displays it. setText therefore works before create, which starts
 * the field with the stored string, and after destroy, when only the string changes. Sizes inside
 * the plate are fractions of its width w and height h.
 */
#include "game/views/components/DigitInputTextField.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/TextField.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/views/components/BaseButton.hpp"

namespace game {

DigitInputTextField::DigitInputTextField(engine::Rectangle rect) : rect_(rect) {}

void DigitInputTextField::create() {
    if (!uiFactory || !layout || !locale || !assetsController) {
        engine::reportError("DigitInputTextField", "create before the services were injected; nothing drawn");
        return;
    }
    // The percentages become pixels once here; the children are then placed relative to this
    // component's own corner.
    const double w = layout->relWidth(rect_.width), h = layout->relHeight(rect_.height);
    setPosition(layout->relX(rect_.x), layout->relY(rect_.y));

    auto plate = uiFactory->getScale9Image("MultipleChoiceBg");
    plate->setWidth(w);
    plate->setHeight(h);
    plate->setTouchable(false);
    addChild(plate);
    auto stripes = uiFactory->getPattern(*plate, "buttonStripes", "accordionContentBg");
    stripes->setTouchable(false);
    addChild(stripes);

    // The prompt in the top third, the frame with the digits below it.
    prompt_ = uiFactory->getTF(locale->getString("youranswer"), 0.22 * h, 0.9 * w, 0.3 * h, false, {},
                               "MyriadBoldCond");
    prompt_->setColor(0xFFFFFF);
    // With h = 100 the prompt takes y 4 to 34 and the frame 36 to 92, so changing one fraction can
    // make them overlap.
    prompt_->setPosition(0.05 * w, 0.04 * h);
    addChild(prompt_);

    auto skin = uiFactory->getScale9Image("AnswerInputTextBg");
    const double fw = 0.9 * w, fh = 0.56 * h;
    skin->setWidth(fw);
    skin->setHeight(fh);
    frame_ = uiFactory->getBaseButton(skin);
    auto disabled = uiFactory->getScale9Image("BaseButtonSepia");
    // Same size as the normal skin, so that disabling the frame does not change its extent.
    disabled->setWidth(fw);
    disabled->setHeight(fh);
    frame_->setDisabledSkin(disabled);
    frame_->clickAnimationEnabled = false;
    frame_->setPosition(0.05 * w, 0.36 * h);
    addChild(frame_);
    frame_->setPattern(assetsController->getImage("digitalInputBgPattern")->texture(),
                       uiFactory->getScale9Texture("AnswerInputTextBg"));

    digits_ = uiFactory->getTF(text_, 0.62 * fh, 0.9 * fw, fh, false, {}, "MyriadBoldCond");
    digits_->setColor(0xFFFFFF);
    digits_->setWordWrap(false);
    // The digits are a sibling of the frame, not its child, so they need the frame's offset added
    // and must be added after it to be drawn on top. With w = 100 the frame starts at x 5 and is
    // 90 wide; the digits start at 9.5 and are 81 wide.
    digits_->setPosition(frame_->x() + 0.05 * fw, frame_->y());
    addChild(digits_);
}

const std::string& DigitInputTextField::text() const {
    return text_;
}

void DigitInputTextField::setText(const std::string& text) {
    text_ = text;
    if (digits_) digits_->setText(text_);
}

void DigitInputTextField::destroy() {
    if (isDestroyed()) return;
    if (frame_) frame_->destroy();
    frame_.reset();
    prompt_.reset();
    digits_.reset();
    BaseComponent::destroy();
}

} // namespace game
