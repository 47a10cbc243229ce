/*
 * Handles only flag or read the shared state; once that is gone, cancel() does nothing and
 * active() is false.
 */
#include "engine/core/TaskHandle.hpp"

namespace engine {

void TaskHandle::cancel() {
    if (auto state = state_.lock()) state->cancelled = true;
}

bool TaskHandle::active() const {
    auto state = state_.lock();
    return state && !state->done();
}

} // namespace engine
