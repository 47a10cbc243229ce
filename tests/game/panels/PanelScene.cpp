/*
 * Sets up the world the panel tests run in: a container with the user model and both panel
 * mediators, textures for the pictures the panels look up, and the English texts that the tests
 * later compare with. Tests then drive it through the shared dispatcher or by taps. Events sent
 * here reach the mediators as they would in play, and events of the types a test has asked for are
 * recorded with their payloads. Recording starts at the call to listen, so that call has to come
 * before the action being tested.
 */
#include "tests/game/panels/PanelScene.hpp"

#include "engine/display/DisplayObject.hpp"
#include "engine/wiring/Container.hpp"
#include "game/constants/C_Booster.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/mediators/MoneyPanelMediator.hpp"
#include "game/mediators/TimerPanelMediator.hpp"
#include "game/models/UserModel.hpp"

namespace panels_test {

PanelScene::PanelScene(bool phone)
    : UiScene(
          [](engine::Container& c) {
              // The three registrations are handed to the base scene, which is built before the
              // members, so the container exists when the shared pointers below are fetched from
              // it.
              c.make<game::UserModel>();
              c.make<game::TimerPanelMediator>();
              c.make<game::MoneyPanelMediator>();
          },
          {0, 0, 480, 320}, phone),
      userModel(container->shared<game::UserModel>()),
      timerMediator(container->shared<game::TimerPanelMediator>()),
      moneyMediator(container->shared<game::MoneyPanelMediator>()) {
    for (const char* type : game::C_Booster::TYPES) addTexture(type, 60, 44);
    const std::pair<const char*, std::pair<double, double>> images[] = {
        {"coinBig", {24, 24}},
        {"diamondBig", {24, 22}},
        {"moneyBgHorizontal", {100, 50}},
        {"moneyBgVertical", {56, 110}},
    };
    for (const auto& [id, size] : images) addTexture(id, size.first, size.second);

    game::LocaleController::Table texts;
    auto text = [&texts](const char* id, const char* value, bool special = false) {
        texts[id].text = value;
        texts[id].special = special;
    };
    text("YouArePlayingQuestion", "Answer now!");
    text("YouAreNotPlayingQuestion", "Watch the others answer");
    text("ChooseTargetTerritory", "Choose a territory to attack");
    text("ChooseTerritory", "Choose a territory");
    // The two texts with a {|name|} placeholder are the ones marked special; a player named Boyana
    // turns this one into "Boyana chooses a target".
    text("OtherPlayerChoosesTargetTerritory", "{|name|} chooses a target", true);
    text("OtherPlayerChoosesTerritory", "{|name|} chooses a territory", true);
    text("LOC_Cancel", "Cancel");
    text("LOC_BoosterDesc_questionAverage", "Average");
    text("LOC_BoosterDesc_questionInterval", "Interval");
    locale().setTexts("en", std::move(texts));
}

PanelScene::~PanelScene() {
    // Drops the subscriptions while the whole scene is still alive, because their lambdas capture
    // this and append to events_.
    listeners_.clear();
}

std::pair<double, double> PanelScene::centreOf(const engine::DisplayObject& object) {
    // The bounds are taken in stage coordinates, so the centre can be passed straight to tap,
    // however deeply the object is nested.
    engine::Rectangle r = object.getBounds(object.stage());
    return {r.x + r.width / 2, r.y + r.height / 2};
}

void PanelScene::tapOn(const engine::DisplayObject& object) {
    auto [x, y] = centreOf(object);
    tap(x, y);
}

void PanelScene::listen(const std::string& type) {
    listeners_.push_back(dispatcher().addEventListener(
        type, [this](engine::Event& e) { events_.emplace_back(e.type(), e.data()); }));
}

std::vector<std::any> PanelScene::heard(const std::string& type) const {
    // Payloads come back as copies in the order they were heard; a type never passed to listen
    // gives an empty list.
    std::vector<std::any> found;
    for (const auto& [t, data] : events_)
        if (t == type) found.push_back(data);
    return found;
}

void PanelScene::send(const std::string& type, std::any data) {
    // The event lives on the stack and ends with this call, so a listener may copy its payload but
    // must not keep a reference to the event.
    game::MainGameEvent event(type, false, std::move(data));
    dispatcher().dispatchEvent(event);
}

} // namespace panels_test
