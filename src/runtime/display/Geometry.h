/*
 * Value types for the display tree's arithmetic: points, rectangles held as origin plus size, and
 * affine matrices. Edges are derived from origin and size on demand, so the rectangle operations
 * work on edges and convert back at the end. Matrices carry points and rectangles between
 * coordinate spaces.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace rt {

struct Point {
    float x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

struct Rectangle {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rectangle&) const = default;

    float right() const { return x + width; }
    float bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    // Half-open on the far edges, so neighbouring rectangles never both contain a point.
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    // Rectangles that only touch give a zero-sized result rather than a negative one: {0,0,10,10}
    // with {10,0,5,5} gives {10,0,0,0}.
    Rectangle intersection(const Rectangle& o) const {
        float l = std::max(x, o.x), t = std::max(y, o.y);
        float r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        if (r <= l || b <= t) return {l, t, 0, 0};
        return {l, t, r - l, b - t};
    }
    // Empty rectangles get no special treatment, their origin still counts: {0,0,0,0} with
    // {10,10,5,5} gives {0,0,15,15}.
    Rectangle unite(const Rectangle& o) const {
        float l = std::min(x, o.x), t = std::min(y, o.y);
        float r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return {l, t, r - l, b - t};
    }
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point applyX(float x, float y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }

    // outer ∘ inner: first inner, then outer.
    static Matrix multiply(const Matrix& outer, const Matrix& inner) {
        // The inner translation goes through the outer linear part. With an outer scale of 2 and
        // an inner shift of 10, tx is 20, so x = 1 gives 22.
        return {outer.a * inner.a + outer.c * inner.b,       outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,       outer.b * inner.c + outer.d * inner.d,
                outer.a * inner.tx + outer.c * inner.ty + outer.tx, outer.b * inner.tx + outer.d * inner.ty + outer.ty};
    }
    Matrix inverted() const {
        float det = a * d - b * c;
        // A matrix that flattens the plane has no inverse; the all-zero result sends every finite
        // point to (0, 0) instead of dividing by zero.
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The translation is undone after the linear part. For scale 2 and tx 10 the inverse has
        // ia 0.5 and tx -5, so 14 maps back to 2.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // Axis-aligned bounds of a local rectangle after this transform.
    Rectangle transformRect(const Rectangle& r) const {
        // All four corners are needed because rotation, skew or mirroring can make any of them the
        // extreme one. Mirroring x turns {0,0,10,5} into {-10,0,10,5}.
        Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}), apply({r.right(), r.bottom()})};
        float l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            rr = std::max(rr, q.x);
            bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
};

}  // namespace rt
