/*
 * Puts a built question display into a running scene and records the answers it sends, so tests
 * can act as the player and look at the result. Key presses are made by dispatching the numpad's
 * own events, which skips hit testing and goes straight to the display's handling. Recorded
 * answers are shared with the event that carried them, so a later change by another listener shows
 * here too.
 */
#pragma once
#include "engine/core/Subscription.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/TextField.hpp"
#include "engine/kit/ProgressBar.hpp"
#include "game/data/Answer.hpp"
#include "game/data/Question.hpp"
#include "game/events/QuestionEvent.hpp"
#include "game/models/Player.hpp"
#include "game/views/components/Numpad.hpp"
#include "game/views/components/QuestionDisplay.hpp"
#include "tests/game/question/QuestionFactory.hpp"
#include "tests/game/question/QuestionScene.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace question_test {

// A built question display in the view scene (phone layout), three players in slots 0 to 2, and
// the answers it sends.
class DisplayFixture : public ::testing::Test {
protected:
    DisplayFixture() {
        scene.subLayer->addChild(display);
        display->create();
        sent_ = scene.dispatcher().on<game::QuestionEvent>(
            game::QuestionEvent::SEND_ANSWER,
            [this](game::QuestionEvent& e) { answers.push_back(e.answer); });
    }

    // With the default of -1 the event goes out without a payload, as for enter; digits 0 to 9
    // travel as an int.
    void press(const char* keyType, int digit = -1) {
        if (digit >= 0)
            display->numpad()->dispatchEventWith(keyType, false, digit);
        else
            display->numpad()->dispatchEventWith(keyType);
    }
    void type(const std::string& digits) {
        // '7' - '0' is 7. The text must hold digits only: a minus sign would give -3 and go out
        // with no payload.
        for (char c : digits) press(game::Numpad::DIGIT_PRESSED, c - '0');
    }
    void enter() { press(game::Numpad::ENTER_PRESSED); }
    // The texts of the answers sent so far.
    std::vector<std::string> sentTexts() const {
        std::vector<std::string> texts;
        for (const auto& a : answers) texts.push_back(a ? a->text : "<none>");
        return texts;
    }

    QuestionScene scene;
    std::shared_ptr<game::QuestionDisplay> display = std::make_shared<game::QuestionDisplay>();
    std::vector<std::shared_ptr<game::Player>> players = question_test::players(3);
    std::vector<std::shared_ptr<game::Answer>> answers;

private:
    // Declared last and so destroyed first: the listener is gone before the answers it writes to
    // and the scene it listens on.
    engine::Subscription sent_;
};

} // namespace question_test
