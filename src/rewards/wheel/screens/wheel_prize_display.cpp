/*
 * Presents a prize that the manager has already granted, so nothing here changes what the player
 * owns. Present chooses the show by kind and finishes when it is over; Reset clears the display
 * before the next one. StopFlights removes what is still in the air when the screen goes before
 * the show has ended.
 */
#include "rewards/wheel/screens/wheel_prize_display.h"

#include "app/store/spades_store.h"
#include "foundation/localization/localization.h"
#include "rewards/wheel/screens/prize_looks.h"
#include "rewards/wheel/screens/ui_fortune_wheel_slice.h"
#include "services/analytics/analytics_manager.h"
#include "table/audio/audio_manager.h"
#include "table/pools/objects_spawner.h"
#include "ui/widgets/ui_resource_animation.h"

namespace spades {
namespace {

using Prize = EFortuneWheelPrize;

constexpr int kFlightLayer = 330;
constexpr float kCountSeconds = 1;
constexpr double kSuspenseSeconds = 1.5;
constexpr double kAvatarMessageSeconds = 2.25;
constexpr double kRoundsMessageSeconds = 1.5;
constexpr double kLingerSeconds = 1;
constexpr float kJumpPower = 4.5f;
constexpr float kJumpSeconds = 3;

void LogAmount(const FortuneWheelSliceData& prize) {
    AnalyticsManager::LogEvent(
        AnalyticsEvent::SpinWheelPrizeReceived,
        {{AnalyticsParam::TYPE, ToString(prize.PrizeType)}, {AnalyticsParam::TOTAL, prize.PrizeQuantity}});
}

} // namespace

void WheelPrizeDisplay::Reset(int screenLayer) {
    // Each bar is set up for the screen's layer and then hidden; PresentCurrency brings out the
    // one it needs.
    for (ACurrencyBarRenderer* bar : std::array<ACurrencyBarRenderer*, 2>{&_DiamondsRenderer, &_MagicWandsRenderer}) {
        bar->Show(screenLayer, EStoreButton::Hidden);
        bar->Self().Hide();
    }
    _PrizeMessage.Hide();
    SetPrizeContainer(std::nullopt);
}

void WheelPrizeDisplay::StopFlights() {
    _Flight.Stop();
    // The field is emptied as the icon is taken out, so a second call finds nothing to clear.
    if (const Ref<UIAvatarPoolObject> icon = std::exchange(_PrizeAvatarPlaceholder, {}))
        icon->Clear();
}

Routine WheelPrizeDisplay::Present(FortuneWheelSliceData prize, UIFortuneWheelSlice* slice, const Avatar* avatar) {
    // The prize is this routine's own copy, so it can be turned into no prize when the draw
    // unlocked no avatar. Container, message and analytics then agree.
    if (prize.PrizeType == Prize::Avatar && !avatar)
        prize.PrizeType = Prize::None;
    SetPrizeContainer(prize.PrizeType);
    const std::string amount = Format("+{0}", prize.PrizeQuantity);
    // Both labels get the amount, since SetPrizeContainer shows only the container that fits.
    _PrizeDiamondsAmtTxt.SetText(amount);
    _PrizeWandsAmtTxt.SetText(amount);

    // A prize without a slice on screen sends its icons from the hub.
    const Node source = slice ? slice->PrizeSource() : Part("Hub");
    if (prize.PrizeType == Prize::Avatar)
        co_await PresentAvatar(prize, slice, avatar);
    else if (prize.PrizeType == Prize::Diamonds || prize.PrizeType == Prize::MagicWand)
        co_await PresentCurrency(prize, source);
    else if (prize.PrizeType == Prize::RoundsWon)
        co_await PresentRounds(prize);
    else
        AnalyticsManager::LogEvent(AnalyticsEvent::SpinWheelPrizeReceived, {{AnalyticsParam::TYPE, "None"}});
    _PrizeMessage.Hide();
}

// No value hides all the containers, which differs from Prize::None, whose own container says that
// nothing was won.
void WheelPrizeDisplay::SetPrizeContainer(std::optional<EFortuneWheelPrize> prize) {
    _NoPrizeContainer.SetActive(prize == Prize::None);
    _PrizeAvatarContainer.SetActive(prize == Prize::Avatar);
    _PrizeDiamondsContainer.SetActive(prize == Prize::Diamonds);
    // Won rounds borrow the amount of the wands.
    _PrizeWandsContainer.SetActive(prize == Prize::MagicWand || prize == Prize::RoundsWon);
    _PrizeRoundsWonContainer.SetActive(prize == Prize::RoundsWon);
}

// The picture is passed separately because an avatar's message shows the avatar itself and not the
// mystery picture of its kind.
void WheelPrizeDisplay::ShowMessage(const FortuneWheelSliceData& prize, std::string_view picture) {
    const PrizeLook look = LookOf(prize.PrizeType);
    _PrizeMessage.Show();
    _PrizeMessageImg.SetSprite(picture);
    SetLocalizedText(_PrizeMessageTxt, look.Message, prize.PrizeQuantity);
    _PrizeMessage.Play(Format("Ani_PrizeMessage{0}", look.Clip));
    PlaySound(Sfx::FortuneWheelMessage);
}

Routine WheelPrizeDisplay::PresentAvatar(FortuneWheelSliceData prize, UIFortuneWheelSlice* slice,
                                         const Avatar* avatar) {
    // The mystery picture stays up for the suspense before the avatar replaces it.
    _AvatarPrizeImg.SetSprite(LookOf(Prize::Avatar).Picture);
    co_await Wait(kSuspenseSeconds);
    _AvatarPrizeImg.SetSprite(avatar->Sprite());
    ShowMessage(prize, avatar->Sprite());
    Dispatcher::Dispatch(ShowAvatarIconEvent{true});
    // The flight starts at the slice's picture, so without a slice there is none. The icon is kept
    // in a field so that StopFlights can reach it.
    _PrizeAvatarPlaceholder = slice ? ObjectsSpawner::Instance().Take<UIAvatarPoolObject>("Avatar") : nullptr;
    if (_PrizeAvatarPlaceholder) {
        _PrizeAvatarPlaceholder->Self().SetParent(Self());
        _PrizeAvatarPlaceholder->Animate(avatar, 1, slice->IconPosition(), SpadesStore::Instance()->AvatarIconPos(),
                                         FlightLayer(), kJumpPower, 1, kJumpSeconds);
    }
    AnalyticsManager::LogEvent(AnalyticsEvent::SpinWheelPrizeReceived,
                               {{AnalyticsParam::TYPE, "Avatar"}, {AnalyticsParam::ID, avatar->ID}});
    // Only the time of the message is awaited here, not the end of the flight.
    co_await Wait(kAvatarMessageSeconds);
    if (slice)
        slice->OnResetAvatar();
    Dispatcher::Dispatch(ShowAvatarIconEvent{true});
}

Routine WheelPrizeDisplay::PresentCurrency(FortuneWheelSliceData prize, Node source) {
    const bool isDiamonds = prize.PrizeType == Prize::Diamonds;
    // The two bars are of different classes, and the cast gives both branches their common base.
    ACurrencyBarRenderer& bar =
        isDiamonds ? static_cast<ACurrencyBarRenderer&>(_DiamondsRenderer) : _MagicWandsRenderer;
    bar.Self().Show();
    ShowMessage(prize, LookOf(prize.PrizeType).Picture);
    LogAmount(prize);
    PlaySound(Sfx::ButtonGreen);
    if (isDiamonds)
        bar.ShowChange(prize.PrizeQuantity);
    // The balance already contains the prize, so it is taken off again to have something to count
    // up from: a balance of 120 after winning 50 starts at 70. The clamp keeps the start from
    // falling below zero when the balance is smaller than the prize: 30 after winning 50 starts at
    // 0. The inner max keeps the clamp's upper bound from dropping under its lower one.
    const int before = bar.Balance() - std::clamp(prize.PrizeQuantity, 0, std::max(bar.Balance(), 0));
    bar.SetAmount(before);

    // The number of icons is capped, so a large prize flies as fewer icons than its amount; the
    // bar still counts the full sum.
    _Flight = UIResourceAnimation(source, bar.Source(), std::min(prize.PrizeQuantity, MostFlyingIcons),
                                  isDiamonds ? EResourceType::Diamond : EResourceType::MagicWand, FlightLayer());
    _Flight.Show();
    co_await WaitWhile([this] { return _Flight.IsPlaying(); });
    bar.CountToBalance(before, kCountSeconds);
    // Waits as long as the count takes, so that the bar is not hidden halfway.
    co_await Wait(kCountSeconds);
    bar.HideChange();
    bar.Self().Hide();
}

// Rounds have no bar to fly to, so the message and two pauses make up the whole show.
Routine WheelPrizeDisplay::PresentRounds(FortuneWheelSliceData prize) {
    ShowMessage(prize, LookOf(prize.PrizeType).Picture);
    co_await Wait(kRoundsMessageSeconds);
    LogAmount(prize);
    PlaySound(Sfx::ButtonGreen);
    co_await Wait(kLingerSeconds);
}

// Opened from the avatar picker, the screen itself lies far above the usual layer of flights.
int WheelPrizeDisplay::FlightLayer() const {
    // A screen at order 100 uses 330, and one at 500 uses 502, so that flights stay above it.
    return std::max(kFlightLayer, Self().SortingOrder() + 2);
}

} // namespace spades
