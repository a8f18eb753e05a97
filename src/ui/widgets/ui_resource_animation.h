#pragma once

#include "app/model/app_events.h"
#include "engine/node.h"

#include <memory>

namespace spades {

// How the icons of a flight look and move. The defaults are the standard timing, in canvas units and seconds.
struct FlightStyle {
    float Scale = 0.8f;
    Vec2 Spread{100, 100};
    float MinSpreadDuration = 0.2f;
    float MaxSpreadDuration = 0.35f;
    float MinMoveDuration = 0.3f;
    float MaxMoveDuration = 0.6f;
    float DelayToMove = 0.15f;
};

// The usual cap on the icons of one flight, however large the amount; the counter beside it still counts all of it.
inline constexpr int MostFlyingIcons = 15;

// The flight of diamonds, stars or wands that every reward and payment shows: the icons burst from one object and
// then fly to another, where each lands with a chime. They fly on by themselves, so this is kept only to stop them.
//
//     _Flight = UIResourceAnimation(_Prize, _Diamonds.Source(), 15, EResourceType::Diamond, Layer() + 1);
//     _Flight.Show();
class UIResourceAnimation {
public:
    UIResourceAnimation() = default;
    UIResourceAnimation(Node source, Node target, int itemCount, EResourceType resource, int layer);

    // Does nothing without a source, a target or icons.
    void Show(const FlightStyle& style = {});
    // Returns every icon that has not landed to its pool.
    void Stop();
    // Until the first icon lands.
    bool IsPlaying() const;

private:
    struct Flight;

    void Launch(const FlightStyle& style);

    Node _Source;
    Node _Target;
    int _ItemCount = 0;
    EResourceType _Resource = EResourceType::Diamond;
    int _Layer = 0;
    std::shared_ptr<Flight> _Flight;
};

} // namespace spades
