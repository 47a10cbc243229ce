/*
 * Sets up a scene in which the question views can be built without the real art, and gives tests
 * the means to tap objects and record events. The constructor registers plain textures under the
 * names the views ask for and a small table of English texts. Taps go through the centre of an
 * object's bounds, and events from the dispatcher gather in one list that can be counted by type.
 */
#include "tests/game/question/QuestionScene.hpp"

#include "engine/display/DisplayObject.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"

#include <algorithm>

namespace question_test {

QuestionScene::QuestionScene(bool phone) : UiScene({}, {0, 0, 480, 320}, phone) {
    const char* skins[] = {"MultipleChoiceBg", "MultipleChoicePercentage", "AnswerInputTextBg",
                           "BaseButtonSepia",  "InvertedBaseButtonWhite",  "questionBg",
                           "questAuthorBg"};
    for (const char* id : skins) {
        engine::Rectangle grid = game::UserInterfaceFactory::getScale9Rect(id);
        // The size is derived from the scale-9 grid so that the grid fits inside with a border on
        // all sides. A grid at x = 10 with width 4 gives 2 * 10 + 4 + 2 = 26, leaving 10 on the
        // left and 12 on the right.
        addTexture(id, 2 * grid.x + grid.width + 2, 2 * grid.y + grid.height + 2);
    }
    const std::pair<const char*, std::pair<double, double>> images[] = {
        {"backspaceIcon", {32, 24}},   {"enterIcon", {28, 24}},       {"digitalInputBgPattern", {16, 16}},
        {"downVoteButton", {40, 40}},  {"upVoteButton", {40, 40}},    {"target_0", {22, 28}},
        {"target_1", {22, 28}},        {"target_2", {22, 28}},        {"battleAttackerIcon", {34, 30}},
        {"duelAvatarBg", {40, 40}},    {"avatarKnight_0", {40, 52}},  {"avatarKnight_1", {40, 52}},
        {"avatarKnight_2", {40, 52}},  {"castle_3_tower", {44, 44}},  {"castle_flag", {44, 44}},
        {"answerFluorish", {160, 26}}, {"particleTexture", {16, 16}},
    };
    for (const auto& [id, size] : images) addTexture(id, size.first, size.second);

    game::LocaleController::Table texts;
    texts["LOC_QuestionBy"].text = "Question by";
    texts["rightanswer"].text = "Right answer";
    texts["youranswer"].text = "Your answer";
    texts["Enter"].text = "Enter";
    texts["ratequestion"].text = "Rate this question";
    locale().setTexts("en", std::move(texts));
}

std::pair<double, double> QuestionScene::centreOf(const engine::DisplayObject& object) {
    // The bounds are taken in stage coordinates, so the object has to be on the stage: x = 100 and
    // width 40 give the centre 120.
    engine::Rectangle r = object.getBounds(object.stage());
    return {r.x + r.width / 2, r.y + r.height / 2};
}

void QuestionScene::tapOn(const engine::DisplayObject& object) {
    auto [x, y] = centreOf(object);
    tap(x, y);
}

void QuestionScene::listen(const std::string& type) {
    // The subscription is kept with the scene, and the listener writes to the scene's own list.
    listeners_.push_back(
        dispatcher().addEventListener(type, [this](engine::Event& e) { events.push_back(e.type()); }));
}

// A type that was not passed to listen() beforehand counts as 0, even if it was dispatched.
size_t QuestionScene::heard(const std::string& type) const {
    return static_cast<size_t>(std::count(events.begin(), events.end(), type));
}

} // namespace question_test
