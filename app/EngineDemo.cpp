/*
 * Fills one root sprite with sample display objects, keeps several of them moving with endless
 * tweens on the main juggler, and answers taps. The constructor makes the atlas first because
 * build() takes its pictures from it, then puts the root on the stage and listens for touches.
 * onTouch() drops a short-lived ring and bounces the root's child that holds the touched object.
 * afterFrame() writes the renderer's draw call count into the text field that build() leaves in
 * status_.
 */
#include "app/EngineDemo.hpp"
#include "app/DemoArt.hpp"
#include "app/DemoBuild.hpp"

#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayEvent.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/MovieClip.hpp"
#include "engine/display/ParticleSystem.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/ShineFilter.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TextField.hpp"
#include "engine/display/TiledImage.hpp"
#include "engine/display/TouchEvent.hpp"
#include "engine/display/WaveFilter.hpp"
#include "engine/render/Renderer.hpp"

#include <numbers>

namespace app {
namespace {

using namespace engine;
constexpr double kPi = std::numbers::pi;
constexpr uint32_t kInk = 0x4A2C17;
// Names in the demo's own atlas (not the game's asset sets).
constexpr const char* kCoinFrames = "coin_";
constexpr const char* kRing = "ring";

std::shared_ptr<TextField> label(double w, double h, const std::string& text, double size,
                                 uint32_t color = kInk, const std::string& font = "Myriad") {
    auto tf = std::make_shared<TextField>(w, h, text, font, size, color);
    // Captions take no touches, so a tap on one can reach the object behind it.
    tf->setTouchable(false);
    return tf;
}

} // namespace

EngineDemo::EngineDemo(Stage& stage, Renderer& renderer)
    : stage_(stage), renderer_(renderer), atlas_(makeDemoAtlas()), root_(std::make_shared<Sprite>()) {
    build();
    stage_.addChild(root_);
    subscriptions_.push_back(stage_.addEventListener(DisplayEvent::TOUCH, [this](Event& e) { onTouch(e); }));
}

EngineDemo::~EngineDemo() {
    // The touch listener captures this, so it is dropped before the tree is taken down.
    subscriptions_.clear();
    root_->removeFromParent(true);
}

void EngineDemo::build() {
    Juggler& juggler = Juggler::main();
    auto tex = [this](const char* name) { return atlas_->getTexture(name); };
    const Rectangle vis = stage_.visVP();

    // Background: a vertical gradient over the visible part of the stage.
    auto bg = std::make_shared<Quad>(vis.width, vis.height, 0xF6E7C1);
    bg->setPosition(vis.x, vis.y);
    // Corners 0 and 1 keep the constructor's colour; darkening just 2 and 3 makes the gradient run
    // downwards.
    bg->setVertexColor(2, 0xDCC08A);
    bg->setVertexColor(3, 0xDCC08A);
    bg->setBlendMode(BlendMode::None);
    // The background has to stay the root's first child: onTouch() compares the target with
    // childAt(0) to leave it still.
    root_->addChild(bg);
    auto title = at(label(480, 26, "Thanecraft display engine", 20, kInk, "MyriadBold"), 0, 4);
    root_->addChild(title);

    // Nine-slice panel with a caption that shrinks to fit.
    auto panel =
        at(std::make_shared<Scale9Image>(Scale9Textures{tex("panel"), {12, 12, 16, 16}}, 0.75), 10, 36);
    // The size set here stretches the middle of the picture. The 12-point corners are drawn at
    // 0.75, so they stay 9 units wide at any panel size.
    panel->setWidth(145);
    panel->setHeight(64);
    root_->addChild(panel);
    auto caption =
        at(label(125, 44, "A nine-slice panel whose caption shrinks until it fits its box", 30), 20, 46);
    caption->setAutoScale(true);
    root_->addChild(caption);

    // Atlas images: plain, tinted, turning, mirrored.
    auto coin = at(std::make_shared<Image>(tex("coin")), 14, 112);
    auto red = at(std::make_shared<Image>(tex("coin")), 44, 112);
    red->setTint(0xFF6666);
    auto turning = at(std::make_shared<Image>(tex("shield")), 90, 126);
    // With a pivot, the position names the point the shield turns around, here (90, 126), and not
    // its top left corner.
    turning->setPivot(12, 14);
    // A full turn ends at the angle it began with, so the restart does not show, and linear easing
    // keeps the speed even across the seam.
    juggler.tween(turning, 4)
        .to(DisplayProps::rotation(*turning), 2 * kPi)
        .ease(ease::linear)
        .repeat(-1)
        .start();
    auto mirrored = at(std::make_shared<Image>(tex("shield")), 140, 112);
    // No pivot is set, so the flip is around x = 140 and the shield reaches to the left from
    // there.
    mirrored->setScaleX(-1);
    for (auto& o : std::initializer_list<std::shared_ptr<DisplayObject>>{coin, red, turning, mirrored})
        root_->addChild(o);

    // A movie clip: the coin turning at 12 frames a second.
    auto spin = at(std::make_shared<MovieClip>(atlas_->getTextures(kCoinFrames), 12), 14, 150);
    spin->attachTo(juggler);
    root_->addChild(spin);
    root_->addChild(at(label(100, 24, "movie clip", 11, kInk), 40, 150));

    // Text: colours, alignment, Cyrillic, wrapping.
    auto left = at(label(145, 18, "Left aligned", 12, 0x2F6DB5), 10, 182);
    left->setHAlign(HAlign::Left);
    auto right = at(label(145, 18, "Right aligned", 12, 0xC8321E), 10, 198);
    right->setHAlign(HAlign::Right);
    auto cyrillic = at(label(145, 22, "Български език", 16, kInk, "MyriadBold"), 10, 216);
    auto wrapped = at(label(145, 50, "Word wrap keeps long sentences inside their box.", 12), 10, 240);
    for (auto& o : {left, right, cyrillic, wrapped}) root_->addChild(o);

    // A waving flag.
    auto flag = at(std::make_shared<Image>(tex("flag")), 175, 40);
    auto wave =
        std::make_shared<WaveFilter>(std::vector<WaveSource>{{0, 0.003, 4, 10, 20}, {0, 0.004, 2, 15, 5}});
    wave->attachTo(juggler);
    flag->setFilter(wave);
    // The pole covers x 172 to 175, and the flag's left edge is at 175, so the two touch.
    root_->addChild(at(std::make_shared<Quad>(3, 96, 0x7A4A26), 172, 36)); // the pole
    root_->addChild(flag);

    // An alpha mask: the portrait shows only inside the disc.
    auto masked = at(std::make_shared<Sprite>(), 200, 128);
    masked->addChild(std::make_shared<Image>(tex("portrait")));
    masked->setMask(std::make_shared<Image>(tex("disc")));
    root_->addChild(masked);
    // The ring starts 3 units above and to the left of the masked sprite and is added after it, so
    // it is drawn on top as a frame.
    root_->addChild(at(std::make_shared<Image>(tex("ring")), 197, 125));

    // Multiply blending: three player stripes over a white option, clipped to it.
    auto option = at(std::make_shared<Sprite>(), 165, 212);
    auto optionBg = std::make_shared<Scale9Image>(Scale9Textures{tex("white"), {10, 10, 20, 20}}, 0.75);
    optionBg->setWidth(150);
    optionBg->setHeight(34);
    option->addChild(optionBg);
    const uint32_t players[3] = {0xFF4C16, 0x9DD711, 0x58A3FF};
    for (int i = 0; i < 3; ++i) {
        // The stripes start at 0, 50 and 100 and so fill the option's 150 units exactly.
        auto stripe = at(std::make_shared<Quad>(50, 34, players[i]), i * 50.0, 0);
        // Multiplying needs something underneath: over the white background a stripe shows its own
        // colour, so optionBg must be added first.
        stripe->setBlendMode(BlendMode::Multiply);
        stripe->setAlpha(0.8);
        option->addChild(stripe);
    }
    // The clip leaves out 2 units on each side (150 - 4 = 146, 34 - 4 = 30), which trims the
    // stripes' square ends.
    option->setClipRect(Rectangle{2, 2, 146, 30});
    option->addChild(label(150, 34, "multiply", 14, 0xFFFFFF, "MyriadBold"));
    root_->addChild(option);
    root_->addChild(at(label(150, 40, "Tap anything: it bounces.", 12), 165, 255));

    // A timer bar: a tweened clip and a tint from green to red, over and over.
    auto barBg =
        at(std::make_shared<Scale9Image>(Scale9Textures{tex("white"), {10, 10, 20, 20}}, 0.4), 330, 40);
    barBg->setWidth(140);
    barBg->setHeight(16);
    barBg->setTint(0x7A4A26);
    root_->addChild(barBg);
    auto bar = at(std::make_shared<Sprite>(), 330, 40);
    auto fill = std::make_shared<Scale9Image>(Scale9Textures{tex("white"), {10, 10, 20, 20}}, 0.4);
    fill->setWidth(140);
    fill->setHeight(16);
    fill->setColor(0x40FF66);
    bar->addChild(fill);
    bar->addChild(std::make_shared<TiledImage>(tex("stripes"), 140, 16, 0.5));
    bar->setClipRect(Rectangle{0, 0, 140, 16});
    root_->addChild(bar);
    // The clip shrinks and not the fill, so the stripes and the bar's rounded end are cut off
    // rather than squeezed. Half way, after 2.5 seconds, 70 of the 140 units still show.
    juggler.tween(bar, 5).to(DisplayProps::clipWidth(*bar), 0).ease(ease::linear).repeat(-1).start();
    // This runs for the same 5 seconds with the same easing as the clip, so that colour and length
    // reach their ends together.
    juggler.tween(fill, 5)
        .toColor(DisplayProps::color(*fill), 0xFF4066)
        .ease(ease::linear)
        .repeat(-1)
        .start();

    // A gold plate with a sweeping shine.
    auto plate = at(std::make_shared<Sprite>(), 330, 66);
    plate->addChild(std::make_shared<Image>(tex("plate")));
    auto logo = label(130, 50, "THANECRAFT", 26, 0x7A4A26, "MyriadBoldCond");
    logo->setX(5);
    logo->setWordWrap(false);
    logo->setAutoScale(true);
    plate->addChild(logo);
    // The ratio is written with decimals because 140 / 50 in whole numbers would give 2 and not
    // 2.8.
    auto shine = std::make_shared<ShineFilter>(0.6, 140.0 / 50.0, 0xFFFFB3);
    shine->setPosition(-1.2);
    plate->setFilter(shine);
    root_->addChild(plate);
    juggler.tween(plate, 2.5)
        .to(DisplayProps::shinePosition(*shine), -4)
        .ease(ease::cubicInOut)
        .delay(0.2)
        .repeat(-1)
        .start();

    // Tiled stripes in a rotated, clipped window.
    auto window = at(std::make_shared<Sprite>(), 400, 150);
    // The pivot is the middle of the 70 x 40 window, so it tilts around its centre and (400, 150)
    // is where that centre lies.
    window->setPivot(35, 20);
    window->setRotation(-0.15);
    window->addChild(std::make_shared<Quad>(70, 40, 0x2F6DB5));
    window->addChild(std::make_shared<TiledImage>(tex("stripes"), 70, 40));
    window->addChild(label(70, 40, "tiled", 14, 0xFFFFFF, "MyriadBold"));
    root_->addChild(window);

    // Sparkles falling from a fountain of gold.
    ParticleConfig sparks;
    sparks.emissionRate = 70;
    sparks.lifespan = 1.4;
    sparks.speed = 90;
    sparks.angleVariance = 0.5;
    sparks.gravityY = 200;
    sparks.sourceVarianceX = 10;
    sparks.startSize = 10;
    sparks.endSize = 3;
    sparks.startColor = 0xFFE070;
    sparks.endColor = 0xFF7020;
    auto fountain = std::make_shared<ParticleSystem>(tex("spark"), sparks);
    fountain->setEmitterPosition(400, 290);
    fountain->attachTo(juggler);
    fountain->start();
    root_->addChild(fountain);
    // Added after the fountain, the coin is drawn over the sparkles near their source.
    auto pile = at(std::make_shared<Image>(tex("coin")), 388, 284);
    root_->addChild(pile);

    // The field stays empty until afterFrame() first runs.
    status_ = at(label(140, 16, "", 10, kInk), 330, 300);
    status_->setHAlign(HAlign::Right);
    root_->addChild(status_);
}

void EngineDemo::onTouch(Event& e) {
    auto& te = static_cast<TouchEvent&>(e);
    // Asking for the stage takes in touches on anything it holds. Only a lifted finger counts;
    // presses and moves return below.
    const Touch* ended = te.getTouch(&stage_, TouchPhase::Ended);
    if (!ended) return;
    Juggler& juggler = Juggler::main();
    // A marker where the finger lifted.
    auto marker = std::make_shared<Image>(atlas_->getTexture(kRing));
    // The pivot lets the ring grow around the finger and not out of its corner.
    marker->setPivot(35, 35);
    marker->setScale(0.3);
    marker->setPosition(ended->globalX, ended->globalY);
    // Without this a second tap on the same spot could hit the fading ring instead of the object
    // under it.
    marker->setTouchable(false);
    root_->addChild(marker);
    juggler.tween(marker, 0.5)
        .to(DisplayProps::scale(*marker), 0.8)
        .autoAlpha(DisplayProps::autoAlpha(*marker), 0)
        .onComplete([weak = std::weak_ptr<Image>(marker)] {
            // The weak pointer keeps this callback from owning the marker, and it does nothing if
            // the marker is already gone.
            if (auto m = weak.lock()) m->removeFromParent(true);
        })
        .start();
    // What was hit bounces (the stage and the background stay put).
    auto target = ended->target.lock();
    // The target is held weakly and may have been destroyed since the touch, so it can be null
    // here.
    if (!target || target.get() == &stage_ || target == root_->childAt(0)) return;
    // Climbs to the ancestor directly under the root, so that a tap on one coloured stripe bounces
    // the whole option and not the stripe alone.
    std::shared_ptr<DisplayObject> top = target;
    while (top->parent() && top->parent() != root_.get()) top = top->parent()->weak_from_this().lock();
    // Grow by a tenth around the middle and back.
    Rectangle b = top->getBounds(root_.get());
    double base = std::abs(top->scaleX());
    // An object 100 units wide grows to 110 and moves 5 to the left, which keeps its middle in
    // place when it scales from its top left corner. yoyo() with one repeat plays the same tween
    // backwards, back to the starting size and place.
    juggler.tween(top, 0.1)
        .to(DisplayProps::scale(*top), base * 1.1)
        .to(DisplayProps::x(*top), top->x() - b.width * 0.05)
        .to(DisplayProps::y(*top), top->y() - b.height * 0.05)
        .yoyo()
        .repeat(1)
        .start();
}

void EngineDemo::afterFrame() {
    int calls = renderer_.lastFrameDrawCalls();
    // The text is set only when the number changes, which saves laying it out again on the other
    // frames. shownCalls_ starts at -1, a count no frame has, so the first call writes.
    if (calls == shownCalls_) return;
    shownCalls_ = calls;
    status_->setText("draw calls last frame: " + std::to_string(calls));
}

} // namespace app
