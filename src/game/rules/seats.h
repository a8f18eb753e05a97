#pragma once

#include <array>

namespace spades {

// Seats are numbered 1 to 4 in playing order: South, West, North, East. Odd seats are team 1, even seats team 2.
inline constexpr int SeatCount = 4;
inline constexpr int HumanSeat = 1;
inline constexpr int LeftSeat = 2;
inline constexpr int PartnerSeat = 3;
inline constexpr int RightSeat = 4;
inline constexpr std::array<int, SeatCount> AllSeats{HumanSeat, LeftSeat, PartnerSeat, RightSeat};

constexpr bool IsSeat(int id) {
    return id >= 1 && id <= SeatCount;
}
constexpr int NextSeat(int seat) {
    return seat % SeatCount + 1;
}
constexpr int PartnerOf(int seat) {
    return NextSeat(NextSeat(seat));
}
constexpr int TeamIdOf(int seat) {
    return 2 - seat % 2;
}

// The position, 1 to 4, of a seat in a round that the first seat leads.
constexpr int PlayOrderOf(int seat, int firstSeat) {
    return (seat - firstSeat + SeatCount) % SeatCount + 1;
}

} // namespace spades
