/*
 * Turns an ordered list of cards into poses along a spline and sends the cards to them.
 * RecalculateHandPositions asks SpreadHand for the fractions and rewrites _Poses; PositionCards
 * and the deal and reveal routines then read _Poses by the card's index. Both lists must therefore
 * have the same length and order, and a change to the cards, their locks, the curve or the reveal
 * flag shows in the poses only after a recalculation.
 */
#include "table/cards/hand_renderer.h"

#include "engine/display.h"
#include "game/rules/hand.h"
#include "game/rules/seats.h"
#include "table/audio/audio_manager.h"
#include "table/cards/hand_spacing.h"

#include <algorithm>
#include <numbers>

namespace spades {
namespace {

// Your cards lie above the bid picker, and the bots' beneath every popup.
constexpr int kOwnDealLayer = 111;
constexpr int kBotDealLayer = 10;
// A hand of 13 reaches at most 112 + 12 = 124, which stays below the 126 of a card being dragged.
constexpr int kOwnLayer = 112;
constexpr int kBotLayer = 1;

// Seconds from one card to the next.
constexpr float kFirstDealStep = 0.1f;
constexpr float kLaterDealStep = 0.075f;
constexpr float kRevealStep = 0.03f;

constexpr float kTangentReach = 0.01f;
// Indexed by seat number less one. Your own cards are never face down, so your seat's entry goes
// unread.
constexpr std::array<float, SeatCount> kFaceDownAngles{0, 90, -180, -90};

} // namespace

// The template's curves depend on the screen's shape, so they are read again before the poses are
// worked out, and the cards jump there without a glide.
void HandRenderer::Awake() {
    Display::OnResized().Connect(*this, [this] {
        UpdateRatioValues();
        RecalculateHandPositions();
        PositionCards(true);
    });
}

void HandRenderer::Init(int playerID, std::vector<CardController*> cards) {
    _PlayerId = playerID;
    _Cards = std::move(cards);
    UpdateRatioValues();
    RecalculateHandPositions();
}

// The deal stops first: left running, it would go on at its old index in a refilled hand.
// SetRevealOff comes last, so that its recalculation sees no cards and empties _Poses too.
void HandRenderer::Clear() {
    _DealCards.Stop();
    _Cards.clear();
    SetRevealOff();
}

void HandRenderer::UpdateRatioValues() {
    _Curve = ReadCurve("Curve");
    _RevealCurve = ReadCurve("RevealCurve");
}

// Without that part in the template the curve keeps its defaults, with a scale of 1.
HandRenderer::Curve HandRenderer::ReadCurve(std::string_view part) const {
    Curve curve;
    if (const Node arc = Self().Find(part)) {
        const SplineGenerator generator{.Start = {arc.GetFloat("startX"), arc.GetFloat("startY")},
                                        .End = {arc.GetFloat("endX"), arc.GetFloat("endY")},
                                        .MiddleY = arc.GetFloat("middleY")};
        generator.SetPoints(curve.Spline);
        curve.CardScale = arc.GetFloat("cardScale");
    }
    return curve;
}

void HandRenderer::RecalculateHandPositions() {
    std::vector<bool> playable;
    for (const CardController* card : _Cards)
        playable.push_back(!card->Locked());
    _Poses.clear();
    for (const float fraction : SpreadHand(playable))
        _Poses.push_back(PoseAt(fraction));
}

CardPose HandRenderer::PoseAt(float fraction) const {
    CardPose pose{.Position = CurveInUse().Spline.Evaluate(fraction),
                  .FaceDown = _PlayerId != HumanSeat && !_RevealingCards,
                  .Scale = CurveInUse().CardScale};
    const Vec2 tangent = CalculateTangent(fraction, kTangentReach);
    pose.Angle = pose.FaceDown ? kFaceDownAngles.at(_PlayerId - 1)
                               : std::atan2(tangent.y, tangent.x) * 180 / std::numbers::pi_v<float>;
    return pose;
}

// The slope comes from two points, one on either side. A full hand starts at 0, so its first card
// samples the spline at -0.01, just outside its range.
Vec2 HandRenderer::CalculateTangent(float fraction, float delta) const {
    const Spline& spline = CurveInUse().Spline;
    return Normalized(spline.Evaluate(fraction + delta) - spline.Evaluate(fraction - delta));
}

// With 13 cards, the first gets 13 and the last 1 where the first lies on top; otherwise they run
// from 0 to 12.
int HandRenderer::OrderOf(size_t index) const {
    const bool firstOnTop = _PlayerId == LeftSeat || (_PlayerId == PartnerSeat && !_RevealingCards);
    return firstOnTop ? Count() - static_cast<int>(index) : static_cast<int>(index);
}

// Only the instant way sets the layers; a glide keeps those the cards already have. Either way an
// unlocked card ends up raised.
void HandRenderer::PositionCards(bool instant) {
    for (size_t i = 0; i < _Cards.size(); ++i) {
        if (instant) {
            _Cards[i]->Place(_Poses[i]);
            _Cards[i]->SetLayer((_PlayerId == HumanSeat ? kOwnLayer : kBotLayer) + OrderOf(i));
        } else {
            _Cards[i]->Realign(_Poses[i]);
        }
    }
}

Routine HandRenderer::DoDealCards(bool firstRound) {
    const bool own = _PlayerId == HumanSeat;
    // The four cards that leave last stand for the whole deck; drawing all 52 would cost most of a frame.
    for (CardController* card : _Cards)
        card->Self().SetActive(card == _Cards.back());
    // MoveToHand shows each hidden card as it leaves. At 0.1 seconds a step, the thirteenth card
    // sets off about 1.2 seconds after the first.
    for (size_t i = 0; i < _Cards.size(); ++i) {
        _Cards[i]->Self().SetParent(Self());
        _Cards[i]->MoveToHand(_Poses[i], (own ? kOwnDealLayer : kBotDealLayer) + OrderOf(i), firstRound);
        if (own)
            PlaySound(Sfx::AnyCardsDraw);
        co_await Wait(firstRound ? kFirstDealStep : kLaterDealStep);
    }
}

std::vector<CardController*>::iterator HandRenderer::Find(int cardID) {
    return std::ranges::find(_Cards, cardID, [](const CardController* card) { return card->Card().ID(); });
}

// Removing a card that is not here does nothing. Erasing keeps the others in order, and the cards
// stay put until PositionCards is called.
void HandRenderer::RemoveCard(int cardID) {
    const auto found = Find(cardID);
    if (found == _Cards.end())
        return;
    _Cards.erase(found);
    RecalculateHandPositions();
}

void HandRenderer::UpdateCards(const MoveList& moves) {
    // The locks must be set before the recalculation, because SpreadHand leaves a wider gap after
    // an unlocked card.
    for (CardController* card : _Cards)
        card->SetPlayable(std::ranges::find(moves, card->Card(), &Move::Card) != moves.end());
    RecalculateHandPositions();
}

void HandRenderer::SetPlayableCards(bool playable) {
    for (CardController* card : _Cards)
        card->SetPlayable(playable);
}

void HandRenderer::SetTutorialBidCards() {
    for (CardController* card : _Cards) {
        const ECardRank rank = card->Card().Rank();
        card->SetPlayable(rank == ECardRank::Ace || (card->Card().IsSpade() && rank > ECardRank::Six));
    }
}

void HandRenderer::SetHintCard(Card card) {
    if (const auto found = Find(card.ID()); found != _Cards.end())
        (*found)->SetHint();
}

void HandRenderer::OrderByHighFirst(bool on) {
    CardList sorted;
    for (const CardController* card : _Cards)
        sorted.push_back(card->Card());
    SortAsHand(sorted, on);
    // Each swap settles place i for good, so the card looked for is at i or later. From B C A, the
    // first swap gives A C B and the second A B C.
    for (int i = 0; i < Count(); ++i)
        std::iter_swap(_Cards.begin() + i, Find(sorted[i].ID()));
}

// Changes only where the cards are now, not where they rest, so the next Realign brings them back
// to their poses.
void HandRenderer::PreRevealCards() {
    const float height = Self().GetFloat("preRevealPosition");
    for (CardController* card : _Cards)
        card->SlideToHeight(height);
}

Routine HandRenderer::DoRevealCards() {
    if (_PlayerId != PartnerSeat)
        co_return;
    // Set before the recalculation, since the flag selects the second curve and turns the poses
    // face up.
    _RevealingCards = true;
    RecalculateHandPositions();
    for (size_t i = 0; i < _Cards.size(); ++i) {
        _Cards[i]->SetLayer(Count());
        _Cards[i]->Realign(_Poses[i]);
        PlaySound(Sfx::AnyCardsDraw);
        co_await Wait(kRevealStep);
    }
}

void HandRenderer::SetRevealOff() {
    // Stopped before the flag changes, or the routine would go on turning cards over. No card
    // moves here; the caller positions them.
    _Reveal.Stop();
    _RevealingCards = false;
    RecalculateHandPositions();
}

} // namespace spades
