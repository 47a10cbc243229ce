#pragma once
#include "engine/core/Ease.hpp"
#include "engine/core/Owner.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// One property a tween moves. Filled by TweenBuilder; `from` is read when the tween starts.
struct TweenTrack {
    enum class Kind { Number, Color, Alpha };
    Kind kind = Kind::Number;
    std::string name;
    std::function<double()> get; // Number and Alpha
    std::function<void(double)> set;
    std::function<std::uint32_t()> getColor; // Color
    std::function<void(std::uint32_t)> setColor;
    std::function<void(bool)> setVisible; // Alpha
    double from = 0;
    double to = 0;
    bool active = true;
};

// Everything a tween is: what TweenBuilder collects and Juggler::start takes.
struct TweenDefinition {
    Owner target;
    double duration = 0;
    double delay = 0;
    Ease ease = ease::byDefault;
    int repeat = 0; // legs after the first; -1 endless
    bool yoyo = false;
    std::vector<TweenTrack> tracks;
    std::function<void()> onStart, onUpdate, onComplete;
};

} // namespace engine
