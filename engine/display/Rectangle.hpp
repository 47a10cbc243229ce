#pragma once
#include "engine/display/Point.hpp"

namespace engine {

// An axis-aligned rectangle; contains() includes the left and top edges, excludes right and bottom.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    Rectangle() = default;
    Rectangle(double px, double py, double w, double h) : x(px), y(py), width(w), height(h) {}

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return width <= 0 || height <= 0; }

    bool contains(double px, double py) const {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
    bool contains(const Point& p) const { return contains(p.x, p.y); }
    bool intersects(const Rectangle& o) const;
    // The overlap, or an empty rectangle at (0, 0) when there is none.
    Rectangle intersection(const Rectangle& o) const;
    // The smallest rectangle covering both; an empty rectangle counts as nothing.
    Rectangle unionWith(const Rectangle& o) const;

    bool operator==(const Rectangle& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

} // namespace engine
