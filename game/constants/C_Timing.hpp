#pragma once

namespace game {

// Durations of the game sequences, in seconds.
struct C_Timing {
    // Both players' answers stay shown this long before the question is hidden.
    static constexpr double DIGITAL_ANSWER_DURATION = 8;
    // A question of the opponent's turn replay stays shown this long.
    static constexpr double BATTLE_QUESTION_SUMMARY = 8;
    // Pause after a unit is shown destroyed.
    static constexpr double DESTROY_ANIMATION_DURATION = 3;
    // Pause after a unit is shown defending.
    static constexpr double DEFENSE_ANIMATION_DURATION = 3;
    // Answer time of a battle question.
    static constexpr double BATTLE_QUESTION_DURATION = 15;
    // Between marking the attacker and marking the target.
    static constexpr double QUESTION_UNIT_SELECT = 1.5;
    // Between marking the units and the question.
    static constexpr double QUESTION_UNITS_SELECT_AND_TARGET = 3;
    // Spacing of the replays of the opponent's boosters.
    static constexpr double BOOSTER_REPLAY_DURATION = 5;
    // The battle introduction before the units are drawn.
    static constexpr double BATTLE_INTRO = 7;
    // Pause after a phase message before play continues.
    static constexpr double BATTLE_PHASES_MESSAGE = 3;
    // How long the conquest category wheel turns before the question shows.
    static constexpr double CATEGORY_WHEEL_STOP = 6;
};

} // namespace game
