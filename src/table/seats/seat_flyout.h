#pragma once

#include "engine/widgets.h"

namespace spades {

// A part of a seat that unfolds with one clip and folds away with another: the emoji wheel, a throw bar or the boss's
// message. It takes no taps while it folds. On a seat that lacks the part it never opens.
class SeatFlyout {
public:
    struct Clips {
        const char* Open;
        const char* Close;
    };

    SeatFlyout(const Node& part, Clips clips, int layer);

    bool IsOpen() const { return _IsOpen; }
    // Gives the time it takes.
    float Open();
    void Close();
    // At once, without the clip.
    void Hide();

private:
    Routine Fold();

    ClipPlayer _Part;
    Clips _Clips;
    bool _IsOpen = false;
    RoutineSlot _Folding;
};

} // namespace spades
