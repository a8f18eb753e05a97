#include "table/cards/card_controller.h"

#include "engine/tweens.h"
#include "game/flow/game_store.h"

namespace spades {
namespace {

constexpr int kTrickWinnerLayer = 3;
constexpr int kDraggedLayer = 126;

// Degrees about the card's vertical axis.
constexpr const char* kTurn = "turn";
constexpr float kTurnedOver = 180;
// The face shows below this turn and the back beyond it.
constexpr const char* kFaceUp = "faceUp";
constexpr float kEdgeOn = 90;

// In seconds.
constexpr float kFirstDealFlight = 0.4f;
constexpr float kLaterDealFlight = 0.3f;
constexpr float kDealTurnDelay = 0.2f;
constexpr float kShift = 0.25f;
constexpr float kReturn = 0.3f;
constexpr float kReturnTurnDelay = 0.1f;
constexpr float kCollectDelay = 0.2f;
constexpr float kCollectLeg = 0.175f;

// The template follows whether the face is up, which changes at most twice in a turn, so it is written only then
// rather than worked out again from each step of the turn.
void WriteTurn(const Node& card, float from, float to) {
    card.Set(kTurn, to);
    if ((from < kEdgeOn) != (to < kEdgeOn))
        card.Set(kFaceUp, to < kEdgeOn);
}

// Most cards keep their face as they move. Only the controller writes the turn, and it ends a sequence before it
// writes it otherwise, so a card that already shows that face has nothing to do until the sequence ends, and one
// that turns still shows what this wrote last.
Tween Turn(const Node& card, float degrees, float seconds) {
    return {seconds, [=]() -> Tween::Apply {
                const float from = card.GetFloat(kTurn);
                if (from == degrees)
                    return nullptr;
                return [=, shown = from](float t) mutable {
                    if (const float turn = Lerp(from, degrees, t); shown != turn)
                        WriteTurn(card, std::exchange(shown, turn), turn);
                };
            }};
}

// The farther a card has to go, the sooner it arrives.
float TrickFlightTime(float distance) {
    return 0.4f * std::exp(-0.15f * distance);
}

CardPose PoseIn(const Node& slot) {
    return {.Position = slot.Position(), .Scale = slot.GetFloat("cardScale")};
}

} // namespace

void CardController::Awake() {
    _Touch.OnClick(*this, [this] {
        if (TakesInput() && !_IsDragging)
            OnCardClicked.Raise(*this);
    });
    _Touch.OnDrag(*this, [this](DragPhase phase, Vec2 pointer) { OnDrag(phase, pointer); });
}

void CardController::Init(spades::Card card, const FrontCardTheme& front, const BackCardTheme& back) {
    _Card = card;
    SetLocked(true);
    Self().SetName(card.ToString());
    OnThemeFrontChanged(front);
    OnThemeBackChanged(back);
}

void CardController::Reset() {
    _Sequence.Kill();
    SetLocked(true);
    _IsRaised = false;
    Self().SetScale(1);
    SetHighlight(true);
}

void CardController::SetLocked(bool locked) {
    _Locked = locked;
    _IsDragging = _IsDragging && !locked;
    _Touch.SetInteractable(!locked);
}

void CardController::SetLayer(int layer) {
    _Layer = layer;
    Self().SetSortingOrder(layer);
}

void CardController::SetHighlight(bool on) {
    // The hand asks every card at every turn, and a write re-evaluates the face's tint even when it stays. Only this
    // writes it, and the template starts white.
    if (std::exchange(_Highlighted, on) != on)
        Self().Set("greyed", !on);
}

void CardController::SetPlayable(bool playable) {
    SetLocked(!playable);
    SetHighlight(playable);
    if (_IsRaised != playable)
        SetSelectedPosition(playable);
}

void CardController::SetSelectedPosition(bool raised) {
    _IsRaised = raised;
    Run(Glide(RestingPose(raised), kShift));
}

void CardController::SetHint() {
    _Glow.Play("Ani_Hint");
    if (_IsDragging)
        return;
    _IsRaised = true;
    Run(Glide(RestingPose(false), kShift).Append(Glide(RestingPose(true), kShift)));
}

void CardController::Place(const CardPose& pose) {
    _Target = pose;
    _IsRaised = !_Locked;
    Show(RestingPose(_IsRaised));
}

void CardController::MoveToHand(const CardPose& pose, int layer, bool firstRound) {
    Self().Show();
    SetLocked(true);
    SetLayer(layer);
    _Target = pose;
    _IsRaised = false;
    const float seconds = firstRound ? kFirstDealFlight : kLaterDealFlight;
    Run(Sequence()
            .Append(Move(Self(), pose.Position, seconds))
            .Join(Scale(Self(), pose.Scale, seconds))
            .Insert(kDealTurnDelay, Orient(pose, seconds)));
}

void CardController::Realign(const CardPose& pose) {
    _Target = pose;
    SetSelectedPosition(!_Locked);
}

void CardController::SlideToHeight(float worldY) {
    CardPose pose = _Target;
    pose.Position.y = worldY;
    Run(Glide(pose, kShift));
}

void CardController::PickUp() {
    _Sequence.Kill();
    Self().SetRotation(0);
    Self().SetSortingOrder(kDraggedLayer);
}

void CardController::ReturnToHand() {
    _IsRaised = !_Locked;
    // Back in its place among its neighbours at once, so that it slides in beneath the card that covers it rather
    // than landing on top and dropping under it at the end.
    SetLayer(_Layer);
    Run(Sequence()
            .Append(Move(Self(), RestingPose(_IsRaised).Position, kReturn))
            .Insert(kReturnTurnDelay, Orient(_Target, kReturn - kReturnTurnDelay)));
}

void CardController::MoveToTrickArea(const Node& slot) {
    const CardPose pose = PoseIn(slot);
    _LastMoveDuration = TrickFlightTime((pose.Position - Self().Position()).Length());
    EnterSlot(slot);
    Run(Sequence()
            .Append(LocalMove(Self(), {}, _LastMoveDuration))
            .Join(Scale(Self(), pose.Scale, _LastMoveDuration))
            .Join(Orient(pose, _LastMoveDuration))
            .OnComplete([this] { SetLayer(TableLayer); }));
}

void CardController::PositionInTrickArea(const Node& slot) {
    EnterSlot(slot);
    Show(PoseIn(slot));
    SetLayer(TableLayer);
}

void CardController::EnterSlot(const Node& slot) {
    SetLocked(true);
    _IsRaised = false;
    _Glow.Play("Ani_Idle");
    Self().SetParent(slot);
}

void CardController::Collect(Vec2 slotPosition, Vec2 collectPosition, bool won) {
    SetLocked(true);
    SetLayer(won ? kTrickWinnerLayer : TableLayer);
    SetHighlight(won);
    Run(Sequence()
            .AppendInterval(kCollectDelay)
            .Append(Move(Self(), slotPosition, kCollectLeg))
            .Append(Move(Self(), collectPosition, kCollectLeg))
            .Join(Scale(Self(), 0, kCollectLeg))
            .OnComplete([this] { Self().Hide(); }));
}

bool CardController::TakesInput() const {
    const GameStore* store = GameStore::Instance();
    return !_Locked && store && store->HasGame() && store->Game().CurrentPlayerId() == HumanSeat &&
           store->Game().GamePhase() == EGamePhase::Play;
}

void CardController::OnDrag(DragPhase phase, Vec2 pointer) {
    if (phase == DragPhase::End) {
        if (!std::exchange(_IsDragging, false))
            return;
        if (TakesInput())
            OnCardEndDrag.Raise(*this);
        // A card that was not played is not left lying where it was let go.
        if (!_Locked)
            ReturnToHand();
    } else if (TakesInput()) {
        if (!std::exchange(_IsDragging, true))
            OnCardBeginDrag.Raise(*this);
        if (phase == DragPhase::Move)
            OnCardDrag.Raise(*this, pointer);
    }
}

void CardController::Show(const CardPose& pose) {
    _Sequence.Kill();
    Self().Show();
    Self().SetPosition(pose.Position);
    Self().SetRotation(pose.Angle);
    Self().SetScale(pose.Scale);
    WriteTurn(Self(), Self().GetFloat(kTurn), pose.FaceDown ? kTurnedOver : 0);
}

void CardController::Run(const Tween& move) {
    _Sequence.Kill();
    _Sequence = Play(move);
}

CardPose CardController::RestingPose(bool raised) const {
    CardPose pose = _Target;
    pose.Position.y += raised ? HintOffset : 0;
    return pose;
}

Tween CardController::Glide(const CardPose& pose, float seconds) const {
    return Orient(pose, seconds).Join(Move(Self(), pose.Position, seconds)).Join(Scale(Self(), pose.Scale, seconds));
}

Tween CardController::Orient(const CardPose& pose, float seconds) const {
    return Sequence()
        .Append(Rotate(Self(), pose.Angle, seconds))
        .Join(Turn(Self(), pose.FaceDown ? kTurnedOver : 0, seconds));
}

} // namespace spades
