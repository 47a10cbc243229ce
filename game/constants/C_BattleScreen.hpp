#pragma once

namespace game {

// The values of the `type` field of the game server's battle screen list.
struct C_BattleScreen {
    static constexpr const char* BATTLEFIELD = "battlefield";         // the armies as they now stand
    static constexpr const char* ANSWER_QUESTION = "answer_question"; // a question for the local player
    static constexpr const char* ARMY_SUMMARY = "army_summary";       // the opponent's duels, to replay
    static constexpr const char* HOME_SCREEN = "home";                // the local player's turn is over
    static constexpr const char* END = "end";                         // the battle is over
    static constexpr const char* NULL_SCREEN = "null_screen";         // no screen
};

} // namespace game
