/*
 * Checks the container that creates the game's objects, injects them and wires views as they enter
 * and leave the display tree. Objects are registered first, then start() injects them and runs
 * their post-construct step. From then on, a view added below the root view is injected and
 * announced to the mediators that asked for its exact class, and its handlers end when it leaves.
 * Handlers registered through the container hear both the shared dispatcher and events bubbling up
 * to the root. The fixture and the small classes here count calls or write logs, so the tests can
 * compare the exact order.
 */
#include "engine/wiring/Container.hpp"
#include "engine/wiring/ViewManager.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct GameModel {
    int hearts = 5;
};

// A view with an injected model, a handler and a count of its wiring.
struct CountingView : Sprite, Injectable {
    GameModel* model = nullptr;
    EventDispatcher* dispatcher = nullptr;
    int injects = 0, postConstructs = 0, pings = 0;
    // Runs again whenever the view is attached again, so the handler is registered anew each time.
    // That is sound only because the container ends the earlier registration when the view leaves.
    void inject(Container& c) override {
        model = &c.get<GameModel>();
        dispatcher = &c.dispatcher();
        ++injects;
        c.handle(this, "PING", &CountingView::onPing);
    }
    void postConstruct() override { ++postConstructs; }
    void onPing(Event&) { ++pings; }
};

struct HomeScreen : CountingView {};
struct PhoneHomeScreen : HomeScreen {};
struct ListRow : CountingView {};
struct Panel : CountingView {};

// A window that builds a child while detached and more children in create().
struct Window : CountingView {
    std::shared_ptr<Panel> prebuilt = std::make_shared<Panel>();
    std::vector<std::shared_ptr<Panel>> built;
    // The panel is added while the window has no parent, so it is already inside when the window
    // reaches the tree.
    Window() { addChild(prebuilt); }
    // Called by the mediator once the window has been announced, so panels made here join a window
    // that is already in the tree.
    void create() {
        built.push_back(std::make_shared<Panel>());
        addChild(built.back());
    }
};

struct Root : Sprite {
    std::shared_ptr<Sprite> screens = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> windows = std::make_shared<Sprite>();
    // Both holders are children of the root, so views that the managers put in them count as
    // inside the container's tree.
    Root() {
        addChild(screens);
        addChild(windows);
    }
};

// Hears of views as a mediator does, and creates windows when they are added.
struct Mediator : Injectable {
    std::vector<std::string> log;
    GameModel* model = nullptr;
    // These subscriptions are made during start(), before a test adds its first view. HomeScreen
    // and its subclass are subscribed separately to show that one does not stand in for the other.
    void inject(Container& c) override {
        model = &c.get<GameModel>();
        c.onViewAdded<HomeScreen>(this, &Mediator::onHome);
        c.onViewAdded<PhoneHomeScreen>(this, &Mediator::onPhoneHome);
        c.onViewAdded<ListRow>(this, &Mediator::onRow);
        c.onViewAdded<Window>(this, &Mediator::onWindow);
        c.onViewAdded<Panel>(this, &Mediator::onPanel);
        c.onViewRemoved<PhoneHomeScreen>(this, &Mediator::onPhoneHomeGone);
        c.onViewRemoved<Panel>(this, &Mediator::onPanelGone);
        c.onViewRemoved<Window>(this, &Mediator::onWindowGone);
    }
    void onHome(const std::shared_ptr<HomeScreen>&) { log.push_back("home added"); }
    void onPhoneHome(const std::shared_ptr<PhoneHomeScreen>& v) {
        // Logging the count shows that the view had already been injected when it was announced.
        log.push_back("phone home added, injects " + std::to_string(v->injects));
    }
    void onPhoneHomeGone(const std::shared_ptr<PhoneHomeScreen>&) { log.push_back("phone home removed"); }
    void onRow(const std::shared_ptr<ListRow>&) { log.push_back("row added"); }
    void onWindow(const std::shared_ptr<Window>& w) {
        log.push_back("window added");
        // Adding children from inside the callback nests their announcements in this one, so the
        // line for the window has to be logged first.
        w->create();
    }
    void onWindowGone(const std::shared_ptr<Window>&) { log.push_back("window removed"); }
    void onPanel(const std::shared_ptr<Panel>&) { log.push_back("panel added"); }
    void onPanelGone(const std::shared_ptr<Panel>&) { log.push_back("panel removed"); }
};

// Carries the screen name along with the event type. It bubbles, so a view deep in the tree can
// send it and the handler on the root still hears it.
class NavigateEvent : public Event {
public:
    explicit NavigateEvent(std::string screen) : Event("NAVIGATE_TO_VIEW", true), screen(std::move(screen)) {}
    std::string screen;
};

// Hears one event type on the root view and the shared dispatcher, as a controller does.
struct Navigation : Injectable {
    std::vector<std::string> heard;
    // The handler takes the derived event class. A plain Event with the same type name does not
    // reach it and is reported as an error.
    void inject(Container& c) override { c.handle(this, "NAVIGATE_TO_VIEW", &Navigation::navigateToView); }
    void navigateToView(NavigateEvent& e) { heard.push_back(e.screen); }
};

// The member order matters: the container comes first because the make() calls use it, and the
// root comes before the two managers built on its holders.
struct Wired : ::testing::Test {
    Container c;
    std::shared_ptr<GameModel> model = c.make<GameModel>();
    std::shared_ptr<Mediator> mediator = c.make<Mediator>();
    std::shared_ptr<Navigation> navigation = c.make<Navigation>();
    std::shared_ptr<Root> root = std::make_shared<Root>();
    std::shared_ptr<ViewManager> subView = std::make_shared<ViewManager>(root->screens);
    std::shared_ptr<ViewManager> mainView = std::make_shared<ViewManager>(root->windows);

    // Registration has to be finished before start(), since the container refuses newcomers
    // afterwards.
    void SetUp() override {
        c.add("subView", subView);
        c.add("mainView", mainView);
        c.addRootView(root);
        // The predicate decides only about announcing. Views it turns down, here the list rows,
        // are still injected.
        c.setAnnounced([](const DisplayObject& v) { return dynamic_cast<const ListRow*>(&v) == nullptr; });
        c.start();
    }
};

} // namespace

TEST_F(Wired, EveryInjectionOfAClassFindsTheOneInstance) {
    auto a = std::make_shared<HomeScreen>();
    auto b = std::make_shared<Panel>();
    subView->addView(a);
    mainView->addView(b);
    EXPECT_EQ(a->model, model.get());
    EXPECT_EQ(b->model, model.get());
    EXPECT_EQ(mediator->model, model.get());
    EXPECT_EQ(a->dispatcher, &c.dispatcher());
    // Two view managers are registered, so the class alone would not tell them apart and the id
    // selects one.
    EXPECT_EQ(&c.get<ViewManager>("mainView"), mainView.get());
}

TEST_F(Wired, ViewsAreAnnouncedByTheirExactClass) {
    auto phone = std::make_shared<PhoneHomeScreen>();
    // A ViewClass pairs a type with a function that supplies the view. This one hands out an
    // instance that already exists.
    subView->setScreen(ViewClass(typeid(PhoneHomeScreen), [phone] { return phone; }));
    EXPECT_EQ(mediator->log, std::vector<std::string>{"phone home added, injects 1"}); // not "home added"
    auto home = std::make_shared<HomeScreen>();
    mainView->addView(home);
    EXPECT_EQ(mediator->log.back(), "home added");
}

TEST_F(Wired, ListRowsAreInjectedButNotAnnounced) {
    auto row = std::make_shared<ListRow>();
    mainView->addView(row);
    EXPECT_EQ(row->injects, 1);
    EXPECT_EQ(row->dispatcher, &c.dispatcher());
    // The mediator does subscribe to ListRow, so the empty log is the work of the predicate and
    // not of a missing listener.
    EXPECT_TRUE(mediator->log.empty());
}

TEST_F(Wired, AWindowBuiltDetachedIsProcessedOnceAndItsLaterChildrenAsAdded) {
    auto window = std::make_shared<Window>();
    mainView->addView(window);
    EXPECT_EQ(window->injects, 1);
    EXPECT_EQ(window->postConstructs, 1);
    EXPECT_EQ(window->prebuilt->injects, 0); // held before the attach: not processed
    ASSERT_EQ(window->built.size(), 1u);
    EXPECT_EQ(window->built[0]->injects, 1); // added during create(), after the attach
    EXPECT_EQ(mediator->log, (std::vector<std::string>{"window added", "panel added"}));
}

TEST_F(Wired, LeavingTheTreeEndsHandlersAndReachesTheViewsInside) {
    auto window = std::make_shared<Window>();
    mainView->addView(window);
    c.dispatcher().dispatchEventWith("PING");
    window->built[0]->dispatchEventWith("PING", true); // a view event bubbling to the root
    // One ping came from the dispatcher and one bubbled up from the panel to the root, where the
    // window's handler also listens.
    EXPECT_EQ(window->pings, 2);

    mediator->log.clear();
    // Only the window is removed and the panel stays its child, yet the panel is told too, because
    // it has left the tree along with its parent.
    mainView->removeView(window.get());
    EXPECT_EQ(mediator->log,
              (std::vector<std::string>{"window removed", "panel removed"})); // the outer one first
    c.dispatcher().dispatchEventWith("PING");
    EXPECT_EQ(window->pings, 2);
    EXPECT_EQ(window->built[0]->pings, 2); // the two pings before it left, none after

    // Attached again: processed again.
    mainView->addView(window);
    EXPECT_EQ(window->injects, 2);
    EXPECT_EQ(window->postConstructs, 2);
    c.dispatcher().dispatchEventWith("PING");
    // One more ping and not two: the registration from the first attach did not survive next to
    // the new one.
    EXPECT_EQ(window->pings, 3);
}

TEST_F(Wired, HandlersHearTheDispatcherAndViewEventsThatBubble) {
    auto screen = std::make_shared<HomeScreen>();
    subView->addView(screen);
    NavigateEvent fromDispatcher("HomeScreen"), fromView("ProfileScreen");
    c.dispatcher().dispatchEvent(fromDispatcher);
    screen->dispatchEvent(fromView);
    screen->dispatchEventWith("NAVIGATE_TO_VIEW", false); // does not bubble: the root never hears it
    std::vector<std::string> reports;
    // The temporary handler refers to the local vector, so the former one is put back as soon as
    // the dispatch is over.
    auto previous =
        setErrorHandler([&](std::string_view, std::string_view m) { reports.push_back(std::string(m)); });
    c.dispatcher().dispatchEventWith("NAVIGATE_TO_VIEW"); // not a NavigateEvent: reported
    setErrorHandler(std::move(previous));
    EXPECT_EQ(navigation->heard, (std::vector<std::string>{"HomeScreen", "ProfileScreen"}));
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(Wired, ObjectsOutsideTheRootAreNotProcessed) {
    // This sprite is never put below the root, so whatever is added to it stays outside the
    // container's reach.
    auto loose = std::make_shared<Sprite>();
    auto panel = std::make_shared<Panel>();
    loose->addChild(panel);
    EXPECT_EQ(panel->injects, 0);
    EXPECT_TRUE(mediator->log.empty());
}

namespace {

struct Logged : Injectable {
    // Held by reference, so the log must outlive the object. The test declares it before the
    // container for that reason.
    std::vector<std::string>& log;
    std::string name;
    // Logged in the constructor, which shows that make() builds the object at once and does not
    // wait for start().
    Logged(std::vector<std::string>& l, std::string n) : log(l), name(std::move(n)) {
        log.push_back("make " + name);
    }
    void inject(Container&) override { log.push_back("inject " + name); }
    void postConstruct() override { log.push_back("post " + name); }
};
// Two separate classes are needed because the container refuses a second object of the same class
// without an id.
struct First : Logged {
    using Logged::Logged;
};
struct Second : Logged {
    using Logged::Logged;
};
// Asks for a class that its test never registers. The lookup fails during start(), and the error
// has to name that class.
struct NeedsMissing : Injectable {
    void inject(Container& c) override { c.get<GameModel>(); }
};
struct Base {
    // The virtual destructor makes the class polymorphic, without which the real type behind a
    // Base pointer could not be found out.
    virtual ~Base() = default;
};
struct Derived : Base {};

} // namespace

TEST(Container, MakesInOrderInjectsAllThenPostConstructsAll) {
    std::vector<std::string> log;
    Container c;
    c.make<First>(log, "first");
    c.make<Second>(log, "second");
    // Injection finishes for both objects before the first post-construct step, so that step can
    // rely on the others being injected.
    c.start();
    EXPECT_EQ(log, (std::vector<std::string>{"make first", "make second", "inject first", "inject second",
                                             "post first", "post second"}));
}

TEST(Container, WiringMistakesStopTheStart) {
    {
        Container c;
        c.make<NeedsMissing>();
        try {
            c.start();
            FAIL() << "a missing registration started";
        } catch (const ContainerError& e) {
            EXPECT_NE(std::string(e.what()).find("GameModel"), std::string::npos) << e.what();
        }
    }
    {
        Container c;
        c.make<Derived>();
        EXPECT_FALSE(c.has<Base>()); // a base class does not match
        EXPECT_THROW(c.get<Base>(), ContainerError);
        // Registration goes by the class of the object and not of the pointer, so this collides
        // with the Derived made above.
        std::shared_ptr<Base> asBase = std::make_shared<Derived>();
        EXPECT_THROW(c.add(asBase), ContainerError); // a Derived again, whatever the pointer says
        c.add("id", std::make_shared<GameModel>());
        // An id does not bypass the type check: the object under this id is a GameModel, so asking
        // for a Derived fails.
        EXPECT_THROW(c.get<Derived>("id"), ContainerError);
        EXPECT_THROW(c.get<GameModel>("other"), ContainerError);
        c.start();
        EXPECT_THROW(c.make<GameModel>(), ContainerError); // nothing is registered later
    }
}

namespace {

// The screen is made by ViewClass without constructor arguments, so it finds the log through this
// pointer, which must be set before the first screen is built.
std::vector<std::string>* screenLog = nullptr;

struct LoggedScreen : Sprite, Injectable {
    LoggedScreen() { screenLog->push_back("construct"); }
    void inject(Container&) override { screenLog->push_back("inject"); }
    void postConstruct() override { screenLog->push_back("post-construct"); }
};

// Serves LoggedScreen as a screen mediator does: destroys it when it goes, creates it when it comes.
struct ScreenMediator : Injectable {
    void inject(Container& c) override {
        c.onViewAdded<LoggedScreen>(this, &ScreenMediator::added);
        c.onViewRemoved<LoggedScreen>(this, &ScreenMediator::removed);
        c.onViewAdded<Window>(this, &ScreenMediator::windowAdded);
    }
    void added(const std::shared_ptr<LoggedScreen>&) { screenLog->push_back("view added"); }
    void removed(const std::shared_ptr<LoggedScreen>& s) {
        screenLog->push_back("view removed");
        // Disposing is left to the mediator when the screen goes, and the test looks for its
        // effect on the old screen.
        s->dispose();
    }
    // A window that closes itself in its own callback.
    void windowAdded(const std::shared_ptr<Window>& w) { w->removeFromParent(); }
};

} // namespace

TEST(Container, ASetScreenRemovesTheOldScreenBeforeTheNewOneIsMade) {
    std::vector<std::string> log;
    screenLog = &log;
    {
        // The inner block destroys the container and the views while the log pointer is still set,
        // so callbacks during teardown would still find it.
        Container c;
        // Window is a CountingView and fetches the model when injected, so the model must be
        // registered even though this test never reads it.
        c.make<GameModel>();
        c.make<ScreenMediator>();
        auto root = std::make_shared<Root>();
        auto subView = std::make_shared<ViewManager>(root->screens);
        c.add("subView", subView);
        c.addRootView(root);
        c.start();
        subView->setScreen(ViewClass::of<LoggedScreen>());
        log.push_back("--");
        // Keeps the old screen alive past its replacement so that its disposed state can still be
        // read.
        auto first = subView->screen();
        // The same class is asked for again, and the screen is still replaced and not reused.
        // Passing a class instead of an instance is what lets the old screen go before the new one
        // is constructed.
        subView->setScreen(ViewClass::of<LoggedScreen>());
        EXPECT_TRUE(first->isDisposed());
        EXPECT_EQ(log, (std::vector<std::string>{"construct", "inject", "post-construct", "view added", "--",
                                                 "view removed", "construct", "inject", "post-construct",
                                                 "view added"}));

        auto window = std::make_shared<Window>();
        // This manager is not registered with the container. Its views are processed all the same,
        // because its holder lies below the root.
        auto mainView = std::make_shared<ViewManager>(root->windows);
        mainView->addView(window);
        // The callback took the window out while addView() was still running, and the manager must
        // not go on listing a view that has already gone.
        EXPECT_EQ(window->parent(), nullptr);
        EXPECT_FALSE(mainView->holds(window.get()));
        c.dispatcher().dispatchEventWith("PING");
        EXPECT_EQ(window->pings, 0); // its handlers ended when it closed
    }
    screenLog = nullptr;
}
