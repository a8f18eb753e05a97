#pragma once

#include <cmath>

namespace spades {

// A point, offset or size on the plane of the table. In C++, y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    float Length() const { return std::hypot(x, y); }

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float Width = 0;
    float Height = 0;

    constexpr bool Contains(Vec2 point) const {
        return point.x >= x && point.x <= x + Width && point.y >= y && point.y <= y + Height;
    }
    friend constexpr bool operator==(Rect, Rect) = default;
};

// Components from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    friend constexpr bool operator==(Color, Color) = default;
};

template <class T>
constexpr T Lerp(T from, T to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

} // namespace spades
