// The battle screen's mediator: each event of the battle flow to its calls on the screen, the
// question display, the booster panel and the battle controller; the replay of the opponent's
// turn; the delayed steps; and nothing left running once the screen goes.
#include "game/mediators/BattleScreenMediator.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/TextField.hpp"
#include "engine/wiring/Container.hpp"
#include "game/constants/C_Booster.hpp"
#include "game/controllers/BattleController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/data/Answer.hpp"
#include "game/data/BoosterInfo.hpp"
#include "game/data/ConquestMessages.hpp"
#include "game/data/Question.hpp"
#include "game/data/QuestionSummary.hpp"
#include "game/data/UnitRef.hpp"
#include "game/events/BattleSelectionEvent.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/QuestionEvent.hpp"
#include "game/events/TutorialEvent.hpp"
#include "game/mediators/MoneyPanelMediator.hpp"
#include "game/mediators/TimerPanelMediator.hpp"
#include "game/models/BattleModel.hpp"
#include "game/models/ShortGameInfo.hpp"
#include "game/models/UserModel.hpp"
#include "game/views/battlecomponents/UnitGraphics.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/BoosterButton.hpp"
#include "game/views/components/BoosterPanel.hpp"
#include "game/views/components/MultipleChoiceButton.hpp"
#include "game/views/components/QuestionDisplay.hpp"
#include "game/views/components/TimerPanel.hpp"
#include "game/views/windows/BattleEndWindow.hpp"
#include "tests/game/battlescreen/BattleScene.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace battlescreen_test {
namespace {

using game::BattleModel;
using game::BoosterButton;
using game::C_Booster;
using game::MainGameEvent;
using json = nlohmann::json;

// A battle screen that lists the calls made on it from outside (not those it makes on itself)
// and then does them.
class RecordingScreen : public game::BattleScreen {
public:
    // Outside calls in the order they began, written as the name and its arguments with spaces
    // between, such as "killUnit 1 2". Tests compare these strings exactly, so a changed format
    // breaks their expectations.
    std::vector<std::string> calls;

    void drawAvatars(const std::vector<std::shared_ptr<game::Player>>& players, bool showIntro) override {
        // The entry is made before the base method runs, and the guard lives until the method
        // ends. Calls the base makes on other overridden methods meanwhile are carried out but not
        // listed.
        Call c(*this, "drawAvatars " + std::to_string(players.size()) + " " + flag(showIntro));
        BattleScreen::drawAvatars(players, showIntro);
    }
    void showBattleIntro() override {
        Call c(*this, "showBattleIntro");
        BattleScreen::showBattleIntro();
    }
    void showQuestion(const std::shared_ptr<game::Question>& question) override {
        Call c(*this, "showQuestion " + std::to_string(question->id));
        BattleScreen::showQuestion(question);
    }
    void hideQuestion() override {
        Call c(*this, "hideQuestion");
        BattleScreen::hideQuestion();
    }
    void updatePlayerUnits(const std::vector<std::shared_ptr<game::UnitModel>>& units, int slot) override {
        Call c(*this, "updatePlayerUnits " + std::to_string(slot));
        BattleScreen::updatePlayerUnits(units, slot);
    }
    void killUnit(int slot, int unitId) override {
        unitCall("killUnit", slot, unitId, [&] { BattleScreen::killUnit(slot, unitId); });
    }
    void addUnit(int slot, int unitId) override {
        unitCall("addUnit", slot, unitId, [&] { BattleScreen::addUnit(slot, unitId); });
    }
    void restoreUnit(int slot, int unitId) override {
        unitCall("restoreUnit", slot, unitId, [&] { BattleScreen::restoreUnit(slot, unitId); });
    }
    void playDefenseAnim(int slot, int unitId) override {
        unitCall("playDefenseAnim", slot, unitId, [&] { BattleScreen::playDefenseAnim(slot, unitId); });
    }
    void selectUnit(int slot, int unitId) override {
        unitCall("selectUnit", slot, unitId, [&] { BattleScreen::selectUnit(slot, unitId); });
    }
    void deselectUnit(int slot, int unitId) override {
        unitCall("deselectUnit", slot, unitId, [&] { BattleScreen::deselectUnit(slot, unitId); });
    }
    void targetUnit(int slot, int unitId) override {
        unitCall("targetUnit", slot, unitId, [&] { BattleScreen::targetUnit(slot, unitId); });
    }
    void applyRecruitBooster() override {
        Call c(*this, "applyRecruitBooster");
        BattleScreen::applyRecruitBooster();
    }
    // Writes the question's id into the entry, so a summary handed to this screen must have a
    // question. The base method is not called, hence no completion event comes from the screen and
    // the replay waits for one that the test sends.
    void showQuestionSummary(const std::shared_ptr<game::QuestionSummary>& summary) override {
        Call c(*this, "showQuestionSummary " + std::to_string(summary->question->id));
        // The replay itself is the screen's; here each one ends when the test says so.
    }
    // As with the summaries, only the entry is made; the test sends BOOSTER_REPLAY_COMPLETE itself
    // to let the mediator go on.
    void showBoosterReplay(const game::BoosterInfo& booster) override {
        Call c(*this, "showBoosterReplay " + booster.type + " " + std::to_string(booster.unitId));
    }
    void showPhaseMessage(const std::string& message) override {
        Call c(*this, "showPhaseMessage " + message);
        BattleScreen::showPhaseMessage(message);
    }
    void showTutorialMessage(const game::TutorialEvent& event) override {
        Call c(*this, "showTutorialMessage " + std::to_string(event.id) + " " + event.title);
        BattleScreen::showTutorialMessage(event);
    }
    void hideTutorial() override {
        Call c(*this, "hideTutorial");
        BattleScreen::hideTutorial();
    }
    void showRecruitBoosterWindow(int available, int total, std::int64_t gold,
                                  std::int64_t diamonds) override {
        Call c(*this, "showRecruitBoosterWindow " + std::to_string(available) + " " + std::to_string(total) +
                          " " + std::to_string(gold) + " " + std::to_string(diamonds));
        BattleScreen::showRecruitBoosterWindow(available, total, gold, diamonds);
    }
    void hideRecruitBoosterWindow() override {
        Call c(*this, "hideRecruitBoosterWindow");
        BattleScreen::hideRecruitBoosterWindow();
    }
    // The name may contain spaces and is written as it is, so an entry can read "addEndTurnWindow
    // true Vela Opponent false true".
    void addEndTurnWindow(bool next, const std::string& name, bool poke, bool canPoke) override {
        Call c(*this, "addEndTurnWindow " + flag(next) + " " + name + " " + flag(poke) + " " + flag(canPoke));
        BattleScreen::addEndTurnWindow(next, name, poke, canPoke);
    }
    void startAttackTargetSelection() override {
        Call c(*this, "startAttackTargetSelection");
        BattleScreen::startAttackTargetSelection();
    }
    void endAttackTargetSelection() override {
        Call c(*this, "endAttackTargetSelection");
        BattleScreen::endAttackTargetSelection();
    }
    void startRestoreTargetSelection() override {
        Call c(*this, "startRestoreTargetSelection");
        BattleScreen::startRestoreTargetSelection();
    }
    void startDestroyTargetSelection(bool towers) override {
        Call c(*this, "startDestroyTargetSelection " + flag(towers));
        BattleScreen::startDestroyTargetSelection(towers);
    }
    void setUnitsTouchable(bool on) override {
        Call c(*this, "setUnitsTouchable " + flag(on));
        BattleScreen::setUnitsTouchable(on);
    }

private:
    // A guard that marks one running call. The first call finds depth 0, is listed and raises it
    // to 1; a call nested inside it finds 1 and is not listed. The destructor takes the step back
    // on every way out, also when a base method throws, so later calls are listed again.
    struct Call {
        Call(RecordingScreen& s, std::string what) : screen(s) {
            // The depth rises whether or not the call is listed, as the destructor always lowers
            // it; raising it only for listed calls would drive the count below zero.
            if (screen.depth_++ == 0) screen.calls.push_back(std::move(what));
        }
        ~Call() { --screen.depth_; }
        RecordingScreen& screen;
    };
    // std::to_string would write a bool as 1 or 0, which could be mistaken for a slot or unit
    // number in an entry.
    static std::string flag(bool on) { return on ? "true" : "false"; }
    // Shared by the methods that take a slot and a unit. The base call comes in as a function so
    // that it runs while the guard is alive and its nested calls stay unlisted.
    void unitCall(const char* name, int slot, int unitId, const std::function<void()>& base) {
        Call c(*this, std::string(name) + " " + std::to_string(slot) + " " + std::to_string(unitId));
        base();
    }
    // The number of listed methods now running on this screen, 0 between outside calls.
    int depth_ = 0;
};

// The battle controller's operations that the mediator calls, listed.
class RecordingController : public game::BattleController {
public:
    // The overrides below only write an entry and do not call the real controller, so the model
    // stays unchanged and no follow-up events arise from these requests.
    std::vector<std::string> calls;
    void rateQuestion(bool like) override {
        calls.push_back(like ? "rateQuestion true" : "rateQuestion false");
    }
    void requestBoosterUse(const std::string& type) override { calls.push_back("requestBoosterUse " + type); }
    void cancelArmyBoosterUse() override { calls.push_back("cancelArmyBoosterUse"); }
};

// The battle model takes its unit lists as server ids, while the tests speak of local ids 0 to 6.
// The order of the ids is kept.
std::vector<std::int64_t> serverIds(std::initializer_list<int> localIds) {
    std::vector<std::int64_t> ids;
    for (int id : localIds) ids.push_back(BattleModel::localToServerUnitId(id));
    return ids;
}

// The battle scene with the battle model, the screen's three mediators and a recording screen
// and controller; both players and both armies in the model, the local soldiers able to attack.
struct MediatorScene {
    // The scene is built first and its callback registers the models and mediators; only then can
    // the two references be fetched from the container. They are references to the container's
    // objects, so they are valid just as long as the battle scene is.
    MediatorScene()
        : battle(false,
                 [](engine::Container& c) {
                     c.make<game::UserModel>();
                     c.make<BattleModel>();
                     c.make<game::BattleScreenMediator>();
                     c.make<game::TimerPanelMediator>();
                     c.make<game::MoneyPanelMediator>();
                 }),
          model(battle.ui.container->get<BattleModel>()),
          mediator(battle.ui.container->get<game::BattleScreenMediator>()) {
        // Replaces the plain screen the battle scene made for itself, so that its helpers and its
        // destructor work on the recording one.
        battle.screen = screen;
        // The mediator keeps the address of a member, so a MediatorScene must not be copied or
        // moved after this.
        mediator.battleController = &controller;
        model.localPlayer = battle.players[0];
        model.opponent = battle.players[1];
        const auto all = serverIds({0, 1, 2, 3, 4, 5, 6});
        const auto soldiers = serverIds({4, 5, 6});
        // Fills slot 0 with the seven units, and passes the soldiers as a further list. The call
        // for slot 1 has no such list, so attackers are named for the local army only.
        model.updatePlayerUnits(all, 0, &all, &soldiers);
        model.updatePlayerUnits(all, 1, &all);
        // Starts at 1 because unit 0 is the king, which is not among the units that can defend.
        for (int id = 1; id < BattleModel::NUM_UNITS; ++id) model.getUnit(1, id)->canDefend = true;
        // The recruit prices are looked up by the number of knights offered: one costs 30 gold or
        // 1 diamond, two 50 or 2, three 70 or 3. Entry 0 is null, as there is no offer of no
        // knights.
        model.setBattleBoosterPrices(json::parse(R"({
            "questionInterval": {"gold": 20, "diamonds": 0}, "questionAverage": {"gold": 0, "diamonds": 3},
            "question5050": {"gold": 15, "diamonds": 0}, "questionDistribution": {"gold": 15, "diamonds": 0},
            "destroy_tower": {"gold": 40, "diamonds": 0}, "restore_tower": {"gold": 40, "diamonds": 0},
            "recruit": [null, {"gold": 30, "diamonds": 1}, {"gold": 50, "diamonds": 2},
                        {"gold": 70, "diamonds": 3}]})"));
        // Two texts the expectations depend on: the phase "ATTACK_PHASE" must come out as
        // "Attack!", and the overlay of an army booster as "Cancel".
        game::LocaleController::Table texts;
        for (auto [id, text] : {std::pair{"LOC_ATTACK_PHASE", "Attack!"}, {"LOC_Cancel", "Cancel"}})
            texts[id].text = text;
        battle.ui.locale().setTexts("en", texts);
        // These types are not among those the battle scene listens to. They go into this struct's
        // own list, which holds the type names only.
        for (const char* type : {MainGameEvent::NAVIGATION_COMPLETE, MainGameEvent::ALL_SUMMARY_COMPLETE,
                                 game::QuestionEvent::SEND_ANSWER})
            listening.push_back(battle.ui.dispatcher().addEventListener(
                type, [this](engine::Event& e) { heard.push_back(e.type()); }));
    }

    // Attaches the screen as navigation does; the calls of the attachment are forgotten.
    void attach() {
        // The screen joins the stage before the mediator hears of it. The clearing comes last
        // because attaching itself makes calls, such as drawAvatars, that the tests do not want to
        // see.
        battle.ui.subLayer->addChild(screen);
        mediator.viewAdded(screen);
        screen->calls.clear();
    }
    // The mirror of attach(): the screen leaves the stage and then the mediator is told, which
    // also destroys the screen. It cannot be attached again; a test that goes on needs a new one.
    void detach() {
        screen->removeFromParent();
        mediator.viewRemoved(screen);
    }
    // Dispatching runs the listeners before it returns, so a test may check direct calls right
    // after this and needs advance() only for delayed ones. Without a second argument the payload
    // is an empty std::any.
    void send(const std::string& type, std::any data = {}) {
        MainGameEvent e(type, false, std::move(data));
        battle.ui.dispatcher().dispatchEvent(e);
    }
    // Makes the question and also sets it as the model's current one, which is where the mediator
    // finds it. The pointer returned is the same object, so a test can still change its fields
    // before sending the event.
    std::shared_ptr<game::Question> question(int kind, std::int64_t id = 77) {
        auto q = std::make_shared<game::Question>(kind);
        q->id = id;
        q->text = "How many gates has the old town?";
        q->localUserIsActive = true;
        // A numeric question's right answer is the value itself, here 12; for a multiple choice it
        // is the id of the right option, here option 3 of 1 to 4.
        q->rightAnswer = kind == game::Question::DIGITAL_INPUT ? "12" : "3";
        if (kind == game::Question::MULTIPLE_SELECTION)
            for (int option = 1; option <= 4; ++option) {
                auto a = std::make_shared<game::Answer>();
                a->id = std::to_string(option);
                a->text = "Option " + std::to_string(option);
                q->multipleSelectAnswers.push_back(a);
            }
        model.currentQuestion = q;
        return q;
    }
    // Dereferences the button without a check, so it may be called only after attach(), when the
    // panel has built its buttons.
    BoosterButton& button(const char* type) const { return *screen->boosterPanel->button(type); }
    // Looks in this struct's list, not in the one of the battle scene; a type that neither
    // constructor nor test subscribed to gives 0.
    size_t count(const std::string& type) const {
        return static_cast<size_t>(std::count(heard.begin(), heard.end(), type));
    }

    BattleScene battle;
    BattleModel& model;
    game::BattleScreenMediator& mediator;
    RecordingController controller;
    // The tests act on this pointer, and battle.screen points to the same object. Whoever replaces
    // one must replace the other.
    std::shared_ptr<RecordingScreen> screen = std::make_shared<RecordingScreen>();
    std::vector<std::string> heard;
    std::vector<engine::Subscription> listening;
};

// Looks at the object's own flag and alpha only, so an object under a hidden parent still counts
// as shown. Faded out objects with alpha 0 count as hidden even if their flag is set.
bool shown(const engine::DisplayObject& o) {
    return o.visible() && o.alpha() > 0;
}

TEST(BattleScreenMediator, AttachingBuildsTheScreenWithItsPanelsAndReportsNavigationDone) {
    MediatorScene s;
    s.model.firstBattleQuestion = true;
    // The two steps of attach() are written out here, because attach() clears the very calls this
    // test wants to check.
    s.battle.ui.subLayer->addChild(s.screen);
    s.mediator.viewAdded(s.screen);
    EXPECT_EQ(s.screen->calls, (std::vector<std::string>{"drawAvatars 2 true", "setUnitsTouchable false"}));
    EXPECT_EQ(s.heard, std::vector<std::string>{MainGameEvent::NAVIGATION_COMPLETE});
    EXPECT_EQ(s.mediator.view(), s.screen);
    // The timer bar and the gold counter found their mediators; the booster panel is built.
    auto& timers = s.battle.ui.container->get<game::TimerPanelMediator>();
    // Fetching the mediators from the container gives the same objects the screen's panels were
    // handed to, so comparing their views with the screen's panels proves the link.
    auto& money = s.battle.ui.container->get<game::MoneyPanelMediator>();
    EXPECT_EQ(timers.timerPanel(), s.screen->timerPanel);
    EXPECT_EQ(money.moneyPanel(), s.screen->moneyPanel);
    EXPECT_EQ(s.screen->boosterPanel->boosterButtons().size(), C_Booster::TYPES.size());
}

// One row per event whose calls follow at once.
TEST(BattleScreenMediator, EachEventBecomesItsCalls) {
    // One event with its preparation and the exact calls expected on screen and controller. An
    // empty list means that no call may happen, not that calls are ignored.
    struct Row {
        const char* type;
        std::function<std::any(MediatorScene&)> prepare; // the payload, after any model changes
        std::vector<std::string> screenCalls;
        std::vector<std::string> controllerCalls = {};
    };
    auto none = [](MediatorScene&) { return std::any(); };
    // Player and id are captured by value, since the inner function is called long after this
    // factory has returned.
    auto unit = [](int player, int id) {
        return [player, id](MediatorScene&) { return std::any(json{{"playerId", player}, {"unitId", id}}); };
    };
    // The payload must be a std::string. A std::any holding a const char pointer is a different
    // type, and a cast to std::string would fail on it.
    auto text = [](const char* t) { return [t](MediatorScene&) { return std::any(std::string(t)); }; };
    const Row rows[] = {
        {MainGameEvent::SHOW_BATTLE_INTRO, none, {"showBattleIntro"}},
        {MainGameEvent::UPDATE_UNITS, unit(0, 4), {"addUnit 0 4"}},
        {MainGameEvent::UPDATE_UNITS,
         [](MediatorScene&) {
             // The same event as in the row before, with the unit as a struct instead of JSON;
             // both forms must lead to the same call.
             return std::any(game::UnitRef{0, 6});
         },
         {"addUnit 0 6"}},
        {MainGameEvent::SHOW_UNITS_DESTROYED, unit(1, 2), {"killUnit 1 2"}},
        {MainGameEvent::SHOW_UNIT_DEFENSE, unit(0, 5), {"playDefenseAnim 0 5"}},
        {MainGameEvent::BATTLE_PHASE_CHANGE, text("ATTACK_PHASE"), {"showPhaseMessage Attack!"}},
        {MainGameEvent::SHOW_BATTLE_QUESTION,
         [](MediatorScene& s) {
             // The id 41 differs from the default 77, so the entry shows that the question was
             // taken from the model at the time of the event.
             s.question(game::Question::MULTIPLE_SELECTION, 41);
             return std::any();
         },
         {"showQuestion 41", "hideTutorial"}},
        {MainGameEvent::HIDE_BATTLE_QUESTION, none, {"hideQuestion"}},
        {MainGameEvent::LIKE_QUESTION, none, {}, {"rateQuestion true"}},
        {MainGameEvent::DISLIKE_QUESTION, none, {}, {"rateQuestion false"}},
        {MainGameEvent::BOOSTER_USE_REQUEST, text("question5050"), {}, {"requestBoosterUse question5050"}},
        {MainGameEvent::BOOSTER_USE_CANCEL, text("destroy_tower"), {}, {"cancelArmyBoosterUse"}},
        {MainGameEvent::SELECT_RESTORE_TARGET, none, {"startRestoreTargetSelection"}},
        {MainGameEvent::SELECT_DESTROY_TARGET,
         [](MediatorScene&) { return std::any(true); },
         {"startDestroyTargetSelection true"}},
        {MainGameEvent::RESTORE_UNIT,
         [](MediatorScene& s) {
             // The event carries no payload: the unit comes from the model. A restore goes to the
             // local slot 0, while the destroy row below turns its unit into a kill in slot 1.
             s.model.armyBoosterUnitId = 3;
             return std::any();
         },
         {"restoreUnit 0 3"}},
        {MainGameEvent::DESTROY_UNIT,
         [](MediatorScene& s) {
             s.model.armyBoosterUnitId = 5;
             return std::any();
         },
         {"killUnit 1 5"}},
        {MainGameEvent::START_TARGET_SELECTION,
         [](MediatorScene& s) {
             // With this flag the selection starts. The row after this one sends the same event
             // without setting it and expects the units to be closed to touches instead.
             s.model.shouldChooseTarget = true;
             return std::any();
         },
         {"startAttackTargetSelection"}},
        {MainGameEvent::START_TARGET_SELECTION, none, {"setUnitsTouchable false"}},
        {MainGameEvent::SHOW_RECRUIT_ARMY_PROMPT,
         [](MediatorScene& s) {
             s.model.killUnit(0, 6); // six alive: 3 of the 4 places filled, "recruit1"
             return std::any();
         },
         {"showRecruitBoosterWindow 3 4 30 1"}},
        {MainGameEvent::SHOW_RECRUIT_ARMY_PROMPT,
         [](MediatorScene& s) {
             // Two soldiers are missing, so 4 - 2 = 2 places are filled and the price is the one
             // for two knights, 50 gold or 2 diamonds.
             for (int id : {4, 5}) s.model.killUnit(0, id); // five alive: "recruit2"
             return std::any();
         },
         {"showRecruitBoosterWindow 2 4 50 2"}},
        {MainGameEvent::SHOW_RECRUIT_ARMY_PROMPT,
         [](MediatorScene& s) {
             // As many units are gone as in the row before, but only one is a soldier. The lost
             // tower adds no knight, so 3 of 4 places are filled and the price is that of a single
             // knight.
             for (int id : {1, 6}) s.model.killUnit(0, id); // a tower and a soldier: one knight, "recruit1"
             return std::any();
         },
         {"showRecruitBoosterWindow 3 4 30 1"}},
        {MainGameEvent::CLOSE_RECRUIT_WIN, none, {"hideRecruitBoosterWindow"}},
        {MainGameEvent::SHOW_BOOSTER_REPLAY,
         [](MediatorScene&) { return std::any(game::BoosterInfo(C_Booster::DESTROY_TOWER, 2)); },
         {"showBoosterReplay destroy_tower 2"}},
        {MainGameEvent::ACTIVE_BATTLES_LOADED_AT_ENDTURN,
         [](MediatorScene& s) {
             // The waiting battle gives the first true in the entry and the current battle's
             // canPoke the last; the name between them is the opponent's from the model.
             s.model.hasUserTurnBattle = true;
             s.model.currentBattle = std::make_shared<game::ShortGameInfo>();
             s.model.currentBattle->canPoke = true;
             return std::any();
         },
         {"addEndTurnWindow true Vela Opponent false true"}},
    };
    // Each row gets a new scene, so units killed or flags set by one row cannot change the result
    // of the next.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        MediatorScene s;
        s.attach();
        // The armies are drawn before the row's event, because killing, adding or restoring a unit
        // works on the view that the drawing made. The calls of this step are cleared right after.
        s.send(MainGameEvent::DRAW_BATTLE_UNITS);
        s.screen->calls.clear();
        // Runs after the clearing, so if preparing the model made a call on the screen, it would
        // show up as an unexpected entry.
        std::any data = row.prepare(s);
        s.send(row.type, std::move(data));
        EXPECT_EQ(s.screen->calls, row.screenCalls);
        EXPECT_EQ(s.controller.calls, row.controllerCalls);
        // The text after the check is evaluated only when the check fails, so front() is not
        // called on an empty list.
        EXPECT_TRUE(s.battle.reports.empty()) << s.battle.reports.front();
    }
}

TEST(BattleScreenMediator, TutorialEventsAndTheChosenTargetReachTheScreen) {
    MediatorScene s;
    s.attach();
    s.send(MainGameEvent::DRAW_BATTLE_UNITS);
    s.screen->calls.clear();
    // Both kinds of tutorial event must end in the same method; the different ids 1 and 4 show in
    // the entries which event led to which call.
    for (auto [type, id] : {std::pair{game::TutorialEvent::SHOW_STATIC_TUTORIAL, 1},
                            {game::TutorialEvent::SHOW_DYNAMIC_TUTORIAL, 4}}) {
        game::TutorialEvent e(type, "Attack!", "Pick a knight", id);
        s.battle.ui.dispatcher().dispatchEvent(e);
    }
    // Announces a choice already made, local soldier 4 against the opponent's tower 2. The
    // mediator answers by ending the selection, which must be the last of the three calls.
    game::BattleSelectionEvent chosen(game::BattleSelectionEvent::ATTACKER_AND_DEFENDER_SELECTED,
                                      s.model.getUnit(0, 4), s.model.getUnit(1, 2));
    s.battle.ui.dispatcher().dispatchEvent(chosen);
    EXPECT_EQ(s.screen->calls,
              (std::vector<std::string>{"showTutorialMessage 1 Attack!", "showTutorialMessage 4 Attack!",
                                        "endAttackTargetSelection"}));
}

TEST(BattleScreenMediator, ArmiesAreDrawnOncePerScreenAndOnlyWhenTheModelHasThem) {
    MediatorScene s;
    // The constructor has filled both armies, so they are removed again before the screen is
    // attached.
    s.model.clean(); // both armies absent
    s.attach();
    s.send(MainGameEvent::DRAW_BATTLE_UNITS);
    EXPECT_TRUE(s.screen->calls.empty());
    const auto all = serverIds({0, 1, 2, 3, 4, 5, 6});
    s.model.updatePlayerUnits(all, 0, &all);
    // Only slot 0 has units now, so this gives one call. The third draw event below finds both
    // armies and gives two, which makes the three entries 0, 0 and 1.
    s.send(MainGameEvent::DRAW_BATTLE_UNITS);
    s.model.updatePlayerUnits(all, 1, &all);
    s.send(MainGameEvent::DRAW_BATTLE_UNITS);
    // The mediator hands army 0 over on both events; it is the screen that must not draw it again.
    // A second drawing would show as 14 views instead of 7 below.
    EXPECT_EQ(s.screen->calls, (std::vector<std::string>{"updatePlayerUnits 0", "updatePlayerUnits 0",
                                                         "updatePlayerUnits 1"}));
    // The screen keeps the army it drew first.
    EXPECT_EQ(s.screen->unitGraphics(0).size(), 7u);
    EXPECT_EQ(s.screen->unitGraphics(1).size(), 7u);
}

TEST(BattleScreenMediator, TheOpponentsAttackerIsMarkedThenItsTargetThenLetGo) {
    MediatorScene s;
    s.attach();
    s.send(MainGameEvent::DRAW_BATTLE_UNITS);
    auto q = s.question(game::Question::DIGITAL_INPUT);
    // The numbers are local ids. The attacker is looked for in the opponent's slot 1 and the
    // target in the local slot 0, as the entries "selectUnit 1 5" and "targetUnit 0 2" show.
    q->attackUnitId = 5;
    q->defendUnitId = 2;
    s.screen->calls.clear();
    s.send(MainGameEvent::QUESTION_UNIT_SELECTION);
    EXPECT_EQ(s.screen->calls, std::vector<std::string>{"selectUnit 1 5"});
    // The checks close in on the delays from both sides. The target is marked between 1.4 and 1.6
    // seconds, and the attacker is let go between 3.9 and 4.1 seconds after the event.
    s.battle.advance(1.4);
    EXPECT_EQ(s.screen->calls.size(), 1u);
    s.battle.advance(0.2);
    EXPECT_EQ(s.screen->calls.back(), "targetUnit 0 2");
    s.battle.advance(2.3);
    EXPECT_EQ(s.screen->calls.size(), 2u);
    s.battle.advance(0.2);
    EXPECT_EQ(s.screen->calls,
              (std::vector<std::string>{"selectUnit 1 5", "targetUnit 0 2", "deselectUnit 1 5"}));
}

TEST(BattleScreenMediator, TimeOverSubmitsOnlyANumericQuestionTheLocalPlayerAnswers) {
    // The number of answers is what must have been sent in total after two time-outs. No digit is
    // typed in any case, so the one numeric answer is sent by the time-out alone.
    struct Case {
        int kind;
        bool active;
        size_t answers;
    } cases[] = {{game::Question::DIGITAL_INPUT, true, 1},
                 {game::Question::DIGITAL_INPUT, false, 0},
                 {game::Question::MULTIPLE_SELECTION, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + (c.active ? " active" : " watching"));
        MediatorScene s;
        s.attach();
        // Changed before the question is shown, so the display opens already knowing whether the
        // local player answers or only watches.
        s.question(c.kind)->localUserIsActive = c.active;
        s.send(MainGameEvent::SHOW_BATTLE_QUESTION);
        s.send(MainGameEvent::QUESTION_TIME_OVER);
        // Sent twice on purpose of the count: had the first time-out left the input open, the
        // numeric case would give 2 answers instead of 1.
        s.send(MainGameEvent::QUESTION_TIME_OVER); // a second time-out sends nothing more
        EXPECT_EQ(s.count(game::QuestionEvent::SEND_ANSWER), c.answers);
        // Input stays closed until the next question.
        EXPECT_FALSE(s.screen->questionDisplay->inputEnabled());
    }
}

TEST(BattleScreenMediator, TheAnswersAreRevealedByTheQuestionsKind) {
    for (int kind : {game::Question::DIGITAL_INPUT, game::Question::MULTIPLE_SELECTION}) {
        SCOPED_TRACE(kind);
        MediatorScene s;
        s.attach();
        s.question(kind);
        s.send(MainGameEvent::SHOW_BATTLE_QUESTION);
        // One answer that fits both kinds: the text 11 for the numeric question, and option 3, the
        // right one, for the multiple choice.
        auto own = std::make_shared<game::Answer>();
        own->givenByPlayer = s.battle.players[0];
        own->text = "11";
        own->multipleChoiceId = 3;
        own->rank = 1;
        s.model.answers = {own};
        s.send(MainGameEvent::SHOW_BATTLE_ANSWER_BY_LOCAL_PLAYER);
        // Long enough for the numeric reveal to reach the right value, which it writes in steps
        // over time; checking at once would find the block still hidden.
        s.battle.advance(4);
        const auto& display = *s.screen->questionDisplay;
        if (kind == game::Question::DIGITAL_INPUT) {
            // The numeric reveal writes the right value.
            EXPECT_TRUE(shown(*display.rightAnswerBlock()));
            EXPECT_EQ(display.rightValueTF()->text(), "12");
        } else {
            // A multiple choice marks its options, so the block for a numeric value must stay
            // hidden. It would show here if the wrong reveal were chosen.
            EXPECT_FALSE(shown(*display.rightAnswerBlock()));
        }
        EXPECT_TRUE(s.battle.reports.empty()) << s.battle.reports.front();
    }
}

TEST(BattleScreenMediator, BoostersAreOfferedForGoldAndHidden) {
    MediatorScene s;
    s.attach();
    // The controller offers the average for diamonds; the button still shows the coin.
    s.send(MainGameEvent::ACTIVATE_BOOSTER,
           json{{"type", "questionAverage"}, {"currency", "diamonds"}, {"price", 3}, {"usable", true}});
    // The same event with the offer as a struct, this time one that cannot be used. It has to be
    // visible but dimmed and closed to touches, as checked below.
    s.send(MainGameEvent::ACTIVATE_BOOSTER, game::BoosterOffer{"questionInterval", 20, false});
    s.battle.advance(0.5);
    BoosterButton& average = s.button(C_Booster::AVERAGE);
    EXPECT_TRUE(shown(*average.mainButton()));
    EXPECT_TRUE(average.coin()->visible());
    EXPECT_FALSE(average.diamond()->visible());
    EXPECT_EQ(average.priceTF()->text(), "3");
    EXPECT_TRUE(average.touchable());
    BoosterButton& interval = s.button(C_Booster::INTERVAL);
    // Compared with a small tolerance, since the alpha is reached by an animation and need not be
    // the exact constant.
    EXPECT_NEAR(interval.mainButton()->alpha(), BoosterButton::UNUSABLE_ALPHA, 1e-9);
    EXPECT_FALSE(interval.touchable());

    s.send(MainGameEvent::HIDE_BOOSTERS);
    s.battle.advance(0.5);
    // Goes through all booster types, including those never offered in this test, so hiding must
    // not bring up a button that was not shown.
    for (const char* type : C_Booster::TYPES) EXPECT_FALSE(shown(*s.button(type).mainButton())) << type;
}

TEST(BattleScreenMediator, QuestionBoosterResultsShowAndTheirButtonsGo) {
    MediatorScene s;
    s.attach();
    s.question(game::Question::MULTIPLE_SELECTION);
    s.send(MainGameEvent::SHOW_BATTLE_QUESTION);
    // Offers the whole set first. Otherwise a button found hidden at the end might simply never
    // have been shown.
    for (const char* type : C_Booster::TYPES)
        s.send(MainGameEvent::ACTIVATE_BOOSTER, game::BoosterOffer{type, 10, true});
    s.battle.advance(0.5);

    // The results are read from the model, while the event names only the booster. The interval
    // must come out as "120-180", and the average must keep its fraction as "152.5".
    s.model.boosterIntervalStartVal = 120;
    s.model.boosterIntervalEndVal = 180;
    s.model.boosterAverage = 152.5;
    s.model.answerDistributions = {{"1", 10}, {"2", 60}, {"3", 20}, {"4", 10}};
    // These are answer ids counted from 1, whereas the buttons below are indexed from 0. Ids 2 and
    // 3 are therefore buttons 1 and 2, and buttons 0 and 3 must go.
    s.model.fiftyFiftyAnswerIds = {2, 3};
    for (const char* type :
         {C_Booster::INTERVAL, C_Booster::AVERAGE, C_Booster::DISTRIBUTION, C_Booster::FIFTY_FIFTY})
        s.send(MainGameEvent::SHOW_BATTLE_BOOSTER_RESULT, std::string(type));
    s.battle.advance(1);

    EXPECT_EQ(s.button(C_Booster::INTERVAL).overlayButton()->labelTF()->text(), "120-180");
    EXPECT_EQ(s.button(C_Booster::AVERAGE).overlayButton()->labelTF()->text(), "152.5");
    for (const char* type : {C_Booster::INTERVAL, C_Booster::AVERAGE}) {
        // The button goes; its result stays over it.
        EXPECT_FALSE(shown(*s.button(type).mainButton())) << type;
        EXPECT_TRUE(shown(*s.button(type).overlayButton())) << type;
    }
    for (const char* type : {C_Booster::DISTRIBUTION, C_Booster::FIFTY_FIFTY})
        EXPECT_FALSE(shown(*s.button(type).mainButton())) << type;
    // 50/50 keeps options 2 and 3.
    const auto& options = s.screen->questionDisplay->answerButtons();
    EXPECT_FALSE(shown(*options[0]));
    EXPECT_TRUE(shown(*options[1]));
    EXPECT_TRUE(shown(*options[2]));
    EXPECT_FALSE(shown(*options[3]));
    // Boosters not named stay offered.
    EXPECT_TRUE(shown(*s.button(C_Booster::DESTROY_TOWER).mainButton()));
}

TEST(BattleScreenMediator, ArmyBoosterChoiceShowsTheCancelControlAndHidesTheOther) {
    // The two army boosters mirror each other, so one body tests both, with the roles of used and
    // other swapped.
    for (bool destroy : {true, false}) {
        SCOPED_TRACE(destroy ? "destroy" : "restore");
        MediatorScene s;
        s.attach();
        s.send(MainGameEvent::DRAW_BATTLE_UNITS);
        for (const char* type : {C_Booster::DESTROY_TOWER, C_Booster::RESTORE_TOWER})
            s.send(MainGameEvent::ACTIVATE_BOOSTER, game::BoosterOffer{type, 10, true});
        // Gives the offers time to fade in, so that the hidden button checked later was really
        // visible before.
        s.battle.advance(0.5);
        const char* used = destroy ? C_Booster::DESTROY_TOWER : C_Booster::RESTORE_TOWER;
        const char* other = destroy ? C_Booster::RESTORE_TOWER : C_Booster::DESTROY_TOWER;
        if (destroy)
            s.send(MainGameEvent::SELECT_DESTROY_TARGET, false);
        else
            s.send(MainGameEvent::SELECT_RESTORE_TARGET);
        s.battle.advance(0.5);
        EXPECT_TRUE(shown(*s.button(used).overlayButton()));
        EXPECT_EQ(s.button(used).overlayButton()->labelTF()->text(), "Cancel");
        EXPECT_FALSE(shown(*s.button(other).mainButton()));
        // The call on the screen alone does not prove the mode; this asks the screen which
        // selection it is in.
        EXPECT_EQ(s.screen->targetMode(), destroy ? game::BattleScreen::DESTROY_TARGET_MODE
                                                  : game::BattleScreen::RESTORE_TARGET_MODE);

        // Using the booster ends the choice, and the button of the used one has to go too, not
        // only its cancel overlay.
        s.send(destroy ? MainGameEvent::DESTROY_UNIT : MainGameEvent::RESTORE_UNIT);
        s.battle.advance(0.5);
        EXPECT_FALSE(shown(*s.button(used).mainButton()));
    }
}

TEST(BattleScreenMediator, ARecruitShowsTheSoldiersAfterASecondAndTheChoiceAfterTwo) {
    for (bool chooseTarget : {true, false}) {
        SCOPED_TRACE(chooseTarget);
        MediatorScene s;
        s.attach();
        s.send(MainGameEvent::DRAW_BATTLE_UNITS);
        // An unrelated offer put up beforehand, which lets the last check see whether a recruit
        // result touches the booster panel.
        s.send(MainGameEvent::ACTIVATE_BOOSTER, game::BoosterOffer{C_Booster::DESTROY_TOWER, 10, true});
        s.model.shouldChooseTarget = chooseTarget;
        s.screen->calls.clear();
        s.send(MainGameEvent::SHOW_BATTLE_BOOSTER_RESULT, std::string(C_Booster::RECRUIT_ARMY));
        // At 0.95 seconds nothing may have happened, at 1.05 the soldiers are there, and at 2.05
        // the choice has opened or the units are closed.
        s.battle.advance(0.95);
        EXPECT_TRUE(s.screen->calls.empty());
        s.battle.advance(0.1);
        // The list must hold this one entry, so a choice that opens together with the recruits
        // would fail here.
        EXPECT_EQ(s.screen->calls, std::vector<std::string>{"applyRecruitBooster"});
        s.battle.advance(1);
        EXPECT_EQ(s.screen->calls.back(),
                  chooseTarget ? "startAttackTargetSelection" : "setUnitsTouchable false");
        // The booster panel is left as it was.
        EXPECT_TRUE(shown(*s.button(C_Booster::DESTROY_TOWER).mainButton()));
    }
}

TEST(BattleScreenMediator, TheOpponentsTurnReplaysEveryDuelThenEveryBoosterThenTellsOnce) {
    MediatorScene s;
    s.attach();
    for (std::int64_t id : {1, 2}) {
        // The question is needed because the recording screen writes its id; the ids 1 and 2 let
        // the entries show the order.
        auto summary = std::make_shared<game::QuestionSummary>();
        summary->question = std::make_shared<game::Question>(game::Question::DIGITAL_INPUT);
        summary->question->id = id;
        s.model.questionSummaries.push_back(summary);
    }
    s.model.opponentBoosters = {game::BoosterInfo(C_Booster::DESTROY_TOWER, 4)};
    // Starts the replay with the first duel. Each completion event moves one step: duel 2, then
    // the opponent's booster, and only the completion of the booster ends the turn's replay.
    s.send(MainGameEvent::SHOW_QUESTION_SUMMARY);
    EXPECT_TRUE(s.mediator.replaying());
    s.send(MainGameEvent::QUESTION_SUMMARY_COMPLETE);
    s.send(MainGameEvent::QUESTION_SUMMARY_COMPLETE);
    // Two duels are done but the booster is still running, so the end must not be announced yet.
    EXPECT_EQ(s.count(MainGameEvent::ALL_SUMMARY_COMPLETE), 0u);
    s.send(MainGameEvent::BOOSTER_REPLAY_COMPLETE);
    EXPECT_EQ(s.screen->calls, (std::vector<std::string>{"showQuestionSummary 1", "showQuestionSummary 2",
                                                         "showBoosterReplay destroy_tower 4"}));
    EXPECT_EQ(s.count(MainGameEvent::ALL_SUMMARY_COMPLETE), 1u);
    // Both lists are used up by the replay. If they were left filled, the second
    // SHOW_QUESTION_SUMMARY below would play the same turn again.
    EXPECT_TRUE(s.model.questionSummaries.empty());
    EXPECT_TRUE(s.model.opponentBoosters.empty());
    EXPECT_FALSE(s.mediator.replaying());

    // A battlefield's own booster replay ends outside any replay of the turn: the controller is
    // not told a second time.
    s.send(MainGameEvent::BOOSTER_REPLAY_COMPLETE);
    EXPECT_EQ(s.count(MainGameEvent::ALL_SUMMARY_COMPLETE), 1u);

    // Nothing to replay: the controller is told at once.
    s.send(MainGameEvent::SHOW_QUESTION_SUMMARY);
    // One end for the first replay and one for the empty one, 2 in total; the stray booster
    // completion in between added none.
    EXPECT_EQ(s.count(MainGameEvent::ALL_SUMMARY_COMPLETE), 2u);
}

TEST(BattleScreenMediator, TheEndOfTurnOverlayFadesTheGoldCounter) {
    MediatorScene s;
    s.battle.ui.container->get<game::UserModel>().localPlayer->gold = 500;
    s.attach();
    // The counter needs time to come in after attaching. Without this wait the hidden state
    // checked at the end could be the one from before it appeared.
    s.battle.advance(1.2);
    const auto& gold = s.screen->moneyPanel;
    ASSERT_TRUE(gold);
    EXPECT_TRUE(shown(*gold));
    s.send(MainGameEvent::ACTIVE_BATTLES_LOADED_AT_ENDTURN);
    // Only the fade has to be over after this quarter of a second; the check covers the counter,
    // not the overlay itself.
    s.battle.advance(0.25);
    EXPECT_FALSE(shown(*gold));
}

TEST(BattleScreenMediator, PayloadsOfTheWrongKindAreReportedAndSkipped) {
    MediatorScene s;
    s.attach();
    s.send(MainGameEvent::DRAW_BATTLE_UNITS);
    s.screen->calls.clear();
    s.send(MainGameEvent::UPDATE_UNITS);                                // no payload
    s.send(MainGameEvent::SHOW_UNITS_DESTROYED, json{{"playerId", 1}}); // no unit
    // A number where the phase's name is expected as text. The booster offer on the next line errs
    // the other way, with a text where an offer is expected.
    s.send(MainGameEvent::BATTLE_PHASE_CHANGE, 3);
    s.send(MainGameEvent::ACTIVATE_BOOSTER, std::string("questionAverage"));
    s.send(MainGameEvent::SELECT_DESTROY_TARGET); // no flag
    s.send(MainGameEvent::SHOW_BOOSTER_REPLAY);
    s.send(MainGameEvent::SHOW_BATTLE_QUESTION); // no current question
    // Two towers are lost but no soldier, so the offer would be for no knights, and that entry in
    // the price list is null.
    s.model.killUnit(0, 1), s.model.killUnit(0, 2);
    s.send(MainGameEvent::SHOW_RECRUIT_ARMY_PROMPT); // no soldier missing: no price for that offer
    EXPECT_TRUE(s.screen->calls.empty());
    // One report for each of the eight events sent after the clearing. A lower number means that
    // an event was dropped in silence, a higher one that it was reported twice.
    EXPECT_EQ(s.battle.reports.size(), 8u);
}

TEST(BattleScreenMediator, NothingReachesAScreenThatWentNorRunsAfterIt) {
    MediatorScene s;
    s.attach();
    s.send(MainGameEvent::DRAW_BATTLE_UNITS);
    auto q = s.question(game::Question::DIGITAL_INPUT);
    q->attackUnitId = 4;
    q->defendUnitId = 1;
    // From here to the wait below the test starts the mediator's delayed work: the marking of
    // attacker and target, the recruit steps, the end window after three seconds and a replay that
    // waits for its completion.
    s.send(MainGameEvent::QUESTION_UNIT_SELECTION);
    s.send(MainGameEvent::SHOW_BATTLE_BOOSTER_RESULT, std::string(C_Booster::RECRUIT_ARMY));
    s.send(MainGameEvent::SHOW_BATTLE_END);
    s.model.questionSummaries.push_back(std::make_shared<game::QuestionSummary>());
    // The summary borrows the current question, since the recording screen reads the question's id
    // when the replay starts.
    s.model.questionSummaries.back()->question = q;
    s.send(MainGameEvent::SHOW_QUESTION_SUMMARY);
    // One second is less than the delays for the target mark and the end window, so these are
    // still pending when the screen goes.
    s.battle.advance(1);

    s.detach();
    s.screen->calls.clear(); // the screen's own teardown
    EXPECT_TRUE(s.screen->isDestroyed());
    EXPECT_FALSE(s.mediator.view());
    EXPECT_FALSE(s.mediator.replaying());
    // Events from several parts of the flow: a direct screen call, one that reads the model, one
    // that would continue the replay, and one meant for the controller.
    for (const char* type : {MainGameEvent::SHOW_BATTLE_INTRO, MainGameEvent::SHOW_BATTLE_QUESTION,
                             MainGameEvent::QUESTION_SUMMARY_COMPLETE, MainGameEvent::LIKE_QUESTION})
        s.send(type);
    // Together with the second before the detachment this makes six, past the longest delay
    // started above, so a step that survived would have run by now.
    s.battle.advance(5);
    EXPECT_TRUE(s.screen->calls.empty());
    EXPECT_TRUE(s.controller.calls.empty());
    // The replay was cut off with the screen, so neither the detachment nor the late completion
    // event may announce its end.
    EXPECT_EQ(s.count(MainGameEvent::ALL_SUMMARY_COMPLETE), 0u);

    // The next screen starts afresh.
    auto next = std::make_shared<RecordingScreen>();
    // Both pointers change: attach() uses this one, and the battle scene's destructor tears down
    // the one it holds. Updating only one would leave the new screen attached at the end.
    s.screen = next;
    s.battle.screen = next;
    s.attach();
    s.send(MainGameEvent::SHOW_BATTLE_INTRO);
    // Exactly one entry shows that the second attachment left a single set of listeners; leftovers
    // from the first screen would call twice.
    EXPECT_EQ(next->calls, std::vector<std::string>{"showBattleIntro"});
}

TEST(BattleScreenMediator, TheEndOfTheBattleOpensItsWindowOnTheScreenThreeSecondsLater) {
    MediatorScene s;
    s.attach();
    s.model.isGameWinner = true;
    s.model.goldWon = 25;
    // Searches the screen's direct children by type, as the window is reached through no accessor
    // here. It returns null while none is open, which the check at 2.9 seconds relies on.
    auto endWindow = [&]() -> std::shared_ptr<game::BattleEndWindow> {
        for (size_t i = 0; i < s.screen->numChildren(); ++i)
            if (auto w = std::dynamic_pointer_cast<game::BattleEndWindow>(s.screen->childAt(i))) return w;
        return nullptr;
    };
    s.send(MainGameEvent::SHOW_BATTLE_END);
    s.battle.advance(2.9);
    EXPECT_EQ(endWindow(), nullptr);
    // Brings the time to 3.1 seconds, so the window must open between 2.9 and 3.1 seconds after
    // the event.
    s.battle.advance(0.2);
    auto window = endWindow();
    ASSERT_NE(window, nullptr);
    // The values come from the model as set before the event, which shows that the window was made
    // from the battle's own result.
    EXPECT_TRUE(window->isGameWinner);
    EXPECT_EQ(window->goldWon, 25);
    EXPECT_NE(window->menuButton(), nullptr) << "built";
}

} // namespace
} // namespace battlescreen_test
