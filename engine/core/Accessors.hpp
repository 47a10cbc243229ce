#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace engine {

// A number property of a tween target. The name identifies the property for overwriting and
// killTweensOf(target, name); an unnamed property is never overwritten.
struct Accessor {
    std::string name;
    std::function<double()> get;
    std::function<void(double)> set;

    // A plain number field; it must live as long as the tween's owner.
    static Accessor field(std::string name, double& value) {
        return {std::move(name), [&value] { return value; }, [&value](double v) { value = v; }};
    }
};

// A 24-bit RGB colour property, tweened channel by channel.
struct ColorAccessor {
    std::string name;
    std::function<std::uint32_t()> get;
    std::function<void(std::uint32_t)> set;
};

// Opacity tied to visibility ("autoAlpha"): visible while the opacity is above 0, invisible when
// it reaches 0. Its property name is "alpha", so it overwrites and is overwritten by "alpha" tweens.
struct AlphaVisibility {
    std::function<double()> getAlpha;
    std::function<void(double)> setAlpha;
    std::function<void(bool)> setVisible;
};

} // namespace engine
