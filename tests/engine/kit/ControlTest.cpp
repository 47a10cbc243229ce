/*
 * Checks when a Control is initialized and drawn, how its sizes are set and what destroy() stops.
 * Probe writes a line to a shared log whenever one of its hooks runs, so the tests compare the
 * order and number of calls. Invalidating only asks for a draw; the work happens when the scene
 * runs frames, and only for controls on the stage.
 */
#include "engine/kit/Control.hpp"
#include "KitTestSupport.hpp"
#include "engine/kit/ValidationQueue.hpp"

#include <gtest/gtest.h>

using namespace engine;
using kittest::Scene;

namespace {

// Records its draws in a shared log under its name.
class Probe : public Control {
public:
    // The log is kept by reference, so it must outlive any draw or delayed call the probe can
    // still make.
    Probe(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    bool invalidateInDraw = false;
    int tweenSteps = 0;
    // Starts a tween over one second and a call after half a second. Both are given owner(), which
    // ties them to this control so that destroy() can cancel them.
    void startWork() {
        (void)juggler()
            .tween(owner(), 1)
            .to({"v", [this] { return value_; },
                 [this](double v) {
                     value_ = v;
                     ++tweenSteps;
                 }},
                1)
            .start();
        juggler().delayedCall(owner(), 0.5, [this] { log_.push_back(name_ + ":called"); });
    }

protected:
    void initialize() override { log_.push_back(name_ + ":init"); }
    void draw() override {
        log_.push_back(name_ + ":draw");
        setActualSize(10, 10);
        // Asks for another draw from inside the current one, so the control never becomes valid
        // while the flag is set.
        if (invalidateInDraw) invalidate(Invalid::Data);
    }

private:
    std::string name_;
    std::vector<std::string>& log_;
    double value_ = 0;
};

} // namespace

TEST(Control, DrawsOncePerFrameWhateverWasInvalidated) {
    Scene s;
    std::vector<std::string> log;
    auto p = std::make_shared<Probe>("p", log);
    s.stage->addChild(p);
    s.frames();
    EXPECT_EQ(log, (std::vector<std::string>{"p:init", "p:draw"}));
    log.clear();
    // Three requests before the next frame merge into one draw, and the two frames after it add
    // none.
    p->invalidate(Invalid::Data);
    p->invalidate(Invalid::Size);
    p->setSize(50, 20);
    s.frames(3);
    EXPECT_EQ(log, std::vector<std::string>{"p:draw"});
}

TEST(Control, OffTheStageItWaitsAndParentsDrawFirst) {
    Scene s;
    std::vector<std::string> log;
    auto parent = std::make_shared<Probe>("parent", log);
    auto child = std::make_shared<Probe>("child", log);
    parent->addChild(child);
    s.frames();
    EXPECT_TRUE(log.empty());
    s.stage->addChild(parent);
    // Invalidating the child first must not let it draw ahead of its parent.
    child->invalidate();
    s.frames();
    EXPECT_EQ(log, (std::vector<std::string>{"parent:init", "parent:draw", "child:init", "child:draw"}));
}

TEST(Control, SetWidthKeepsTheScaleAndSetsTheExplicitSize) {
    Scene s;
    std::vector<std::string> log;
    auto p = std::make_shared<Probe>("p", log);
    p->setScale(2);
    p->setWidth(50);
    // The width asked for includes the scale: 50 / 2 = 25.
    EXPECT_DOUBLE_EQ(p->explicitWidth(), 25);
    EXPECT_DOUBLE_EQ(p->scaleX(), 2);
    // A negative size is raised to 0 and reported.
    p->setExplicitHeight(-5);
    EXPECT_DOUBLE_EQ(p->explicitHeight(), 0);
    EXPECT_FALSE(s.reports.empty());
}

TEST(Control, EndlessInvalidationIsReportedAndDoesNotHang) {
    Scene s;
    std::vector<std::string> log;
    auto p = std::make_shared<Probe>("p", log);
    p->invalidateInDraw = true;
    s.stage->addChild(p);
    s.frames();
    EXPECT_FALSE(s.reports.empty());
    size_t draws = log.size();
    // Shows that a frame gives up after a limited number of draws, without fixing the exact limit.
    EXPECT_LT(draws, 40u);
    s.frames();
    EXPECT_GT(log.size(), draws) << "it goes on next frame";
    p->invalidateInDraw = false;
    s.frames(2);
}

TEST(Control, DestroyCancelsItsTweensAndCallsAndIsIdempotent) {
    Scene s;
    std::vector<std::string> log;
    auto p = std::make_shared<Probe>("p", log);
    s.stage->addChild(p);
    p->addChild(std::make_shared<Probe>("child", log));
    p->startWork();
    // Long enough for the tween to take steps but too short for the half-second call, which must
    // then never appear in the log.
    s.frames(6);
    int steps = p->tweenSteps;
    EXPECT_GT(steps, 0);
    p->destroy();
    p->destroy();
    s.frames(60);
    EXPECT_EQ(p->tweenSteps, steps);
    EXPECT_EQ(std::count(log.begin(), log.end(), "p:called"), 0);
    EXPECT_EQ(p->numChildren(), 0u);
    p->invalidate();
    s.frames();
    // The one draw is from before destroy(); the invalidate() above must add nothing.
    EXPECT_EQ(std::count(log.begin(), log.end(), "p:draw"), 1) << "a destroyed control draws no more";
}
