#include "table/screens/ui_round_complete_banner.h"

#include "app/records/tamsel.h"
#include "game/flow/game_store.h"
#include "table/audio/audio_manager.h"

namespace spades {
namespace {

constexpr float kBeforePrize = 1.5f;
constexpr float kAfterPrize = 1;
constexpr float kClosing = 1;

Routine WaitUnpaused(float seconds) {
    if (const GameStore* store = GameStore::Instance())
        co_await store->WaitUnpaused(seconds);
}

} // namespace

void UIRoundCompleteBanner::Open() {
    Self().Show();
    _Showing.Replace(ShowRoundComplete());
}

void UIRoundCompleteBanner::Dismiss() {
    _Showing.Stop();
    Self().Hide();
}

Routine UIRoundCompleteBanner::ShowRoundComplete() {
    const int prize = Tamsel::GameEconomy()->coins_per_round;
    _RoundCoinsWonTxt.SetText(Format("+{0}", prize));
    PlaySound(Sfx::RoundComplete);
    co_await WaitUnpaused(kBeforePrize);

    co_await WaitUnpaused(kAfterPrize);

    _Animator.SetBool("Close", true);
    co_await WaitUnpaused(kClosing);
    Self().Hide();
    Dispatcher::Dispatch(RoundAnimCompletedEvent{});
}

} // namespace spades
