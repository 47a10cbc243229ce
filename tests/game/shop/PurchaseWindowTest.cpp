#include "game/views/windows/PurchaseWindow.hpp"

#include "engine/system/Browser.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/GameModel.hpp"
#include "game/utils/UrlUtil.hpp"
#include "game/views/components/BaseButton.hpp"
#include "tests/support/UiScene.hpp"

#include <gtest/gtest.h>

using game::MainGameEvent;
using game::PurchasePackageVO;
using game::PurchaseWindow;

namespace {

// Members are destroyed in reverse order, so the subscriptions go before the scene whose
// dispatcher they came from. The destructor body runs before that and unhooks the browser from
// UrlUtil while the browser still exists.
class PurchaseWindowTest : public ::testing::Test {
protected:
    PurchaseWindowTest() {
        for (const char* type : {MainGameEvent::BUY_GOLD_REQ, MainGameEvent::REMOVE_PURCHASE_WIN})
            listeners.push_back(scene.dispatcher().addEventListener(type, [this](engine::Event& e) {
                sent.push_back(e.type());
                // dataAs gives null when the event carries no package, so a close request adds to
                // sent but not to bought.
                if (auto* p = e.dataAs<std::shared_ptr<PurchasePackageVO>>()) bought.push_back(*p);
            }));
        packages = PurchasePackageVO::goldPackages();
        for (auto& p : packages) p->localizedPrice = "$" + p->priceText();
        // The window must still build a button for this package; the first test counts six.
        packages[3]->localizedPrice = ""; // the store gave no price
        game::UrlUtil::useBrowser(&browser);
        scene.gameModel().webSiteUrl = "http://web.test";
    }
    ~PurchaseWindowTest() override { game::UrlUtil::useBrowser(nullptr); }

    std::shared_ptr<PurchaseWindow> open() {
        auto window = std::make_shared<PurchaseWindow>(packages);
        scene.mainView->addView(window);
        window->create();
        // Runs the fade-in to its end, so tests start with an alpha of 1.
        scene.advance(PurchaseWindow::FADE_IN_TIME);
        return window;
    }
    void tapOn(const engine::DisplayObject& object) {
        // Bounds are taken in stage coordinates because the tap is given in them; the centre keeps
        // the tap clear of neighbouring buttons that share an edge.
        engine::Rectangle r = object.getBounds(scene.stage.get());
        scene.tap(r.x + r.width / 2, r.y + r.height / 2);
    }

    test_support::UiScene scene;
    std::vector<std::shared_ptr<PurchasePackageVO>> packages;
    std::vector<std::string> sent;
    std::vector<std::shared_ptr<PurchasePackageVO>> bought;
    std::vector<engine::Subscription> listeners;
    std::vector<std::string> opened;
    // Records the address and reports success, so no real browser is started.
    engine::Browser browser{{}, [this](const std::string& url) {
                                opened.push_back(url);
                                return true;
                            }};
};

TEST_F(PurchaseWindowTest, APackagePressBuysItThenAsksToClose) {
    auto window = open();
    ASSERT_EQ(window->packageButtons().size(), 6u);
    EXPECT_DOUBLE_EQ(window->alpha(), 1);
    tapOn(*window->packageButtons()[2]);
    EXPECT_EQ(sent,
              (std::vector<std::string>{MainGameEvent::BUY_GOLD_REQ, MainGameEvent::REMOVE_PURCHASE_WIN}));
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0], packages[2]);
}

TEST_F(PurchaseWindowTest, PackagesFillTwoTouchingColumnsFromTheTop) {
    auto window = open();
    const auto& buttons = window->packageButtons();
    // Button i + 2 lies below button i, and an even i has its right neighbour at i + 1. Six
    // buttons give i from 0 to 3. Writing i + 2 on the left avoids the unsigned wrap that size() -
    // 2 would have on a short list.
    for (size_t i = 0; i + 2 < buttons.size(); ++i) {
        SCOPED_TRACE(i);
        engine::Rectangle a = buttons[i]->getBounds(scene.stage.get());
        engine::Rectangle below = buttons[i + 2]->getBounds(scene.stage.get());
        EXPECT_NEAR(below.y, a.y + a.height, 0.5) << "rows touch";
        EXPECT_NEAR(below.x, a.x, 0.5);
        if (i % 2 == 0) {
            engine::Rectangle right = buttons[i + 1]->getBounds(scene.stage.get());
            EXPECT_NEAR(right.x, a.x + a.width, 0.5) << "columns touch";
            EXPECT_NEAR(right.y, a.y, 0.5);
        }
    }
}

TEST_F(PurchaseWindowTest, ClosingFadesOutIgnoresPressesAndLeavesTheLayer) {
    auto window = open();
    tapOn(*window->closeButton());
    EXPECT_EQ(sent, (std::vector<std::string>{MainGameEvent::REMOVE_PURCHASE_WIN}));
    // The tap on the close button sent just a request; the fade starts here. The second call
    // stands for a repeated request and must do no harm.
    window->close();
    window->close();
    tapOn(*window->packageButtons()[0]);
    tapOn(*window->closeButton());
    EXPECT_EQ(sent.size(), 1u) << "a press during the fade sends nothing";
    scene.advance(PurchaseWindow::FADE_OUT_TIME / 2);
    EXPECT_TRUE(window->parent());
    // The small extra carries the clock past the end of the fade. The local shared pointer keeps
    // the window alive, so its state can still be read after it has left the layer.
    scene.advance(PurchaseWindow::FADE_OUT_TIME / 2 + 0.02);
    EXPECT_FALSE(window->parent());
    EXPECT_TRUE(window->isDestroyed());
    EXPECT_TRUE(scene.mainLayer->children().empty());
}

TEST_F(PurchaseWindowTest, TheFreeGoldTabSlidesItsButtonsInAndTheyOpenTheWebSiteAfterClosing) {
    auto window = open();
    // The inactive group waits one visible screen height down, hidden, and slides between there
    // and 0.
    const double below = scene.layout().visVP.height;
    EXPECT_EQ(window->activeTab(), PurchaseWindow::GET_GOLD);
    EXPECT_FALSE(window->freeGoldGroup()->visible());
    EXPECT_DOUBLE_EQ(window->freeGoldGroup()->y(), below);
    const double raised = window->getGoldTab()->y();
    EXPECT_LT(raised, window->freeGoldTab()->y()) << "the active tab stands raised";

    tapOn(*window->getGoldTab()); // the active tab: nothing moves
    // Long enough for a wrongly started slide to show as a changed y.
    scene.advance(0.1);
    EXPECT_DOUBLE_EQ(window->freeGoldGroup()->y(), below);

    tapOn(*window->freeGoldTab());
    scene.advance(PurchaseWindow::SLIDE_TIME + 0.05);
    EXPECT_EQ(window->activeTab(), PurchaseWindow::FREE_GOLD);
    EXPECT_NEAR(window->freeGoldGroup()->y(), 0, 1e-6);
    EXPECT_DOUBLE_EQ(window->freeGoldGroup()->alpha(), 1);
    EXPECT_NEAR(window->getGoldGroup()->y(), below, 1e-6);
    EXPECT_FALSE(window->getGoldGroup()->visible());
    EXPECT_LT(window->freeGoldTab()->y(), window->getGoldTab()->y());
    EXPECT_TRUE(sent.empty()) << "the tabs send nothing";

    tapOn(*window->translateButton());
    EXPECT_EQ(sent, (std::vector<std::string>{MainGameEvent::REMOVE_PURCHASE_WIN}));
    window->close(); // as the purchase controller does at once
    // Stops 0.05 s before the delay ends, and the next step goes 0.05 s beyond it. The page must
    // therefore open on time even though the window is already closing.
    scene.advance(PurchaseWindow::PAGE_DELAY - 0.05);
    EXPECT_TRUE(opened.empty());
    scene.advance(0.1);
    EXPECT_EQ(opened, (std::vector<std::string>{"http://web.test/translate"}));
    scene.advance(PurchaseWindow::FADE_OUT_TIME);
    EXPECT_FALSE(window->parent());
}

} // namespace
