#pragma once

#include "engine/component.h"
#include "engine/signal.h"

namespace spades {

// Where a rewarded advert is offered. It decides what analytics is told and whether a connection is checked first.
enum class ERewardedPlacement {
    OnlineGame,
    StoreDiamonds,
    StoreWands,
    NoCoins,
    NoWands,
    EndScreen,
    FortuneWheel,
    Avatar,
    Weekly
};

// Trades a rewarded advert for a prize. A tap is reported to analytics; then it tells the player that there is no
// connection or no advert, or asks for consent (which, once given, earns the prize by itself), or shows the advert
// with the music muted. Taps on every such button are ignored until that is over, and the prize is given at most once.
//
//     RewardedAdButton& _WatchAd =
//         Part("WatchAd").Add<RewardedAdButton>(ERewardedPlacement::NoCoins, [this] { OnRewardedReceived(); });
//
// On a part that takes taps, such as the kit's AdButton, it answers them itself; on any other, call Watch.
class RewardedAdButton : public Component {
public:
    // The callback is not called once the button is gone, so it may refer to the button's screen.
    RewardedAdButton(ERewardedPlacement placement, std::function<void()> onReward);

    void Watch();
    // Whether any of these buttons is waiting for its advert or for the consent form.
    static bool IsWatching();

    // A tap that counts, once it has been reported and before anything is checked.
    Signal<> OnTapped;
    // The advert was closed early or failed to show.
    Signal<> OnCanceled;
    // Gives the prize if the button is destroyed while its advert shows. It must not refer to the screen.
    std::function<void()> RewardWhenGone;

private:
    // What ends the wait, with whether the prize was earned.
    std::function<void(bool)> BeginWaiting(bool forAdvert);
    int DialogLayer() const;

    ERewardedPlacement _Placement;
    std::function<void()> _OnReward;
};

} // namespace spades
