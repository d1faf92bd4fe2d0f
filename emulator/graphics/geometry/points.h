// Points and angles of the picture. Points are pixels of the session's bitmap, so y grows downwards.
#pragma once

#include <numbers>
#include <vector>

struct PixelPoint {
    int x = 0;
    int y = 0;

    bool operator==(const PixelPoint&) const = default;
};

/// Points that are joined by straight lines.
using PixelPath = std::vector<PixelPoint>;

constexpr double full_turn = 2 * std::numbers::pi;
constexpr double right_angle = std::numbers::pi / 2;

/// Adds a half and drops the fraction. Unlike std::lround, that takes a negative value towards zero.
constexpr int rounded(double pixels)
{
    return static_cast<int>(pixels + 0.5);  // NOLINT(bugprone-incorrect-roundings)
}

/// The direction of a vector whose y grows upwards, from 0 to `full_turn`.
double direction_of(int x, int y);

/// Adds a point to a path, unless the path already ends there.
void extend_path(PixelPath& path, PixelPoint point);
