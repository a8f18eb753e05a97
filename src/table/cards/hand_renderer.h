#pragma once

#include "engine/spline.h"
#include "table/cards/card_controller.h"

namespace spades {

// Lays one seat's cards out along a curve and moves them there. Yours fan out face up; a bot's lie face down along its
// edge of the table, and the wand turns your partner's over along a second curve. The template gives the curves, as
// the parts "Curve" and "RevealCurve", for the shape that the screen has at the moment.
class HandRenderer final : public Component {
public:
    // The cards belong to the table, which outlives its hands.
    void Init(int playerID, std::vector<CardController*> cards);
    void Clear();
    void DealCards(bool firstRound) { _DealCards.StartIfIdle(DoDealCards(firstRound)); }

    // The first works out where the cards belong, and the second takes them there.
    void RecalculateHandPositions();
    void PositionCards(bool instant);

    // These two recalculate.
    void RemoveCard(int cardID);
    void UpdateCards(const MoveList& moves);

    void SetPlayableCards(bool playable);
    // The cards worth counting when bidding: the aces and the spades above six.
    void SetTutorialBidCards();
    void SetHintCard(Card card);
    void OrderByHighFirst(bool on);

    void PreRevealCards();
    void RevealCards() { _Reveal.Replace(DoRevealCards()); }
    void SetRevealOff();
    bool RevealingCards() const { return _RevealingCards; }

private:
    struct Curve {
        spades::Spline Spline;
        float CardScale = 1;
    };

    void Awake() override;
    void UpdateRatioValues();
    Curve ReadCurve(std::string_view part) const;
    const Curve& CurveInUse() const { return _RevealingCards ? _RevealCurve : _Curve; }
    Vec2 CalculateTangent(float fraction, float delta) const;
    CardPose PoseAt(float fraction) const;
    // The card's place in the pile, counted from the bottom.
    int OrderOf(size_t index) const;
    int Count() const { return static_cast<int>(_Cards.size()); }
    std::vector<CardController*>::iterator Find(int cardID);

    Routine DoDealCards(bool firstRound);
    Routine DoRevealCards();

    int _PlayerId = 0;
    Curve _Curve;
    Curve _RevealCurve;
    // In display order, from the start of the curve.
    std::vector<CardController*> _Cards;
    std::vector<CardPose> _Poses;
    bool _RevealingCards = false;
    RoutineSlot _DealCards;
    RoutineSlot _Reveal;
};

} // namespace spades
