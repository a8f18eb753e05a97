/*
 * Shows a prize on its slice and plays the clips that belong to its kind. The lighting effects
 * share one routine slot, so a new one is dropped while another runs, and Load ends whatever is
 * running before it shows new data.
 */
#include "rewards/wheel/screens/ui_fortune_wheel_slice.h"

#include "foundation/localization/localization.h"
#include "rewards/wheel/screens/prize_looks.h"
#include "ui/widgets/text_effects.h"

namespace spades {
namespace {

using Prize = EFortuneWheelPrize;

constexpr std::string_view kIdle = "";
constexpr std::string_view kWinning = "Winning";
constexpr std::string_view kLosing = "NotWinning";
constexpr float kAvatarRevealSpeed = 2.5f;
constexpr float kCountSeconds = 1;

} // namespace

void UIFortuneWheelSlice::Load(const FortuneWheelSliceData& data) {
    _Data = data;
    // Stopped first, or a reveal still waiting would later put its avatar over the new picture.
    _AnimRoutine.Stop();
    StopIntText(_LabelTxt);
    PlayClip(kIdle);
    _PrizeImg.SetSprite(LookOf(data.PrizeType).Picture);
    if (data.PrizeType == Prize::Avatar)
        SetLocalizedText(_LabelTxt, Text::AVATAR);
    else
        _LabelTxt.SetText(data.PrizeType == Prize::None ? "" : std::to_string(data.PrizeQuantity));
}

void UIFortuneWheelSlice::OnMultiplierIncrease(const FortuneWheelSliceData& data) {
    // Taken before Load overwrites it. A slice that goes from 50 to 100 counts up from 50; one
    // that was an avatar counts from 0.
    const int shown = _Data.PrizeQuantity;
    Load(data);
    if (data.PrizeType == Prize::Diamonds)
        AnimateIntText(_LabelTxt, shown, data.PrizeQuantity, "", "", kCountSeconds);
}

void UIFortuneWheelSlice::Flash(float speed) {
    _AnimRoutine.StartIfIdle(Shine(speed));
}

void UIFortuneWheelSlice::OnWon() {
    if (_Data.PrizeType != Prize::None)
        _AnimRoutine.StartIfIdle(Shine(1));
}

void UIFortuneWheelSlice::OnNotWon() {
    if (_Data.PrizeType != Prize::None)
        PlayClip(kLosing);
}

void UIFortuneWheelSlice::OnAvatarPrizeAwarded(const Sprite& avatarSprite) {
    _AnimRoutine.StartIfIdle(RevealAvatar(avatarSprite));
}

void UIFortuneWheelSlice::OnResetAvatar() {
    // Brings back the mystery picture, but also the avatar caption, which is therefore cleared
    // afterwards.
    Load(_Data);
    _LabelTxt.SetText("");
}

float UIFortuneWheelSlice::PlayClip(std::string_view suffix, float speed) {
    // For diamonds, the winning clip is "Ani_DiamondsWinning" and the losing one
    // "Ani_DiamondsNotWinning".
    const std::string clip = Format("Ani_{0}{1}", LookOf(_Data.PrizeType).Clip, suffix);
    _Animation.SetSpeed(clip, speed);
    return _Animation.Play(clip);
}

Routine UIFortuneWheelSlice::Shine(float speed) {
    co_await Wait(PlayClip(kWinning, speed));
    PlayClip(kIdle);
}

// The sprite is taken by value because the routine outlives the call that started it.
Routine UIFortuneWheelSlice::RevealAvatar(Sprite avatarSprite) {
    co_await Wait(PlayClip(kWinning, kAvatarRevealSpeed));
    _PrizeImg.SetSprite(avatarSprite);
}

} // namespace spades
