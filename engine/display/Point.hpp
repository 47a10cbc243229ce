/*
 * Small value type for 2D arithmetic, whose operators return new points and leave their operands
 * unchanged.
 */
#pragma once
#include <cmath>

namespace engine {

// A position or a vector in some coordinate space.
struct Point {
    double x = 0;
    double y = 0;

    Point() = default;
    Point(double px, double py) : x(px), y(py) {}

    Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    Point operator*(double f) const { return {x * f, y * f}; }
    // Exact comparison with no tolerance, so results of different calculations may differ in the
    // last bits.
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
    double length() const { return std::hypot(x, y); }
    static double distance(const Point& a, const Point& b) { return (a - b).length(); }
};

} // namespace engine
