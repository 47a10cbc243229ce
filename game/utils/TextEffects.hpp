#pragma once
#include "engine/core/Subscription.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace engine {
class TextField;
}

namespace game {

// Text animations: a typewriter that reveals a text one character per frame, and a counter that
// runs a number to a target. At most one effect runs per text field; a new one replaces it. An
// effect keeps its field alive and runs to its end even when the field leaves the screen.
class TextEffects {
public:
    TextEffects() = default;
    TextEffects(const TextEffects&) = delete;
    TextEffects& operator=(const TextEffects&) = delete;

    // Empties the field now and shows one more character of the text on each following frame.
    void showIncrementally(std::shared_ptr<engine::TextField> tf, const std::string& text);
    // Counts the field from `from` to `to` over the duration (default easing), showing prefix, the
    // value rounded to a whole number and suffix every third frame and always the exact target last.
    void animateNumericValue(std::shared_ptr<engine::TextField> tf, std::int64_t to, double duration,
                             std::int64_t from = 0, const std::string& prefix = "",
                             const std::string& suffix = "");

    // Ends the field's effect where it is, if one runs; the field keeps the text it shows.
    void stop(const engine::TextField& tf);

    std::size_t runningEffects() const { return effects_.size(); }

private:
    struct Effect;

    void start(std::shared_ptr<Effect> effect);
    void onFrame();

    std::map<const engine::TextField*, std::shared_ptr<Effect>> effects_;
    std::int64_t frameCounter_ = 0;
    engine::Subscription frameHandler_;
};

} // namespace game
