#pragma once
#include "engine/display/Point.hpp"
#include "engine/display/Rectangle.hpp"

namespace engine {

// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Matrix() = default;
    Matrix(double ma, double mb, double mc, double md, double mtx, double mty)
        : a(ma), b(mb), c(mc), d(md), tx(mtx), ty(mty) {}

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    // The transform of a display object: pivot first, then scale, rotation and position.
    static Matrix compose(double x, double y, double pivotX, double pivotY, double scaleX, double scaleY,
                          double rotation);

    // This transform followed by `then`.
    Matrix concat(const Matrix& then) const;
    Matrix inverted() const;
    double determinant() const { return a * d - b * c; }
    Point transform(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point transform(double x, double y) const { return transform(Point{x, y}); }
    // The axis-aligned bounds of a transformed rectangle.
    Rectangle transformBounds(const Rectangle& r) const;
    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
};

} // namespace engine
