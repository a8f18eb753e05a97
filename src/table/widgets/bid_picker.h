#pragma once

#include "engine/pager.h"
#include "ui/navigation/aui_screen.h"

namespace spades {

class Game;

// One amount of the bid picker's carousel.
class UIBidCellView : public Component {
public:
    int Bid() const { return _Bid; }
    void SetValue(int bid);
    void SetActive(bool selected) { Self().Set("selected", selected); }
    // Of its sparkles, which fly beyond the carousel.
    void SetLayer(int layer) { Part("Sparkles").SetSortingOrder(layer); }

private:
    int _Bid = 0;
};

// A bid picker: a carousel of the amounts that the player may still bid, which starts on the suggested one. One that is
// kept from round to round starts each time as a new one: its cells are shown again, as many as the round needs, and
// made only where it needs more than it has had.
class ABidPicker : public AUIPopup {
public:
    ABidPicker();

protected:
    virtual int SuggestedBid(const Game& game) const = 0;

    Pager& _BidsScroll = Part("Bids").Add<Pager>();
    Button _Previous = Bind("Previous", [this] { _BidsScroll.GoToPrevious(); });
    Button _Next = Bind("Next", [this] { _BidsScroll.GoToNext(); });

private:
    void Fill(const std::any&) override;
    Routine InitializeScroller();
    void OnValueChangedScroll();
    void SendBid();

    Label _BidMessageTxt = Part("TeamTotal");
    // Each cell's index is its amount: the round's, and all made, shown or not.
    std::vector<UIBidCellView*> _Cells;
    std::vector<UIBidCellView*> _Made;
    int _SuggestedBid = 0;
    RoutineSlot _Filling;
};

} // namespace spades
