#pragma once

#include "table/widgets/bid_picker.h"

// The screens of a guided first game. They work when they are opened, but nothing starts that game at present.
namespace spades {

// The bid picker of the guided game: it always suggests 1, and takes the guidance away with it when it closes.
class UIBidTutorialScreen : public ABidPicker {
public:
    // Points at the arrow that raises the bid.
    void ForceHand();
    void OnPop() override;

private:
    int SuggestedBid(const Game&) const override { return 1; }
};

// Asks whether the player would like the guided game. Either answer closes it.
class UIPreTutorialScreen : public AUIPopup {
public:
    UIPreTutorialScreen();

    void OnClose() override;

private:
    void Fill(const std::any&) override;
};

struct SkipTutorialEvent {};

// The button that asks, once, to leave the guided game. Its template is "SkipTutorialButton".
class UISkipTutorialButtonRenderer : public Component {
public:
    UISkipTutorialButtonRenderer();

    void Skip();
};

} // namespace spades
