#pragma once
#include "engine/core/Accessors.hpp"
#include "engine/core/TaskHandle.hpp"
#include "engine/core/TweenDefinition.hpp"

#include <memory>

namespace engine {

class Juggler;

// Options of one tween, then start():
//
//     juggler.tween(view, 0.35)
//         .to({"x", [v] { return v->x(); }, [v](double x) { v->setX(x); }}, 100)
//         .ease(ease::backOut)
//         .onComplete(done)
//         .start();
//
// A tween reads its start values when its delay ends. A new tween of a (target, property) takes
// the property over from running tweens of the same target when it starts; a tween left with no
// property stops without completing. Duration 0 with no delay applies at once, inside start().
// A tween that is built and never started is reported.
class [[nodiscard]] TweenBuilder {
public:
    TweenBuilder(std::weak_ptr<Juggler> juggler, Owner target, double duration);
    TweenBuilder(TweenBuilder&& other) noexcept;
    TweenBuilder(const TweenBuilder&) = delete;
    TweenBuilder& operator=(const TweenBuilder&) = delete;
    ~TweenBuilder();

    TweenBuilder& to(Accessor property, double value);
    TweenBuilder& toColor(ColorAccessor property, std::uint32_t rgb);
    TweenBuilder& autoAlpha(AlphaVisibility fade, double alpha); // see AlphaVisibility

    TweenBuilder& delay(double seconds);
    TweenBuilder& ease(Ease ease);                      // default ease::byDefault
    TweenBuilder& repeat(int count);                    // legs after the first: 0 once, -1 endless
    TweenBuilder& yoyo(bool on = true);                 // every second leg runs backwards
    TweenBuilder& onStart(std::function<void()> fn);    // when the delay ends
    TweenBuilder& onUpdate(std::function<void()> fn);   // after each change of the values
    TweenBuilder& onComplete(std::function<void()> fn); // after the last leg, not when killed

    TaskHandle start();

private:
    std::weak_ptr<Juggler> juggler_;
    TweenDefinition spec_;
    bool pending_ = true;
};

} // namespace engine
