#pragma once

#include "engine/component.h"
#include "engine/signal.h"
#include "game/rules/card.h"
#include "rewards/themes/theme_assets.h"

namespace spades {

// How a card lies on the table.
struct CardPose {
    Vec2 Position;
    float Angle = 0;
    bool FaceDown = false;
    float Scale = 1;
};

// One of the 52 cards, on an instance of "CardPrefab". It knows where it rests in its hand and moves itself when the
// table or the hand tells it to; each move takes over from the one before. Only your legal cards are ever unlocked:
// they are white and raised, and report taps and drags while it is your turn.
class CardController final : public Component {
public:
    // How far a playable card stands above its resting place.
    static constexpr float HintOffset = 0.2f;
    // The sorting order of the deck and of the cards in the trick.
    static constexpr int TableLayer = 2;

    void Init(spades::Card card, const FrontCardTheme& front, const BackCardTheme& back);
    void OnThemeFrontChanged(const FrontCardTheme& front) { _FrontRenderer.SetSprite(front.GetCardSprite(_Card.ID())); }
    void OnThemeBackChanged(const BackCardTheme& back) { _BackRenderer.SetSprite(back.Back); }
    // Locked, white and still.
    void Reset();

    spades::Card Card() const { return _Card; }
    bool Locked() const { return _Locked; }
    // Of its last flight to the trick.
    float LastMoveDuration() const { return _LastMoveDuration; }

    void SetLayer(int layer);
    void SetHighlight(bool on);
    void SetPlayable(bool playable);
    void SetHint();

    // These give the card a new resting place: at once, as it is dealt, and as its hand closes up.
    void Place(const CardPose& pose);
    void MoveToHand(const CardPose& pose, int layer, bool firstRound);
    void Realign(const CardPose& pose);

    void SlideToHeight(float worldY);
    // Stands the card upright, above the rest of the hand.
    void PickUp();
    void ReturnToHand();

    // A slot gives its cards their size with its property `cardScale`.
    void MoveToTrickArea(const Node& slot);
    void PositionInTrickArea(const Node& slot);
    // Over the winner's slot to the winners' panel, where it vanishes.
    void Collect(Vec2 slotPosition, Vec2 collectPosition, bool won);

    Signal<CardController&> OnCardClicked;
    Signal<CardController&> OnCardBeginDrag;
    // With the pointer's world position.
    Signal<CardController&, Vec2> OnCardDrag;
    Signal<CardController&> OnCardEndDrag;

private:
    void Awake() override;
    void OnDrag(DragPhase phase, Vec2 pointer);
    bool TakesInput() const;

    void SetLocked(bool locked);
    void SetSelectedPosition(bool raised);
    void EnterSlot(const Node& slot);
    void Show(const CardPose& pose);
    void Run(const Tween& move);
    CardPose RestingPose(bool raised) const;
    Tween Glide(const CardPose& pose, float seconds) const;
    Tween Orient(const CardPose& pose, float seconds) const;

    Button _Touch = Self();
    Image _FrontRenderer = Part("Front");
    Image _BackRenderer = Part("Back");
    ClipPlayer _Glow = Part("Glow");

    spades::Card _Card;
    CardPose _Target;
    int _Layer = 0;
    bool _Locked = true;
    bool _IsRaised = false;
    bool _IsDragging = false;
    bool _Highlighted = true;
    float _LastMoveDuration = 0;
    Tween _Sequence;
};

} // namespace spades
