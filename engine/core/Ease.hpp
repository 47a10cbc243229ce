#pragma once

namespace engine {

// An easing: progress 0..1 in, eased progress out (0 at 0, 1 at 1; back and elastic overshoot).
using Ease = double (*)(double);

namespace ease {

double linear(double t);
double quadIn(double t);
double quadOut(double t);
double quadInOut(double t);
double cubicIn(double t);
double cubicOut(double t);
double cubicInOut(double t);
double quartIn(double t);
double quartOut(double t);
double quartInOut(double t);
double quintIn(double t);
double quintOut(double t);
double quintInOut(double t);
double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);
double backIn(double t); // overshoot 1.70158
double backOut(double t);
double backInOut(double t);
double elasticIn(double t); // amplitude 1, period 0.3
double elasticOut(double t);
double elasticInOut(double t);
double bounceIn(double t);
double bounceOut(double t);
double bounceInOut(double t);

// "Strong" is the fifth power.
inline constexpr Ease strongIn = quintIn;
inline constexpr Ease strongOut = quintOut;
inline constexpr Ease strongInOut = quintInOut;

// What a tween uses when it names no ease.
inline constexpr Ease byDefault = quadOut;

} // namespace ease
} // namespace engine
