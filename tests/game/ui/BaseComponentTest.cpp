/*
 * Drives one component through a live scene and checks what each call does at once and what it
 * does only as time passes. The fixture puts the component, with a quad as its child, into the
 * scene's sub layer. Tests then move the clock with the scene and read opacity, visibility and
 * touchability, or press and release at fixed points and count sounds. The last tests follow
 * destruction, both called directly and reached through a parent that is disposed. Since the clock
 * moves just when a test advances it, the order of calls and waits is part of each expectation.
 */
#include "game/views/components/BaseComponent.hpp"

#include "engine/display/Quad.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "tests/support/UiScene.hpp"

#include <gtest/gtest.h>

using game::BaseComponent;

namespace {

struct Look {
    double alpha;
    bool visible;
    bool touchable;
};

// EXPECT rather than ASSERT is used so that one failing property does not hide the other two, and
// the tolerance on alpha absorbs rounding from a fade added up frame by frame.
void expectLook(const engine::DisplayObject& o, Look want, const char* when) {
    EXPECT_NEAR(o.alpha(), want.alpha, 1e-9) << when;
    EXPECT_EQ(o.visible(), want.visible) << when;
    EXPECT_EQ(o.touchable(), want.touchable) << when;
}

class BaseComponentTest : public ::testing::Test {
protected:
    // Both members exist before this body runs, although they are declared below it. The quad then
    // covers x 100 to 200 and y 100 to 150, which is why (150, 120) counts as a touch on the
    // component and (400, 300) as one elsewhere.
    BaseComponentTest() {
        component->addChild(std::make_shared<engine::Quad>(100, 50));
        component->setPosition(100, 100);
        scene.subLayer->addChild(component);
    }
    // Declared before the component, so it is built first and destroyed last.
    test_support::UiScene scene;
    std::shared_ptr<BaseComponent> component = std::make_shared<BaseComponent>(120, 60);
};

TEST_F(BaseComponentTest, FadesChangeTouchabilityAtOnceAndOpacityOverAFifthOfASecond) {
    component->hide();
    expectLook(*component, {1, true, false}, "hide, at the call");
    // Halfway through the 0.2 s fade the component must still be drawn; it may turn invisible only
    // when the opacity has reached 0.
    scene.advance(0.1);
    EXPECT_GT(component->alpha(), 0);
    EXPECT_TRUE(component->visible());
    scene.advance(0.1);
    expectLook(*component, {0, false, false}, "hidden");

    component->show();
    EXPECT_TRUE(component->touchable());
    scene.frames(1);
    EXPECT_TRUE(component->visible()); // from the first frame of the fade
    scene.advance(0.2);
    expectLook(*component, {1, true, true}, "shown");

    // Disabling uses the same fade but stops at half opacity and keeps the component visible, so
    // only the touches are lost.
    component->disable();
    scene.advance(0.2);
    expectLook(*component, {0.5, true, false}, "disabled");
    component->enable();
    scene.advance(0.2);
    expectLook(*component, {1, true, true}, "enabled");
}

TEST_F(BaseComponentTest, TheLastFadeWins) {
    component->hide();
    // The hide has 0.1 s left when show is called. Waiting 0.3 s covers both that rest and the
    // full new fade, so a hide that was still running would leave the component invisible here.
    scene.advance(0.1);
    component->show();
    scene.advance(0.3);
    expectLook(*component, {1, true, true}, "hide then show within the fade");

    // The component is already fully shown, yet this show may start a fade of its own; if that
    // survived the disable, it would pull the opacity back to 1.
    component->show();
    scene.advance(0.05);
    component->disable();
    scene.advance(0.3);
    expectLook(*component, {0.5, true, false}, "show then disable");
}

TEST_F(BaseComponentTest, ClickSoundOnlyForATouchThatBeganOnTheComponent) {
    component->addButtonBehavior();
    EXPECT_TRUE(component->useHandCursor());
    struct Case {
        const char* what;
        double fromX, fromY, toX, toY;
        size_t sounds;
    };
    // The sound belongs to the end of a touch, decided by where it began: leaving the component
    // before the release still clicks, arriving on it does not. A negative toX marks a touch that
    // is not released before the count.
    const Case cases[] = {
        {"a tap on a child", 150, 120, 150, 120, 1},
        {"began on it, ended elsewhere", 150, 120, 400, 300, 1},
        {"began elsewhere, ended on it", 400, 300, 150, 120, 0},
        {"only a press", 150, 120, -1, -1, 0},
    };
    for (const Case& c : cases) {
        scene.sounds.effects.clear();
        scene.press(c.fromX, c.fromY);
        if (c.toX >= 0) {
            scene.move(c.toX, c.toY);
            scene.release(c.toX, c.toY);
        }
        EXPECT_EQ(scene.sounds.count("clickSnd"), c.sounds) << c.what;
        // The press-only case is released after its count, so that no touch stays down when the
        // loop ends.
        if (c.toX < 0) scene.release(c.fromX, c.fromY);
    }
}

TEST_F(BaseComponentTest, HandedOverServicesAreTheFourOfTheOwner) {
    // The helper is built on its own and receives its services from the component alone, so the
    // null checks below show that dispatcher and sound are not passed on.
    auto helper = std::make_shared<BaseComponent>();
    component->inject(*helper);
    EXPECT_EQ(helper->layout, &scene.layout());
    EXPECT_EQ(helper->assetsController, &scene.assets());
    EXPECT_EQ(helper->uiFactory, &scene.uiFactory());
    EXPECT_EQ(helper->locale, &scene.locale());
    EXPECT_EQ(helper->dispatcher, nullptr);
    EXPECT_EQ(helper->soundController, nullptr);

    // Without the sound service a touch plays nothing and does no harm.
    helper->addButtonBehavior();
    // At (300, 10) this quad covers x 300 to 320 and y 10 to 30, so the tap at (305, 15) does hit
    // the helper.
    helper->addChild(std::make_shared<engine::Quad>(20, 20));
    helper->setPosition(300, 10);
    scene.stage->addChild(helper); // on the stage, not under the root
    scene.tap(305, 15);
    EXPECT_EQ(scene.sounds.count("clickSnd"), 0u);
}

TEST_F(BaseComponentTest, PreferredSizeMakesTheLayoutBox) {
    EXPECT_DOUBLE_EQ(component->preferredWidth, 120);
    EXPECT_DOUBLE_EQ(component->preferredHeight, 60);
    EXPECT_EQ(component->prefRect, engine::Rectangle(0, 0, 120, 60));
    BaseComponent plain;
    EXPECT_EQ(plain.prefRect, engine::Rectangle(0, 0, 0, 0));
}

TEST(BaseComponentShadeTest, BackgroundShadeCoversTheVisibleViewport) {
    // The viewport starts at x 26.7, so a shade laid from 0 or with the stage's width would miss
    // these bounds.
    test_support::UiScene scene({}, {26.7, 0, 426.6, 320});
    auto component = std::make_shared<BaseComponent>();
    scene.subLayer->addChild(component);
    component->addChild(std::make_shared<engine::Quad>(10, 10));
    component->addBackgroundShade();
    // Index 1 shows that the shade goes above the children already there, here the quad at 0.
    auto shade = std::dynamic_pointer_cast<engine::Quad>(component->childAt(1));
    ASSERT_TRUE(shade);
    EXPECT_EQ(shade->getBounds(component.get()), engine::Rectangle(26.7, 0, 426.6, 320));
    EXPECT_EQ(shade->color(), 0u);
    EXPECT_DOUBLE_EQ(shade->alpha(), 0.5);
}

TEST_F(BaseComponentTest, DestroyEmptiesTheComponentOnceAndLeavesItInItsParent) {
    int heard = 0;
    auto sub = component->addEventListener("ping", [&](engine::Event&) { ++heard; });
    // Held here so that it can still be asked about its disposal after the component has let it
    // go.
    auto child = component->childAt(0);
    // Starts a fade for destroy to cancel. If it ran on, the opacity would be 0 after the 0.3 s
    // below instead of still 1.
    component->hide();
    component->destroy();
    EXPECT_EQ(component->numChildren(), 0u);
    EXPECT_TRUE(child->isDisposed());
    EXPECT_EQ(component->parent(), scene.subLayer.get());
    component->dispatchEventWith("ping");
    EXPECT_EQ(heard, 0);
    scene.advance(0.3); // the fade was cancelled
    EXPECT_DOUBLE_EQ(component->alpha(), 1);
    component->destroy();
    EXPECT_TRUE(component->isDestroyed());
}

// Counts how often the destruction really runs. The guard has to come before the count, and the
// call to the base after it is what makes isDestroyed true for the next call.
class CountingComponent : public BaseComponent {
public:
    int destroyed = 0;
    void destroy() override {
        if (isDestroyed()) return;
        ++destroyed;
        BaseComponent::destroy();
    }
};

TEST_F(BaseComponentTest, AComponentDisposedThroughItsParentRunsItsDestroyOnce) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*letGo)(engine::Sprite& parent);
    };
    const Case cases[] = {
        {"the parent is disposed", [](engine::Sprite& parent) { parent.dispose(); }},
        {"the parent disposes its children", [](engine::Sprite& parent) { parent.removeChildren(true); }},
        {"taken out and disposed", [](engine::Sprite& parent) { parent.childAt(0)->removeFromParent(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto parent = std::make_shared<engine::Sprite>();
        auto child = std::make_shared<CountingComponent>();
        parent->addChild(child);
        scene.subLayer->addChild(parent);
        c.letGo(*parent);
        EXPECT_EQ(child->destroyed, 1);
        EXPECT_TRUE(child->isDestroyed());
        EXPECT_TRUE(child->isDisposed());
        // Both ways in are tried again on a component that is already gone; the count must stay at
        // 1.
        child->dispose();
        child->destroy();
        EXPECT_EQ(child->destroyed, 1);
        parent->removeFromParent(true);
    }
}

} // namespace
