#pragma once

#include "ads/widgets/rewarded_ad_button.h"
#include "rewards/wheel/fortune_wheel_manager.h"
#include "rewards/wheel/screens/ui_fortune_wheel_slice.h"
#include "rewards/wheel/screens/wheel_prize_display.h"
#include "ui/widgets/pausing_popup.h"

namespace spades {

// Today's wheel. The first spin is free and each further one costs an advert; when none is left, the button counts
// down to the next wheel. The manager draws and grants the prize first, and the wheel is then turned to its slice.
class UIFortuneWheelScreen final : public APausingPopup {
public:
    UIFortuneWheelScreen();

    void OnPop() override;

private:
    void Fill(const std::any& data) override;
    void LoadSlices();
    void RenewIfDue();
    void OfferSpin();
    Routine CountDown();

    void OnSpinClicked();
    void SpinWheel();
    Routine Spin();
    Routine TurnTo(int sliceNumber);
    void Finish();
    // Null when the wheel on screen has no slice of that number.
    UIFortuneWheelSlice* SliceOf(int sliceNumber) const;

    FortuneWheelManager& _Mgr = FortuneWheelManager::Instance();
    const FortuneWheelData& _Data = _Mgr.Data();

    // By slice number, clockwise from the top.
    std::vector<UIFortuneWheelSlice*> _Slices;
    // When the wheel that they show runs out.
    DateTime _SlicesUntil;
    Node _InnerWheelRT = Part("Wheel/Disc");
    int _SpinRounds = Part("Wheel").GetInt("spinRounds");
    float _TimeToRotate = Part("Wheel").GetFloat("timeToRotate");
    ClipPlayer _SelectorAnimation = Part("Wheel");
    ClipPlayer _ButtonsAnim = Part("Buttons");
    Button _SpinButton = Bind("Spin", &UIFortuneWheelScreen::OnSpinClicked);
    Button _CloseButton = Part("Close");
    Label _SpinBtnTxt = _SpinButton.Caption();
    Node _SpinButtonAdGO = Part("AdMarker");
    WheelPrizeDisplay& _Prize = Self().Add<WheelPrizeDisplay>();
    RewardedAdButton& _WatchAd =
        Self().Add<RewardedAdButton>(ERewardedPlacement::FortuneWheel, [this] { SpinWheel(); });
    RoutineSlot _SpinRoutine;
    RoutineSlot _CountdownRoutine;
};

} // namespace spades
