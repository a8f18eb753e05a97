#pragma once

#include "svg.h"

#include <array>

/// Outlines and ornaments that several families share. Each is centred on the origin and about 100 units high.
namespace spades::art {

/// In the order of card ids.
enum Suit { Spades, Hearts, Clubs, Diamonds, SuitCount };

constexpr std::string_view SpadeShape =
    "M0-50C10-32 44-14 44 12C44 26 34 34 23 34C15 34 8 30 4 24C5 36 9 44 17 50H-17C-9 44-5 36-4 24"
    "C-8 30-15 34-23 34C-34 34-44 26-44 12C-44-14-10-32 0-50Z";
constexpr std::string_view HeartShape = "M0 48C-10 30-47 8-47-20C-47-36-36-46-23-46C-12-46-3-39 0-28"
                                        "C3-39 12-46 23-46C36-46 47-36 47-20C47 8 10 30 0 48Z";
constexpr std::string_view ClubShape =
    "M-17 50C-9 44-5 32-3 16C-8 28-16 33-27 33C-39 33-48 24-48 12S-39-9-28-9C-21-9-14-6-8-1C-16-10-21-18-21-29"
    "C-21-41-12-50 0-50S21-41 21-29C21-18 16-10 8-1C14-6 21-9 28-9C39-9 48 0 48 12S39 33 27 33C16 33 8 28 3 16"
    "C5 32 9 44 17 50Z";
constexpr std::string_view DiamondShape = "M0-52Q18-24 41 0Q18 24 0 52Q-18 24-41 0Q-18-24 0-52Z";
constexpr std::array<std::string_view, SuitCount> SuitShapes{SpadeShape, HeartShape, ClubShape, DiamondShape};

constexpr std::string_view SparkleShape = "M0-50Q7-7 50 0Q7 7 0 50Q-7 7-50 0Q-7-7 0-50Z";
constexpr std::string_view MoonShape = "M8-50A50 50 0 1 0 48 16A41 41 0 0 1 8-50Z";
/// Grows upwards from the origin.
constexpr std::string_view LeafShape = "M0 0Q-36-44 0-100Q36-44 0 0Z";

/// A star with a point straight up. With many shallow points it is a seal.
std::string StarShape(int points, double outerRadius, double innerRadius);
std::string PolygonShape(int corners, double radius);
/// A disc edged with round lobes that spring from the given radius.
std::string ScallopShape(int lobes, double radius);
/// Evenly spaced wedges, as wide as the gaps between them.
std::string RaysShape(int rays, double radius);

/// A spade with an inlaid panel of scrollwork.
void DrawOrnateSpade(Svg& svg, const Paint& body, const Paint& inlay, Color scrolls);
/// Two branches that rise from the bottom of a circle through `sweep` degrees on each side.
void DrawLaurel(Svg& svg, double radius, double sweep, double leafLength, const Style& style);
void DrawFlower(Svg& svg, const Place& place, Color petals, Color heart);
void DrawSnowflake(Svg& svg, const Place& place, Color color, double opacity);

/// The `index`th point of a sequence that covers the unit square evenly and looks random.
Point Scatter(int index);

} // namespace spades::art
