#pragma once
#include "tests/support/UiScene.hpp"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class DisplayObject;
}

namespace question_test {

// The view scene with plain textures for every picture of the question round, and the texts its
// views show, for phone or tablet layouts.
class QuestionScene : public test_support::UiScene {
public:
    explicit QuestionScene(bool phone = true);

    // The centre of the object on the stage.
    static std::pair<double, double> centreOf(const engine::DisplayObject& object);
    void tapOn(const engine::DisplayObject& object);
    // Events of the type heard on the shared dispatcher since the scene started.
    size_t heard(const std::string& type) const;
    void listen(const std::string& type);

    std::vector<std::string> events;

private:
    std::vector<engine::Subscription> listeners_;
};

} // namespace question_test
