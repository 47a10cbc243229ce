/*
 * Lists the event types as pairs of constant name and value, in a table built on the first call
 * and shared afterwards.
 */
#include "game/events/MainGameEvent.hpp"

namespace game {

const std::vector<MainGameEvent::TypeConstant>& MainGameEvent::typeConstants() {
// #name yields the constant's spelling and name its value; the trailing comma lets the entry
// written by hand follow the generated ones.
#define THANE_LIST_TYPE(name) TypeConstant{#name, name},
    static const std::vector<TypeConstant> constants{THANE_MAIN_GAME_EVENT_TYPES(
        THANE_LIST_TYPE) TypeConstant{"CLOSE_FRIEND_SELECTOR_WIN", CLOSE_FRIEND_SELECTOR_WIN}};
#undef THANE_LIST_TYPE
    return constants;
}

} // namespace game
