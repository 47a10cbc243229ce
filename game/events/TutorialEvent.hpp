#pragma once
#include "engine/core/Event.hpp"

#include <string>
#include <utility>

namespace game {

// A tutorial message of a battle: a localised title and text and which message it is. It does
// not bubble.
class TutorialEvent : public engine::Event {
public:
    static constexpr const char* SHOW_STATIC_TUTORIAL = "SHOW_STATIC_TUTORIAL";
    static constexpr const char* SHOW_DYNAMIC_TUTORIAL = "SHOW_DYNAMIC_TUTORIAL";
    // The player closed a message (empty title and text, id 0).
    static constexpr const char* TUTORIAL_MESSAGE_DISMISSED = "TUTORIAL_MESSAGE_DISMISSED";

    // Static messages, before a question.
    static constexpr int FIRST_QUESTION = 1;
    static constexpr int SECOND_QUESTION = 2;
    static constexpr int FIRST_ATTACK_QUESTION = 3;
    // Dynamic hints, when no unit was picked for a while.
    static constexpr int ATTACKER_SELECTION = 4;
    static constexpr int DEFENDER_SELECTION = 5;
    static constexpr int RESTORE_SELECTION = 6;
    static constexpr int DESTROY_SELECTION = 7;

    TutorialEvent(std::string type, std::string title, std::string text, int id)
        : engine::Event(std::move(type)), title(std::move(title)), text(std::move(text)), id(id) {}

    std::string title;
    std::string text;
    int id = 0;
};

} // namespace game
