#pragma once

namespace engine {

// Event types of the display tree.
struct DisplayEvent {
    // On the object put into a container; bubbles, so a root sees every attach below it.
    static constexpr const char* ADDED = "added";
    // On the object taken out of a container, before it leaves; bubbles.
    static constexpr const char* REMOVED = "removed";
    // On every object of a subtree that became part of the stage (after it did).
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    // On every object of a subtree about to leave the stage (while it is still there).
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    // A TouchEvent; bubbles.
    static constexpr const char* TOUCH = "touch";
    // A movie clip reached its last frame, or an emitter finished.
    static constexpr const char* COMPLETE = "complete";
};

} // namespace engine
