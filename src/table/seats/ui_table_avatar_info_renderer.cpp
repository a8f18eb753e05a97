// What a seat shows of the game: who sits there, whose turn it is, its bid and its tricks.

#include "table/seats/ui_table_avatar_info_renderer.h"

#include "app/model/app_events.h"
#include "game/flow/game_store.h"
#include "table/seats/seat_layers.h"
#include "table/seats/seat_portrait.h"

#include <algorithm>

namespace spades {
namespace {

constexpr SeatFlyout::Clips kWheelClips{"Ani_EmojiSelectionOpen", "Ani_EmojiSelectionClose"};
constexpr SeatFlyout::Clips kWeeklyMsgClips{"Ani_BossInfoOpen", "Ani_BossInfoClose"};
constexpr SeatFlyout::Clips kPartnerBarClips{"Ani_ProjectileContPartnerOpen", "Ani_ProjectileContPartnerClose"};
constexpr SeatFlyout::Clips kOpponentBarClips{"Ani_ProjectileContOponentOpen", "Ani_ProjectileContOponentClose"};

// In seconds. The player's own balloon waits for the bid picker to leave.
constexpr float kOwnBalloonDelay = 0.75f;
// Counted from the announcement, as is the balloon's delay, so the bid follows 0.21 seconds after
// the opening starts. The opening lasts 0.24, so its last moments are cut off, and the reset
// before the next animation puts the balloon at full size.
constexpr float kOwnBidDelay = 0.96f;
// Just longer than the 0.24 seconds a balloon takes to open, so a bot's balloon has settled before
// its bid appears.
constexpr float kBotBidDelay = 0.26f;
constexpr float kCloseBalloonDelay = 0.25f;
constexpr float kWeeklyMsgDelay = 0.55f;
constexpr float kWeeklyMsgHold = 2;

} // namespace

// The choice of the throw bar's clips reads _PlayerID, so that member must be initialized before
// _ThrowBar. Members are initialized in the order of their declaration, not in the order of this
// list.
UITableAvatarInfoRenderer::UITableAvatarInfoRenderer()
    : _EmojiWheel(Self().Find("EmojiWheel"), kWheelClips, SeatLayers::Picker),
      _ThrowBar(Self().Find("ThrowBar"), _PlayerID == PartnerSeat ? kPartnerBarClips : kOpponentBarClips,
                SeatLayers::Picker),
      _WeeklyAnimation(Self().Find("BossInfo"), kWeeklyMsgClips, SeatLayers::Message) {}

void UITableAvatarInfoRenderer::Awake() {
    // The turn passes only in frames that run for their own sake.
    UpdateOnlyWhenAwake();
    BindPickers();
}

void UITableAvatarInfoRenderer::Start() {
    if (IStore* app = Dispatcher::GetStore(StoreIDs::Spades))
        app->RegisterObserver(this);
    Observe(GameStore::Instance());
    Setup();
    // A seat that starts after the game was loaded cannot count on a GameLoadedEvent, so it asks
    // the store itself.
    if (_GameStore && _GameStore->LoadedGame())
        Load();
}

// The turn also passes without an event, as when a bot leads the next trick.
void UITableAvatarInfoRenderer::Update() {
    // SeatPlayer comes first because it is null without a store or a game, and then neither is
    // dereferenced. A table that loses its game therefore also ends the turn.
    const bool hasTurn =
        SeatPlayer() && (_GameStore->Game().IsToBid(_PlayerID) || _GameStore->Game().IsToPlay(_PlayerID));
    // The exchange stores the new state and compares it with the old one, so a clip starts only in
    // the frame where the turn changes and is not restarted in every frame.
    if (std::exchange(_HasTurn, hasTurn) != hasTurn)
        _TurnRing.Play(hasTurn ? "TurnBegins" : "TurnEnds");
}

void UITableAvatarInfoRenderer::Observe(GameStore* store) {
    _GameStore = store;
    if (store)
        store->RegisterObserver(this);
}

const Player* UITableAvatarInfoRenderer::SeatPlayer() const {
    return _GameStore && _GameStore->HasGame() ? _GameStore->Game().FindPlayer(_PlayerID) : nullptr;
}

bool UITableAvatarInfoRenderer::IsPhase(EGamePhase phase) const {
    return SeatPlayer() && _GameStore->Game().GamePhase() == phase;
}

bool UITableAvatarInfoRenderer::IsBossInGame() const {
    return _GameStore && _GameStore->WeeklyBossInfo().IsBossInGame;
}

void UITableAvatarInfoRenderer::Refresh(IFluxEvent event) {
    // The first branch that matches takes the event. One that closes the throw bar therefore does
    // not reach the branches below, which matters when ClosesThrowBar is widened.
    if (ClosesThrowBar(event)) {
        CloseThrowBar();
    } else if (const auto* change = event.As<ChangeGamePhaseEvent>()) {
        OnPhase(change->Phase);
    } else if (const auto* announced = event.As<BidAnnouncedEvent>()) {
        // Every seat hears every announcement, so it has to pick out its own.
        if (announced->PlayerID == _PlayerID && IsPhase(EGamePhase::Bid))
            OnBidAnnounced(announced->Bid);
    } else if (event.Is<TrickCollectedEvent>()) {
        // Not filtered by the winner: a seat that won nothing just writes the same count again.
        UpdateCounter();
    } else if (const auto* failed = event.As<NilFailedEvent>()) {
        if (failed->PlayerID == _PlayerID)
            _NilAnimations.Set(EAvatarNilAnimation::NilFail);
    } else if (const auto* made = event.As<NilSuccessEvent>()) {
        if (std::ranges::count(made->PlayersIDs, _PlayerID) > 0)
            _NilAnimations.Set(EAvatarNilAnimation::NilSuccess);
    } else if (const auto* emoji = event.As<ShowPlayerEmojiEvent>()) {
        OnBotEmoji(emoji->Emoji);
    } else if (event.Is<GameLoadedEvent>()) {
        Load();
    } else if (const auto* created = event.As<GameStoreCreatedEvent>()) {
        Observe(created->Store);
    } else if (event.Is<GameLeftEvent>()) {
        // The seats empty with the table, rather than show the last game's players until the next one begins.
        Observe(nullptr);
        // Must follow the loss of the store. LoadAvatar then finds no player and falls back to
        // _EmptySeat, while in the reverse order it would load the last game's faces once more.
        Setup();
    } else if (_PlayerID == HumanSeat && event.Is<SelectAvatarEvent, AvatarPurchasedEvent, UserInfoChangedEvent>()) {
        LoadAvatar();
    } else if (const auto* theme = event.As<ChangedThemeEvt>()) {
        if (_PlayerID == HumanSeat && theme->Category == EThemeCategory::AvatarBG)
            LoadAvatarBG();
    }
}

void UITableAvatarInfoRenderer::Setup() {
    // Nothing that the last game began may turn up in this one.
    StopAll();
    _ShowEmoteHandle.Stop();
    ClearEmoji();

    for (SeatFlyout* flyout : {&_EmojiWheel, &_ThrowBar, &_WeeklyAnimation})
        flyout->Hide();
    for (const Node& part : {_BidsOfTricksContainer, _NilBadgeContainer, _NilContainer})
        part.Hide();
    _BidsOfTricksTxt.SetText("");
    _BubbleAmountTxt.SetText("");
    // Stops whatever the balloon was doing, and the reset that comes with it hides the balloon and
    // its contents.
    _Animations.Set(EAvatarAnimation::Off);
    LoadAvatar();
    LoadAvatarBG();
}

Routine UITableAvatarInfoRenderer::DoLoad() {
    co_await NextFrame();
    Setup();
    const Player* player = SeatPlayer();
    if (!player)
        co_return;
    _NilBadgeContainer.SetActive(player->Bid.IsNil());
    // A game taken up midway shows the badge as it stands: the mark of a nil that has failed
    // already appears without the stamping and the sound of NilFail.
    if (player->Bid.IsNil())
        _NilAnimations.Set(player->HasFailedNil() ? EAvatarNilAnimation::NilFailInstant : EAvatarNilAnimation::Idle);
    _BidsOfTricksContainer.Show();
    UpdateCounter();
}

void UITableAvatarInfoRenderer::LoadAvatar() {
    // Three outcomes: a picture that is found is shown, a seat without a player gets _EmptySeat,
    // and a seated player without a picture keeps the sprite that is there.
    if (const Sprite picture = SeatPortrait::Picture(_GameStore.Get(), _PlayerID); !picture.empty())
        _Avatar.SetSprite(picture);
    else if (!SeatPlayer())
        _Avatar.SetSprite(_EmptySeat);
}

void UITableAvatarInfoRenderer::LoadAvatarBG() {
    _AvatarBG.SetSprite(SeatPortrait::Background(_GameStore.Get(), _PlayerID));
}

void UITableAvatarInfoRenderer::UpdateCounter() {
    const Player* player = SeatPlayer();
    if (!player)
        return;
    // Three tricks on a bid of four read "3/4".
    _BidsOfTricksTxt.SetText(Format("{0}/{1}", player->TricksWon, player->Bid.Amount()));
    // A nil bid is never marked as made here. Its success is shown by the badge, and the counter
    // only turns to "failed" when it is lost.
    _BidsOfTricksContainer.Set("made", !player->Bid.IsNil() && !player->HasMissedBid());
    _BidsOfTricksContainer.Set("failed", player->HasFailedNil());
}

void UITableAvatarInfoRenderer::OnPhase(EGamePhase phase) {
    if (phase == EGamePhase::Start) {
        Setup();
    } else if (phase == EGamePhase::Play) {
        DelayedChangeState(EAvatarAnimation::CloseBalloon, kCloseBalloonDelay);
        // IsBossInGame is false without a store, so it also guards the access that follows. Rounds
        // is empty only until the first round is recorded, which keeps the message from coming
        // back in later rounds.
        if (_PlayerID == RightSeat && IsBossInGame() && _GameStore->Game().Rounds().empty())
            StartRoutine(PlayWeeklyAnim(kWeeklyMsgDelay));
    } else if (phase == EGamePhase::CloseRound) {
        // Neither answers a tap until the next round's play, and they would lie over its bid picker.
        CloseEmojiWheel();
        CloseThrowBar();
    } else if (phase == EGamePhase::EndRound) {
        // Stays hidden until the next bid is announced or a game is loaded.
        _BidsOfTricksContainer.Hide();
    }
}

void UITableAvatarInfoRenderer::OnBidAnnounced(Bid bid) {
    _BidsOfTricksContainer.Show();
    // Reads the bid from the game and not from the argument, so the game must hold the bid by the
    // time it is announced.
    UpdateCounter();
    _BubbleAmountTxt.SetText(bid.IsNil() ? "" : std::to_string(bid.Amount()));
    _NilContainer.SetActive(bid.IsNil());
    _NilBadgeContainer.SetActive(bid.IsNil());
    if (bid.IsNil())
        _NilAnimations.Set(EAvatarNilAnimation::Show);

    // The balloon and its content are two animations of one family, of which one plays at a time,
    // so the content has to be started later and not together with the opening.
    const EAvatarAnimation content = bid.IsNil() ? EAvatarAnimation::BidNil : EAvatarAnimation::Bid;
    if (_PlayerID == HumanSeat) {
        DelayedChangeState(EAvatarAnimation::OpenBalloon, kOwnBalloonDelay);
        DelayedChangeState(content, kOwnBidDelay);
    } else {
        _Animations.Set(EAvatarAnimation::OpenBalloon);
        DelayedChangeState(content, kBotBidDelay);
    }
}

void UITableAvatarInfoRenderer::DelayedChangeState(EAvatarAnimation kind, float delay) {
    // Calls do not queue behind one another. Each waits out its own delay, and Set then cuts off
    // whatever is playing, so callers have to choose delays that keep the order.
    After(delay, [this, kind] { _Animations.Set(kind); });
}

Routine UITableAvatarInfoRenderer::PlayWeeklyAnim(float delay) {
    co_await Wait(delay);
    // Open gives the length of its clip, so the two seconds of reading time begin when the message
    // is fully unfolded. On a seat without the part it gives 0, and Close then does nothing.
    co_await Wait(_WeeklyAnimation.Open() + kWeeklyMsgHold);
    _WeeklyAnimation.Close();
}

} // namespace spades
