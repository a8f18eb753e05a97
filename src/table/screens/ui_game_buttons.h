#pragma once

#include "engine/component.h"

namespace spades {

// The buttons of the table: the row at the bottom, with its notification dots, and the magic wand.
class UIGameButtons : public Component {
public:
    UIGameButtons();

    // The row is authored for the right hand, and mirrored for the left.
    void SetRightHand(bool rightHand);
    // The avatar with that server id, and the player's flag.
    void ShowProfile(int avatarID);
    // Where a won avatar flies to.
    Vec2 AvatarIconPosition() const { return _ProfileImg.Position(); }

    // As at the start of a game, when the goals' dot waits for the intro.
    void ResetDots();
    void UpdateGoalDot();
    void HideLeaguesDot() { _LeaguesNotification.Hide(); }

    void UpdateWandCounter();
    // Keeps the wand's button in step with the game until the round ends.
    void WatchWand() { _MagicWandBtnHandle.Replace(HandleMagicWandButtonState()); }

private:
    Routine HandleMagicWandButtonState();

    Node _BottomButtons = Part("BottomButtons");
    Image _ProfileImg = Part("Profile/Picture");
    Image _CountryImg = Part("Profile/Flag");
    Node _GoalNotification = Part("Goals/Dot");
    Node _LeaguesNotification = Part("Leagues/Dot");
    Node _MainMenuNotification = Part("Menu/Dot");
    Button _MagicWandButton = Part("Wand");
    Label _MagicWandCounterTxt = Part("Wand/Count");
    bool _RightHand = true;
    RoutineSlot _MagicWandBtnHandle;
};

} // namespace spades
