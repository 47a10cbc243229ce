/*
 * Builds, chains and inverts affine transforms and finds the bounds of transformed rectangles;
 * each method returns a new value and leaves its operands alone.
 */
#include "engine/display/Matrix.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

Matrix Matrix::compose(double x, double y, double pivotX, double pivotY, double scaleX, double scaleY,
                       double rotation) {
    double cosR = 1, sinR = 0;
    if (rotation != 0) {
        cosR = std::cos(rotation);
        sinR = std::sin(rotation);
    }
    Matrix m{scaleX * cosR, scaleX * sinR, -scaleY * sinR, scaleY * cosR, x, y};
    if (pivotX != 0 || pivotY != 0) {
        // Chosen so that the pivot lands on (x, y): with scale 2, pivot 10 and x 100, tx is 80,
        // and 10 * 2 + 80 is 100 again.
        m.tx = x - m.a * pivotX - m.c * pivotY;
        m.ty = y - m.b * pivotX - m.d * pivotY;
    }
    return m;
}

Matrix Matrix::concat(const Matrix& n) const {
    return {a * n.a + b * n.c, a * n.b + b * n.d,          c * n.a + d * n.c,
            c * n.b + d * n.d, tx * n.a + ty * n.c + n.tx, tx * n.b + ty * n.d + n.ty};
}

Matrix Matrix::inverted() const {
    double det = determinant();
    // A flattened transform has no inverse. This avoids dividing by zero, and maps every point to
    // (-tx, -ty).
    if (det == 0) return {0, 0, 0, 0, -tx, -ty};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Rectangle Matrix::transformBounds(const Rectangle& r) const {
    Point p[4] = {transform(r.x, r.y), transform(r.right(), r.y), transform(r.x, r.bottom()),
                  transform(r.right(), r.bottom())};
    double minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    // All four corners count, since rotation or a negative scale can make any of them the extreme.
    for (const auto& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace engine
