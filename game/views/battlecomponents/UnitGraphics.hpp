#pragma once
#include "engine/display/Point.hpp"
#include "game/views/components/BaseComponent.hpp"

#include <array>
#include <memory>
#include <string>

namespace engine {
class Image;
class MovieClip;
class Sprite;
class Touch;
} // namespace engine

namespace game {

class UnitModel;

// One battle unit on the battlefield: its alive and killed pictures, the glow (also the touch
// area), the selection pad and ring, the target star with the attack arrow, the defence shield
// with its rings, the destruction animation and the tutorial arrow. King, Soldier and Tower
// supply the pictures and origins and replace a few operations.
//
// Use: add the view to the units container, create(), then scale and place it (mirrored for the
// opponent); once the whole army stands, createAnimations(), which needs the final stage position.
// The view reads its UnitModel and writes only its alive flag (at the end of kill, on restore).
// destroy() stops every animation and call of the view and takes its arrow out of the container.
class UnitGraphics : public BaseComponent {
public:
    static constexpr double PICTURE_FADE = 0.5; // alive and killed pictures
    static constexpr double GLOW_PULSE = 0.5;   // each way
    static constexpr double GLOW_OFF = 0.2;
    static constexpr double MARK_HEIGHT = 15;    // shield, rings and arrow, percent of the visible height
    static constexpr double SELECT_RISE = 2;     // percent of the visible height
    static constexpr double SHIELD_DROP = 12;    // percent of the visible height
    static constexpr double ARROW_SIDE = 10;     // percent of the visible width
    static constexpr double ARROW_BELOW = 6;     // percent of the visible height
    static constexpr double TUTORIAL_ABOVE = 14; // percent of the visible height
    static constexpr int SHIELD_CIRCLES = 3;

    explicit UnitGraphics(std::shared_ptr<UnitModel> unitModel);

    // Adds the alive and the killed picture, both transparent; a living unit's alive picture fades
    // in over 0.5 s, a dead unit shows its killed picture at once.
    virtual void create();
    // Nothing in the base; the kinds draw their marks, clips and shield here.
    virtual void createAnimations() {}

    // Highlights of the choice modes; nothing in the base.
    virtual void setSelectable(bool on) { (void)on; }
    virtual void showAsRestorable(bool on) { (void)on; }
    virtual void showAsDestructible(bool on) { (void)on; }
    // Marked when on and the unit can defend and is alive, else unmarked.
    void showAsTargetable(bool on);
    virtual void showTargetableAnimation() {}
    virtual void hideTargetableAnimation() {}
    // Shown selected (true) or not; nothing in the base.
    virtual void selected(bool on) { (void)on; }

    // The target star and ring and the attack arrow.
    void target();
    // The destruction animation, then the killed picture; the model's unit is marked dead when the
    // animation ends (until then it still counts as alive).
    virtual void kill();
    // Back to life: pictures fade over 0.5 s, "restoreBoosterSound", the model alive at once.
    void restore();
    // The alive picture fades in and the killed one out (0.5 s); the model is left alone.
    void show() override;
    // The killed picture at once, the alive one fades out (0.5 s); the model is left alone.
    void hide() override;
    // Shield, rings and arrow, about 2 s.
    virtual void playDefenseAnimation();
    // The tutorial arrow slides onto the unit.
    virtual void playTutorialArrowAnim();

    virtual bool isRestorable() const { return false; }
    virtual bool isDestructible() const;
    bool isOwnedBy(int slot) const;
    bool isEligibleAttacker() const;
    bool isEligibleDefender() const;
    // The touch lies on the unit: the view takes touches and the touch's stage position lies in
    // the rectangle of the glow picture, shown or not.
    virtual bool isTouchedBy(const engine::Touch& touch) const;
    // The view's origin (the unit's feet, a tower's top left) on the stage.
    engine::Point globalOrigin() const;

    void destroy() override;

    const std::shared_ptr<UnitModel>& unitModel() const { return unitModel_; }
    const std::shared_ptr<engine::Image>& unitImage() const { return unitImage_; }
    const std::shared_ptr<engine::Image>& imageActive() const { return imageActive_; }
    const std::shared_ptr<engine::Image>& imageKilled() const { return imageKilled_; }
    const std::shared_ptr<engine::MovieClip>& destroyAnimation() const { return destroyAnimation_; }
    const std::shared_ptr<engine::Image>& targetStar() const { return targetStar_; }
    const std::shared_ptr<engine::Image>& targetCircle() const { return targetCircle_; }
    const std::shared_ptr<engine::Image>& selectPad() const { return selectPad_; }
    const std::shared_ptr<engine::Image>& selectCircle() const { return selectCircle_; }
    const std::shared_ptr<engine::Image>& shieldImg() const { return shieldImg_; }
    const std::shared_ptr<engine::Image>& arrowImg() const { return arrowImg_; }
    engine::Point defShieldOrigin() const { return defShieldOrigin_; }
    engine::Point arrowOrigin() const { return arrowOrigin_; }
    engine::Point arrowStartPt() const { return arrowStartPt_; }
    // The unit is between kill() and the end of its destruction animation.
    bool isDying() const { return dying_; }

protected:
    // The three pictures all kinds start from; set before calling the base create.
    std::shared_ptr<engine::Image> unitImage_;
    std::shared_ptr<engine::Image> imageActive_;
    std::shared_ptr<engine::Image> imageKilled_;
    std::shared_ptr<engine::MovieClip> destroyAnimation_;
    engine::Point defShieldOrigin_;

    // The glow on top of the view, invisible (king and soldier, after the base create).
    void addActiveImage(std::shared_ptr<engine::Image> image);
    // The untouchable target group at the bottom of the view, with the star and the target ring.
    void drawTargetStar();
    // "selectPad_" + kind, centred on the origin at the bottom of the view, invisible.
    void drawSelectPad();
    // The selection ring, a second "targetCircle" in the target group.
    void drawSelectCircle();
    // Shield and rings at defShieldOrigin and the arrow in the parent at the same stage point;
    // needs the view placed.
    void drawDefenseShield();
    // The frames of the prefix as a stopped, invisible, untouchable clip on top of the view.
    void makeDestroyAnimation(const std::string& prefix, double fps);
    void animateTargetStar();
    void animateSelect();
    void animateDeselect();
    void showGlow();
    void hideGlow();
    // Glow while on, able to attack and alive; else glow off (king and soldier).
    void glowWhenSelectable(bool on);
    // A picture of the id centred on its own middle.
    std::shared_ptr<engine::Image> centredImage(const std::string& textureId) const;
    // The view's vertical scale on the stage (mirroring left out).
    double stageScale() const;
    const std::shared_ptr<engine::Sprite>& targetContainer() const { return targetContainer_; }
    void playSound(const std::string& id) const;

private:
    void finishKill();
    void setArrowTexture(const std::string& textureId, engine::Point tip);
    void sizeToVisibleHeight(engine::Image& image, double percent) const;

    std::shared_ptr<UnitModel> unitModel_;
    std::shared_ptr<engine::Sprite> targetContainer_;
    std::shared_ptr<engine::Image> targetStar_;
    std::shared_ptr<engine::Image> targetCircle_;
    std::shared_ptr<engine::Image> selectPad_;
    std::shared_ptr<engine::Image> selectCircle_;
    std::shared_ptr<engine::Image> shieldImg_;
    std::array<std::shared_ptr<engine::Image>, SHIELD_CIRCLES> shieldCircleImgs_;
    double circleScale_ = 1;
    double shieldY_ = 0;
    std::shared_ptr<engine::Image> arrowImg_;
    engine::Point arrowOrigin_;
    engine::Point arrowStartPt_;
    std::string attackArrowTexture_;
    std::string tutorialArrowTexture_ = "tutorialArrow";
    double unitImageY_ = 0;
    double imageActiveY_ = 0;
    bool dying_ = false;
};

} // namespace game
