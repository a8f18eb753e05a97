#pragma once

#include "foundation/flux/observer.h"
#include "game/model/throwable.h"
#include "game/rules/seats.h"

namespace spades {

// Shows the throws that the app store passes on, one at a time: one that comes during another's flight is not seen.
class UIThrowablesRenderer : public BaseSceneObserver {
public:
    // The avatars of seats 1 to 4.
    using Avatars = std::array<Node, SeatCount>;

    explicit UIThrowablesRenderer(Avatars avatars) : _Avatars(std::move(avatars)) {}

    void Refresh(IFluxEvent event) override;
    void ThrowItemAt(int source, int target, const Throwable& data);
    // Empty for an id that is no seat.
    Node GetPlayerAvatarRT(int seat) const { return IsSeat(seat) ? _Avatars[seat - 1] : Node(); }

private:
    void Start() override;
    static Routine ThrowItemAtRoutine(Node source, Node target, Throwable data);

    Avatars _Avatars;
    RoutineSlot _ThrowHandle;
};

} // namespace spades
