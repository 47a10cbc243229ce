/*
 * Follows one press at a time by its id and hands back a touch only when that press ends over the
 * object.
 */
#include "engine/kit/TapTracker.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TouchEvent.hpp"
#include "engine/kit/TouchClaims.hpp"

#include <algorithm>

namespace engine {

const Touch* TapTracker::onTouch(const TouchEvent& e, Sprite& self) {
    if (pressId_ == 0) {
        if (const Touch* t = e.getTouch(&self, TouchPhase::Began)) pressId_ = t->pressId;
        return nullptr;
    }
    auto it = std::find_if(e.touches().begin(), e.touches().end(),
                           [this](const Touch& t) { return t.pressId == pressId_; });
    if (it == e.touches().end()) return nullptr;
    // Checked before the phase, so a press that is already claimed when it ends does not count as
    // a tap.
    if (TouchClaims::claimedByOther(*it, self)) {
        pressId_ = 0;
        return nullptr;
    }
    if (it->phase != TouchPhase::Ended) return nullptr;
    pressId_ = 0;
    Stage* s = self.stage();
    DisplayObject* hit = s ? s->hitTest({it->globalX, it->globalY}, true) : nullptr;
    return hit && self.contains(hit) ? &*it : nullptr;
}

} // namespace engine
