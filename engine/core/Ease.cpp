/*
 * Stateless curves that map progress t, from 0 to 1, onto an eased fraction. Out and in forms
 * mirror each other as 1 - f(1 - t): the power and back curves start from the in form, elastic and
 * bounce from the out form, while the sine forms are written out directly. In-out forms join
 * half-size copies of both at 0.5.
 */
#include "engine/core/Ease.hpp"

#include <cmath>
#include <numbers>

namespace engine::ease {
namespace {

template <int N>
double powerIn(double t) {
    double r = 1;
    for (int i = 0; i < N; ++i) r *= t;
    return r;
}

template <int N>
double powerOut(double t) {
    return 1 - powerIn<N>(1 - t);
}

template <int N>
double powerInOut(double t) {
    // For N = 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    return t < 0.5 ? powerIn<N>(2 * t) / 2 : 1 - powerIn<N>(2 - 2 * t) / 2;
}

// An in-out made of an in-curve on the first half and the out-curve on the second.
double inOut(double (*in)(double), double (*out)(double), double t) {
    return t < 0.5 ? in(2 * t) / 2 : 0.5 + out(2 * t - 1) / 2;
}

constexpr double kOvershoot = 1.70158;
constexpr double kPeriod = 0.3;

} // namespace

double linear(double t) {
    return t;
}
double quadIn(double t) {
    return powerIn<2>(t);
}
double quadOut(double t) {
    return powerOut<2>(t);
}
double quadInOut(double t) {
    return powerInOut<2>(t);
}
double cubicIn(double t) {
    return powerIn<3>(t);
}
double cubicOut(double t) {
    return powerOut<3>(t);
}
double cubicInOut(double t) {
    return powerInOut<3>(t);
}
double quartIn(double t) {
    return powerIn<4>(t);
}
double quartOut(double t) {
    return powerOut<4>(t);
}
double quartInOut(double t) {
    return powerInOut<4>(t);
}
double quintIn(double t) {
    return powerIn<5>(t);
}
double quintOut(double t) {
    return powerOut<5>(t);
}
double quintInOut(double t) {
    return powerInOut<5>(t);
}

double sineIn(double t) {
    // The cosine of pi / 2 is not exactly 0 in floating point, so the end value is returned
    // directly to land on 1.
    return t >= 1 ? 1 : 1 - std::cos(t * std::numbers::pi / 2);
}
double sineOut(double t) {
    return std::sin(t * std::numbers::pi / 2);
}
double sineInOut(double t) {
    return t >= 1 ? 1 : (1 - std::cos(t * std::numbers::pi)) / 2;
}

double backIn(double t) {
    // Negative at first, down to about -0.1 near t = 0.42, so a tweened value briefly moves away
    // from its goal.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}
double backOut(double t) {
    return 1 - backIn(1 - t);
}
double backInOut(double t) {
    return inOut(backIn, backOut, t);
}

double elasticOut(double t) {
    // The formula alone would end at about 1.0005 for t = 1, so the ends are fixed here.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return std::pow(2, -10 * t) * std::sin((t - kPeriod / 4) * 2 * std::numbers::pi / kPeriod) + 1;
}
double elasticIn(double t) {
    return 1 - elasticOut(1 - t);
}
double elasticInOut(double t) {
    return inOut(elasticIn, elasticOut, t);
}

double bounceOut(double t) {
    constexpr double k = 7.5625;
    // Four arcs of the same parabola meet at height 1; shifting t centres each later arc on its
    // low point, 0.75, 0.9375 and then 0.984375.
    if (t < 1 / 2.75) return k * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return k * t * t + 0.984375;
}
double bounceIn(double t) {
    return 1 - bounceOut(1 - t);
}
double bounceInOut(double t) {
    return inOut(bounceIn, bounceOut, t);
}

} // namespace engine::ease
