#pragma once

namespace engine {

class DisplayObject;
class Touch;

// Which object has taken a press for itself: a scroller that starts dragging, a slider whose
// thumb is held. Other controls that follow the same press (a button under the finger) give it
// up once it is claimed. The first live claimer keeps a press until it releases it.
class TouchClaims {
public:
    // Claims the press unless another live object holds it; true when `claimer` holds it now.
    static bool claim(const Touch& touch, const DisplayObject& claimer);
    // The live holder of the press, or null.
    static const DisplayObject* holder(const Touch& touch);
    // Whether someone other than `self` holds the press.
    static bool claimedByOther(const Touch& touch, const DisplayObject& self);
    // Gives the press up (the claimer, when the touch ends or it stops following it).
    static void release(const Touch& touch, const DisplayObject& claimer);
};

} // namespace engine
