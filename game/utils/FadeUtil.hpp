#pragma once
#include "engine/core/Ease.hpp"

#include <memory>

namespace engine {
class DisplayObject;
} // namespace engine

namespace game {

// The views' fades: a fade to opacity 0 also makes the object invisible when it ends, and a
// fade from 0 makes it visible as it starts. The tween belongs to the object itself, so it takes
// over (or is taken over by) the object's other opacity tweens and ends with the object.
class FadeUtil {
public:
    // Fades to `alpha` over `seconds`, starting after `delay`.
    static void fadeTo(const std::shared_ptr<engine::DisplayObject>& object, double seconds, double alpha,
                       double delay = 0, engine::Ease ease = engine::ease::byDefault);
    // Opacity and visibility at once, stopping the object's running opacity tweens.
    static void setShown(engine::DisplayObject& object, double alpha);
};

} // namespace game
