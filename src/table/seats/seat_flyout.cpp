/*
 * Plays a part's opening and closing clips, and hides the part once the closing one has run.
 */
#include "table/seats/seat_flyout.h"

namespace spades {

SeatFlyout::SeatFlyout(const Node& part, Clips clips, int layer) : _Part(part), _Clips(clips) {
    _Part.SetSortingOrder(layer);
    Hide();
}

float SeatFlyout::Open() {
    if (!_Part)
        return 0;
    // A fold still under way would otherwise hide the part after it has been reopened.
    _Folding.Stop();
    _IsOpen = true;
    _Part.Show();
    _Part.SetInputEnabled(true);
    return _Part.Play(_Clips.Open);
}

void SeatFlyout::Close() {
    // A repeated Close does not restart the clip.
    if (std::exchange(_IsOpen, false))
        _Folding.Replace(Fold());
}

void SeatFlyout::Hide() {
    _IsOpen = false;
    _Part.Hide();
}

Routine SeatFlyout::Fold() {
    _Part.SetInputEnabled(false);
    co_await Wait(_Part.Play(_Clips.Close));
    _Part.Hide();
}

} // namespace spades
