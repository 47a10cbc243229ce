/*
 * Fades an object through the main juggler's autoAlpha tween, or sets its opacity and visibility
 * at once.
 */
#include "game/utils/FadeUtil.hpp"

#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/DisplayProps.hpp"

namespace game {

void FadeUtil::fadeTo(const std::shared_ptr<engine::DisplayObject>& object, double seconds, double alpha,
                      double delay, engine::Ease ease) {
    if (!object) return;
    engine::Juggler::main()
        .tween(object, seconds)
        .autoAlpha(engine::DisplayProps::autoAlpha(*object), alpha)
        .delay(delay)
        .ease(ease)
        .start();
}

void FadeUtil::setShown(engine::DisplayObject& object, double alpha) {
    // The running tweens go first: one left alive would write its own opacity over the value set
    // here.
    engine::Juggler::main().killTweensOf(engine::Owner(object.weak_from_this()), "alpha");
    object.setAlpha(alpha);
    object.setVisible(alpha > 0);
}

} // namespace game
