#pragma once

#include "ui/widgets/currency_bars.h"

namespace spades {

// Ends a round on the table: shows the diamonds it earned going into the balance, and then tells the game to go on.
class UIRoundCompleteBanner : public Component {
public:
    void Open(int order);
    // Without telling the game.
    void Dismiss();

private:
    Routine ShowRoundComplete();

    Animator _Animator = Self();
    Label _RoundCoinsWonTxt = Part("Prize/Value");
    Node _CoinSource = Part("Prize/Picture");
    UIDiamondsBarRenderer& _DiamondRenderer = Part("Diamonds").Add<UIDiamondsBarRenderer>();
    RoutineSlot _Showing;
};

} // namespace spades
