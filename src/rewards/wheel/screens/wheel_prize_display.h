#pragma once

#include "rewards/avatars/widgets/ui_avatar_pool_object.h"
#include "rewards/wheel/fortune_wheel_data.h"
#include "ui/widgets/currency_bars.h"
#include "ui/widgets/ui_resource_animation.h"

namespace spades {

class UIFortuneWheelSlice;

// Celebrates the prize of a spin on the wheel's screen: in the hub, in a message, and with icons that fly from its
// slice to the balance or the player's portrait. It is all show, for the prize was granted before the wheel turned.
class WheelPrizeDisplay final : public Component {
public:
    // Shows nothing, ready for a spin on a screen of that layer.
    void Reset(int screenLayer);
    // Takes back whatever is still in flight.
    void StopFlights();
    // The slice is null for a prize that has no place on the wheel, and the avatar when there was none to win.
    Routine Present(FortuneWheelSliceData prize, UIFortuneWheelSlice* slice, const Avatar* avatar);

private:
    void SetPrizeContainer(std::optional<EFortuneWheelPrize> prize);
    void ShowMessage(const FortuneWheelSliceData& prize, std::string_view picture);
    Routine PresentAvatar(FortuneWheelSliceData prize, UIFortuneWheelSlice* slice, const Avatar* avatar);
    Routine PresentCurrency(FortuneWheelSliceData prize, Node source);
    Routine PresentRounds(FortuneWheelSliceData prize);
    int FlightLayer() const;

    UIDiamondsBarRenderer& _DiamondsRenderer = Part("DiamondsBar").Add<UIDiamondsBarRenderer>();
    UIMagicWandsBarRenderer& _MagicWandsRenderer = Part("WandsBar").Add<UIMagicWandsBarRenderer>();
    ClipPlayer _PrizeMessage = Part("PrizeMessage");
    Label _PrizeMessageTxt = Part("PrizeMessage/Text");
    Image _PrizeMessageImg = Part("PrizeMessage/Picture");
    Node _PrizeAvatarContainer = Part("PrizeAvatar");
    Node _PrizeDiamondsContainer = Part("PrizeDiamonds");
    Node _PrizeWandsContainer = Part("PrizeWands");
    Node _PrizeRoundsWonContainer = Part("PrizeRoundsWon");
    Node _NoPrizeContainer = Part("NoPrize");
    Image _AvatarPrizeImg = Part("PrizeAvatar/Picture");
    Label _PrizeDiamondsAmtTxt = Part("PrizeDiamonds/Amount");
    Label _PrizeWandsAmtTxt = Part("PrizeWands/Amount");
    UIResourceAnimation _Flight;
    Ref<UIAvatarPoolObject> _PrizeAvatarPlaceholder;
};

} // namespace spades
