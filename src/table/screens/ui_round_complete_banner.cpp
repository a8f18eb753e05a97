/*
 * Plays the end of a round as one routine: it shows the balance without the prize, flies icons
 * into the diamonds bar, counts the bar up, closes the banner and then dispatches
 * RoundAnimCompletedEvent. Open starts the routine through _Showing, so a second Open replaces one
 * that is still running. Dismiss stops it partway, and then the event is not sent.
 */
#include "table/screens/ui_round_complete_banner.h"

#include "app/records/tamsel.h"
#include "game/flow/game_store.h"
#include "table/audio/audio_manager.h"
#include "ui/navigation/ui_manager.h"
#include "ui/widgets/ui_resource_animation.h"

namespace spades {
namespace {

constexpr float kBeforePrize = 1.5f;
constexpr float kCounting = 0.3f;
constexpr float kAfterPrize = 1;
constexpr float kClosing = 1;

constexpr int kFlightOrder = 210;
constexpr FlightStyle kFlightStyle{.Scale = 0.5f};

// With no game store there is nothing to wait on, and the pause is skipped.
Routine WaitUnpaused(float seconds) {
    if (const GameStore* store = GameStore::Instance())
        co_await store->WaitUnpaused(seconds);
}

} // namespace

void UIRoundCompleteBanner::Open(int order) {
    Self().SetSortingOrder(order);
    Self().Show();
    _DiamondRenderer.Show(order, EStoreButton::Hidden);
    _Showing.Replace(ShowRoundComplete());
}

void UIRoundCompleteBanner::Dismiss() {
    _Showing.Stop();
    Self().Hide();
}

Routine UIRoundCompleteBanner::ShowRoundComplete() {
    const int prize = Tamsel::GameEconomy()->coins_per_round;
    // The app store has paid already.
    const int start = Tamsel::Diamonds().Value() - prize;
    // With a balance of 120 and a prize of 20 the bar opens at 100, which leaves CountToBalance
    // the last 20 to count.
    _DiamondRenderer.SetAmount(start);
    _RoundCoinsWonTxt.SetText(Format("+{0}", prize));
    PlaySound(Sfx::RoundComplete);
    co_await WaitUnpaused(kBeforePrize);

    // A large prize is capped at MostFlyingIcons icons, while the label and the count still use
    // the full sum.
    UIResourceAnimation flight(_CoinSource, _DiamondRenderer.Source(), std::min(prize, MostFlyingIcons),
                               EResourceType::Diamond, kFlightOrder);
    flight.Show(kFlightStyle);
    // The wait can hold a reference to flight because it lives in the coroutine's frame until the
    // routine ends.
    co_await WaitWhile([&flight] { return flight.IsPlaying(); });
    _DiamondRenderer.CountToBalance(start, kCounting);
    co_await WaitUnpaused(kAfterPrize);

    _Animator.SetBool("Close", true);
    co_await WaitUnpaused(kClosing);
    Self().Hide();
    // What follows the round opens over the shadow without letting the bare table through.
    UIManager::Instance().HandOverDim();
    Dispatcher::Dispatch(RoundAnimCompletedEvent{});
}

} // namespace spades
