/*
 * Plays a match between the game's own controllers and a local server, and keeps the two clocks in
 * step. startMatch() writes the fixtures, starts the server, builds the container around it and
 * ends on the home screen; nearly all the other methods rely on what it creates. After that, game
 * time moves through frame(), which advances the scene and then calls sync() to bring the server
 * to the same time and read what it sent. Listeners on the scene's dispatcher log events for the
 * query methods and let playPlayer() act out the PlayerScript through delayed calls.
 */
#include "tests/game/match/MatchFixture.hpp"

#include "engine/core/Juggler.hpp"
#include "engine/wiring/ViewClass.hpp"
#include "game/controllers/AnalyticsController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/NavigationController.hpp"
#include "game/controllers/WindowController.hpp"
#include "game/data/Answer.hpp"
#include "game/data/Question.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/NavigationEvent.hpp"
#include "game/events/QuestionEvent.hpp"
#include "game/mediators/ConquestScreenMediator.hpp"
#include "game/mediators/MiniMediators.hpp"
#include "game/views/screens/ConquestScreen.hpp"
#include "game/views/screens/HomeScreen.hpp"
#include "game/views/windows/LobbyWindow.hpp"
#include "tests/support/PollUntil.hpp"

#include <filesystem>
#include <fstream>

namespace match_test {

namespace fs = std::filesystem;
using game::MainGameEvent;

// The keys count the questions shown, so 4, 5 and 8 have no entry and get no answer from the
// player. Each booster is timed before the answer to its question: in question 1 they go out at
// 1.0 and 1.5 s and the answer at 4.5 s. Picks are territory numbers from 1.
PlayerScript PlayerScript::defaultMatch() {
    PlayerScript p;
    p.answers = {{1, {"327", 4.5}}, {2, {"22", 2.9}}, {3, {"33", 3.8}},
                 {6, {"61", 1.7}},  {7, {"73", 2.0}}, {9, {"91", 1.2}}};
    p.boosters = {{1, {{"questionInterval", 1.0}, {"questionAverage", 1.5}}},
                  {2, {{"question5050", 1.0}}},
                  {3, {{"questionDistribution", 1.0}}},
                  {9, {{"question5050", 0.5}}}};
    p.picks = {3, 5, 8, 11, 11};
    return p;
}

MatchTest::MatchTest() = default;

// The subscriptions belong to the scene's dispatcher, so they are dropped while it still exists.
// The scene goes next, while the network, the cache, the server and the activation dispatcher that
// its controllers were given are still alive as members.
MatchTest::~MatchTest() {
    listeners_.clear();
    scene.reset();
}

void MatchTest::startMatch(const std::string& variant, PlayerScript script, const json& user) {
    player = std::move(script);
    // Pictures: the default avatar from the default set's static files, the rest fails.
    game::CacheController::Services images;
    // Stands in for the picture download. The size test comes first because the subtraction is
    // unsigned: an address shorter than the avatar's path would wrap round to a huge offset, and
    // compare() would throw.
    images.fetch = [this](const std::string& address, std::function<void(std::string)> loaded,
                          std::function<void(std::string)> failed) {
        const std::string avatar = "/externalAssets/defaultAvatar/defaultAvatar.png";
        const bool isAvatar = address.size() >= avatar.size() &&
                              address.compare(address.size() - avatar.size(), avatar.size(), avatar) == 0;
        // substr(1) drops the leading slash. With it the right-hand side would be an absolute
        // path, and operator/ would then discard the fixtures folder on its left.
        std::string bytes =
            isAvatar ? testing_support::readFile(testing_support::DevServer::fixturesDir("default") /
                                                 "static" / avatar.substr(1))
                     : std::string();
        // Answers through a delayed call instead of from inside fetch. Empty bytes mean failure,
        // so an avatar file that reads as empty ends in failed() as well.
        later(0, [loaded, failed, bytes] { bytes.empty() ? failed("no such picture") : loaded(bytes); });
    };
    // Every picture but the avatar fails by design, so these errors are dropped and do not turn up
    // in the reports.
    images.reportError = [](const std::string&) {};
    cache.setServices(images);
    fs::path defaults = testing_support::DevServer::fixturesDir("default");
    fs::path match = variant.empty()
                         ? defaults / "conquest.json"
                         : testing_support::DevServer::fixturesDir("conquest-" + variant) / "conquest.json";
    json guest = {{"id", 1001},
                  {"name", "Guest 1001"},
                  {"points", 0},
                  {"gold", 100},
                  {"diamonds", 0},
                  {"power", 10},
                  {"country", "en"},
                  {"hasNotifications", false},
                  {"conquestLives", 5},
                  {"nextConquestLive", 300},
                  {"battleRank", 1},
                  {"battleStars", 0},
                  {"sessionId", "local-session"}};
    // Replaces members of the same name and adds new ones, one level deep. With {"conquestLives":
    // 1} the guest starts with one heart and is still 1001; a nested object would be replaced
    // whole. `user` must be a JSON object, as update() throws on anything else, null included.
    guest.update(user);
    fs::path front = dir.path() / "front.json";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before writeFixtureSet() is given its path. The "session" parameter has to stay equal to the
    // guest's "sessionId".
    std::ofstream(front) << json{{"http",
                                  {{{"path", "users/info"},
                                    {"params", {{"session", "local-session"}}},
                                    {"reply", {{"data", {{"user", guest}, {"reloadBattles", false}}}}}}}}}
                                .dump(1);
    fs::path folder = dir.path() / "fixtures";
    testing_support::DevServer::writeFixtureSet(folder, {front, defaults / "server.json", match});
    // Must be running before the scene is built, because the set-up function below asks it for
    // httpPort() and baseUrl().
    server = std::make_unique<testing_support::DevServer>(folder.string(), 0, true);

    scene = std::make_unique<test_support::UiScene>(
        [this](engine::Container& c) {
            gameModel = c.make<game::GameModel>();
            userModel = c.make<game::UserModel>();
            model = c.make<game::ConquestModel>();
            c.make<game::NavigationController>();
            c.make<game::WindowController>();
            c.make<game::AnalyticsController>(&network.http(), &device,
                                              "http://127.0.0.1:" + std::to_string(server->httpPort()));
            comm = c.make<game::CommController>(
                &network, game::CommController::Config{server->baseUrl(), "app-1", "Linux", &social, 10, 30,
                                                       [this](const engine::ErrorReport& r) {
                                                           reports.push_back(r.where + ": " + r.message);
                                                       }});
            controller = c.make<game::ConquestController>();
            game::ConquestController::Services services;
            services.activation = &activation;
            // Records each request instead of touching a real screen, so a test can check the
            // order of the on and off calls.
            services.keepScreenAwake = [this](bool on) { keepAwake.push_back(on); };
            controller->setServices(services);
            c.make<game::MiniMediators>();
            homeMediator = c.make<game::HomeScreenMediator>();
            c.make<game::ConquestScreenMediator>();
            lobbyMediator = c.make<game::LobbyWindowMediator>();
            game::LocaleController::Services locale;
            locale.dispatcher = &c.dispatcher();
            locale.http = &network.http();
            locale.gameModel = gameModel.get();
            locale.saveValue = [](const std::string&, const std::string&) {};
            // Shares the list with the communication errors; the prefix lets reported("locale: ")
            // pick these out.
            locale.reportError = [this](const std::string& message) {
                reports.push_back("locale: " + message);
            };
            c.make<game::LocaleController>()->setServices(locale);
        },
        engine::Rectangle{0, 0, 480, 320}, true);
    scene->addTexture("lobbyAvatarBg", 60, 60);
    scene->addTexture("profilePicBg", 60, 60);

    // The types that are logged: all the constants of MainGameEvent and four from other events. A
    // type that is not listed is never recorded, so count() gives 0 for it even if it was
    // dispatched. A type listed twice would get two listeners and be counted twice.
    std::vector<std::string> types;
    for (const auto& constant : MainGameEvent::typeConstants()) types.emplace_back(constant.value);
    for (const char* type :
         {game::NavigationEvent::NAVIGATE_TO_VIEW, game::QuestionEvent::SEND_ANSWER,
          game::QuestionEvent::NEW_QUESTION_RECEIVED, game::QuestionEvent::ANSWER_BY_PLAYER})
        types.emplace_back(type);
    for (const std::string& type : types)
        listeners_.push_back(dispatcher().addEventListener(type, [this](engine::Event& e) { record(e); }));
    // These two types also reach record() through the loop above; the second listener is what
    // makes the scripted player react.
    for (const char* type : {MainGameEvent::START_TERR_SELECTION, game::QuestionEvent::NEW_QUESTION_RECEIVED})
        listeners_.push_back(
            dispatcher().addEventListener(type, [this](engine::Event& e) { playPlayer(e); }));

    // Start-up depends on real HTTP replies, so this polls the network without moving the game
    // clock.
    ASSERT_TRUE(testing_support::pollUntil(
        [&] { return comm->startupDone() && scene->locale().localeLoaded(); }, [&] { network.poll(); }));
    game::NavigationEvent home(game::NavigationEvent::NAVIGATE_TO_VIEW, false,
                               engine::ViewClass::of<game::HomeScreen>());
    dispatcher().dispatchEvent(home);
    run(0.5);
    ASSERT_TRUE(onHome());
    // What the start-up still has on its way (the language report, a second user-info) is in.
    ASSERT_TRUE(testing_support::pollUntil([&] { return comm->api.http()->activeRequests() == 0; },
                                           [&] { network.poll(); }));
    // Tests count from here, without the start-up's events such as the navigation to home. The
    // server's own logs are not cleared, so actionPaths() still begins with the start-up's
    // requests.
    dispatched_.clear();
    keepAwake.clear();
}

// Needs a live match connection and fails the test without one. It waits until the client has read
// as many lines as the server says it has sent, the pushed one included, so the caller can check
// the result at once.
void MatchTest::push(const json& message) {
    ASSERT_EQ(server->sendSocketMessage(message), 1);
    // The server counts the line among those it sent; the next sync reads it.
    std::shared_ptr<game::CommunicatorSocket> socket = comm->api.socket();
    ASSERT_TRUE(socket);
    // The time is unchanged; the step is made for its total of sent lines and the next wait.
    // syncedLines_ is left alone on purpose of the count: anything the client has sent since still
    // looks new to the sync() below.
    testing_support::DevServer::ClockStep step =
        server->stepClock(now(), connections_, static_cast<long long>(socket->linesSent()));
    serverNext_ = step.next;
    ASSERT_TRUE(testing_support::pollUntil(
        [&] { return static_cast<long long>(socket->linesReceived()) >= step.sent; },
        [&] { network.poll(); }));
    sync();
}

// The scene goes first, so that sync() takes the server to the time just reached. `lobby` is
// overwritten only while the mediator has a window: after a close it still points at the last one,
// which lets a test see it expire.
void MatchTest::frame() {
    scene->frames(1);
    sync();
    // The lobby that home's mediator put up, once its own mediator has it.
    if (lobbyMediator->window()) lobby = lobbyMediator->window();
}

void MatchTest::run(double seconds) {
    // The small slack absorbs rounding in the summed clock. Ten steps of 0.1 add up to
    // 0.9999999999999999, and without the slack run(1) would then take an eleventh.
    const double end = now() + seconds - 1e-9;
    while (now() < end) frame();
}

bool MatchTest::runUntil(const std::function<bool()>& done, double seconds) {
    const double end = now() + seconds;
    // The condition is tested before the time, so one that already holds costs no frame, and one
    // that comes true in the very last frame still counts as success.
    while (!done()) {
        if (now() >= end) return false;
        frame();
    }
    return true;
}

// The server's clock follows the client's: after a frame in which the client sent lines, or in
// which a server wait comes due, the server moves to the same time and the client reads all that
// it sent, which may make the client send again (answered in the same frame).
void MatchTest::sync() {
    // Each round may make the client send again, so it repeats until nothing is new. The limit of
    // 50 turns an endless exchange into a failure instead of a hang.
    for (int round = 0; round < 50; ++round) {
        network.poll();
        std::shared_ptr<game::CommunicatorSocket> socket = comm->api.socket();
        // Counts each connection once, when it is up. countedSocket_ holds the socket it has
        // counted, so a later one can never have the same address and be taken for it. The line
        // count starts again at 0 because linesSent() belongs to one socket.
        if (socket && socket != countedSocket_ && socket->isConnected()) {
            countedSocket_ = socket;
            ++connections_;
            syncedLines_ = 0;
        }
        const bool ours = socket && socket == countedSocket_;
        // With no socket, or one still connecting, there is no line count to read. Using the old
        // value makes it look unchanged, so only a due wait or an uncounted connection can cause a
        // step.
        const long long sent = ours ? static_cast<long long>(socket->linesSent()) : syncedLines_;
        const bool due = serverNext_ && *serverNext_ <= now();
        // Ends the sync when the server has nothing to learn. Say the client has sent 1 line and
        // syncedLines_ is 0: the first round steps the server and stores 1, and the second finds 1
        // == 1 and returns, unless a wait is due or the client has replied.
        if (!due && sent == syncedLines_ && connections_ == syncedConnections_) return;
        testing_support::DevServer::ClockStep step = server->stepClock(now(), connections_, sent);
        serverNext_ = step.next;
        syncedLines_ = sent;
        syncedConnections_ = connections_;
        // Nothing can be read without a connected socket, but another wait may already be due, so
        // the loop goes on.
        if (!ours) continue;
        // A closed socket ends the waiting too; the server may hang up as part of its script, and
        // the missing lines would then never come.
        bool read = testing_support::pollUntil(
            [&] { return !socket->isOpen() || static_cast<long long>(socket->linesReceived()) >= step.sent; },
            [&] { network.poll(); });
        if (!read) ADD_FAILURE() << "the client did not get the server's lines at " << now();
    }
    ADD_FAILURE() << "client and server kept answering each other at " << now();
}

void MatchTest::record(engine::Event& e) {
    // The time is that of the scene's clock, the same one that now() gives, so it can be compared
    // with the values a test takes from there.
    dispatched_.push_back({e.type(), now(), e.data()});
    if (e.type() == game::QuestionEvent::ANSWER_BY_PLAYER)
        if (auto* answer = dynamic_cast<game::QuestionEvent*>(&e)) answersShown.push_back(answer->answer);
}

void MatchTest::later(double seconds, std::function<void()> fn) {
    engine::Juggler::main().delayedCall(owner_, seconds, std::move(fn));
}

void MatchTest::playPlayer(engine::Event& e) {
    if (e.type() == MainGameEvent::START_TERR_SELECTION) {
        // Picks are used up one per choice, and when they run out the player stays passive. The
        // event carries an index from 0, so pick 3 is sent as 2.
        if (model->localSelect) {
            if (picksMade_ >= player.picks.size()) return;
            const int index = player.picks[picksMade_++] - 1;
            later(player.pickAfter, [this, index] { send(MainGameEvent::TERRITORY_SELECTED, index); });
        } else if (player.tapWhileOthersChoose && !tappedForOthers_) {
            // Set before the delayed call, so further choices by others cannot queue a second tap.
            // The 0 sent is territory 1.
            tappedForOthers_ = true;
            later(player.pickAfter, [this] { send(MainGameEvent::TERRITORY_SELECTED, 0); });
        }
        return;
    }
    auto* shown = dynamic_cast<game::QuestionEvent*>(&e);
    if (!shown || !shown->question) return;
    // Counted before the check for an active player, so questions the player only watches take a
    // number too. The keys of a script have to allow for them.
    const int number = ++questionsShown_;
    std::shared_ptr<game::Question> question = shown->question;
    // Boosters are sent whether or not the player is active in the question; only the answer
    // depends on that.
    if (auto it = player.boosters.find(number); it != player.boosters.end())
        for (const PlayerScript::Action& use : it->second)
            later(use.after, [this, type = use.value] { send(MainGameEvent::BOOSTER_USE_REQUEST, type); });
    auto it = player.answers.find(number);
    if (it == player.answers.end() || !question->localUserIsActive) return;
    // Runs after the event is gone, so it keeps the question by shared pointer and the answer's
    // value as a copy.
    later(it->second.after, [this, question, value = it->second.value] {
        std::shared_ptr<game::Answer> answer;
        // A typed number needs a new Answer holding the text. For a choice the script's value is
        // an option's id, and the question's own Answer object is sent.
        if (question->isNumeric()) {
            answer = std::make_shared<game::Answer>();
            answer->text = value;
        } else {
            for (const auto& option : question->multipleSelectAnswers)
                if (option->id == value) answer = option;
        }
        // A script that does not fit the fixture fails here by name and sends nothing, instead of
        // leaving the match to go wrong later.
        if (!answer) {
            ADD_FAILURE() << "question " << question->id << " has no option " << value;
            return;
        }
        game::QuestionEvent event(game::QuestionEvent::SEND_ANSWER, nullptr, answer);
        dispatcher().dispatchEvent(event);
    });
}

void MatchTest::send(const std::string& type, std::any data) {
    MainGameEvent event(type, false, std::move(data));
    dispatcher().dispatchEvent(event);
}

int MatchTest::count(const std::string& type) const {
    int n = 0;
    for (const auto& d : dispatched_) n += d.type == type;
    return n;
}

std::vector<double> MatchTest::times(const std::string& type) const {
    std::vector<double> out;
    for (const auto& d : dispatched_)
        if (d.type == type) out.push_back(d.time);
    return out;
}

std::vector<std::any> MatchTest::payloads(const std::string& type) const {
    std::vector<std::any> out;
    for (const auto& d : dispatched_)
        if (d.type == type) out.push_back(d.data);
    return out;
}

std::vector<MatchTest::Dispatched> MatchTest::since(double from,
                                                    const std::vector<std::string>& types) const {
    std::vector<Dispatched> out;
    for (const auto& d : dispatched_) {
        // The slack keeps an event stamped exactly at `from` even when that time was computed and
        // came out a hair too late.
        if (d.time < from - 1e-9) continue;
        if (!types.empty() && std::find(types.begin(), types.end(), d.type) == types.end()) continue;
        out.push_back(d);
    }
    return out;
}

std::vector<json> MatchTest::clientLines() const {
    std::vector<json> out;
    // parse() throws on a line that is not valid JSON, so a malformed message fails the test that
    // asks for the lines.
    for (const std::string& line : server->socketLinesReceived()) out.push_back(json::parse(line));
    return out;
}

std::vector<std::string> MatchTest::actionPaths() const {
    std::vector<std::string> out;
    for (const json& r : server->httpRequests())
        if (testing_support::DevServer::isGameAction(r)) out.push_back(r["path"].get<std::string>());
    return out;
}

std::vector<std::shared_ptr<game::AlertWindow>> MatchTest::alerts() const {
    std::vector<std::shared_ptr<game::AlertWindow>> out;
    // The layer holds other windows as well; the cast keeps the alerts and leaves them in the
    // layer's child order.
    for (size_t i = 0; i < scene->mainLayer->numChildren(); ++i)
        if (auto alert = std::dynamic_pointer_cast<game::AlertWindow>(scene->mainLayer->childAt(i)))
            out.push_back(alert);
    return out;
}

void MatchTest::dismiss(const std::shared_ptr<game::AlertWindow>& alert) {
    alert->close();
    run(game::BaseWindow::FADE_OUT_TIME + 0.1);
}

bool MatchTest::reported(const std::string& part) const {
    for (const auto& r : reports)
        if (r.find(part) != std::string::npos) return true;
    return false;
}

bool MatchTest::onHome() const {
    // Goes by whether the mediator has a home screen, while onConquestScreen() asks the navigation
    // controller for its current view.
    return homeMediator->homeScreen() != nullptr;
}

bool MatchTest::onConquestScreen() const {
    return scene->container->get<game::NavigationController>().currentView().is<game::ConquestScreen>();
}

} // namespace match_test
