#pragma once

#include "engine/component.h"
#include "rewards/wheel/fortune_wheel_data.h"

namespace spades {

// One slice of the wheel on screen. It keeps its own copy of the prize, since the record's has already grown for the
// next spin by the time the wheel stops.
class UIFortuneWheelSlice final : public Component {
public:
    void Load(const FortuneWheelSliceData& data);
    // As Load, but a number of diamonds counts up to its new value.
    void OnMultiplierIncrease(const FortuneWheelSliceData& data);

    // Lights up for a moment, unless it is animating already.
    void Flash(float speed);
    void OnWon();
    void OnNotWon();
    // Lights up, and then shows which avatar it was.
    void OnAvatarPrizeAwarded(const Sprite& avatarSprite);
    void OnResetAvatar();

    // Where flying prizes start.
    const Node& PrizeSource() const { return _PrizeImg; }
    Vec2 IconPosition() const { return _PrizeImg.Position(); }

private:
    // Gives the seconds it will take.
    float PlayClip(std::string_view suffix, float speed = 1);
    Routine Shine(float speed);
    Routine RevealAvatar(Sprite avatarSprite);

    Image _PrizeImg = Part("Picture");
    Label _LabelTxt = Part("Amount");
    ClipPlayer _Animation = Self();
    FortuneWheelSliceData _Data;
    RoutineSlot _AnimRoutine;
};

} // namespace spades
