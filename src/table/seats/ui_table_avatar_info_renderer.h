#pragma once

#include "foundation/flux/observer.h"
#include "game/model/emoji_action.h"
#include "game/model/game_events.h"
#include "table/seats/avatar_animation.h"
#include "table/seats/avatar_nil_animation.h"
#include "table/seats/seat_flyout.h"

namespace spades {

class GameStore;
struct Player;

// One seat at the table: its avatar, ringed while the game waits for it, the balloon that speaks its bid or an emoji,
// its tricks over its bid, and its nil badge. During play the player's own avatar opens the emoji wheel, and a bot's
// opens the bar of things to throw at it. It observes both stores, and outlives each game.
class UITableAvatarInfoRenderer : public BaseSceneObserver {
public:
    UITableAvatarInfoRenderer();

    void Refresh(IFluxEvent event) override;

    // Where thrown items start and land.
    const Node& AvatarRT() const { return _AvatarRT; }

    void OpenEmojiWheel();
    void CloseEmojiWheel() { _EmojiWheel.Close(); }
    void SendEmoji(EEmoji id);

    void OnAvatarThrowClicked();
    void OpenThrowBar();
    void CloseThrowBar() { _ThrowBar.Close(); }
    void ThrowItem(EThrowable id);

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void Observe(GameStore* store);
    // Null before the first game, and between two.
    const Player* SeatPlayer() const;
    bool IsPhase(EGamePhase phase) const;
    bool IsBossInGame() const;

    void Setup();
    void Load() { _LoadHandle.Replace(DoLoad()); }
    Routine DoLoad();
    void LoadAvatar();
    void LoadAvatarBG();
    void UpdateCounter();

    void OnPhase(EGamePhase phase);
    void OnBidAnnounced(Bid bid);
    void DelayedChangeState(EAvatarAnimation kind, float delay);
    Routine PlayWeeklyAnim(float delay);

    void BindPickers();
    static bool ClosesThrowBar(IFluxEvent event);
    void OnBotEmoji(const EmojiAction& action);
    Routine ShowPlayerReaction(EmojiAction action);
    Routine PlayAnimation(EAvatarAnimation kind);
    void ClearEmoji();

    const int _PlayerID = Self().GetInt("seat");
    Node _AvatarRT = Part("AvatarButton");
    Image _Avatar = Part("Portrait/Picture");
    // What a seat shows while no one sits in it.
    const Sprite _EmptySeat = _Avatar.GetSprite();
    Image _AvatarBG = Part("Portrait/Background");
    ClipPlayer _TurnRing = Part("TurnRing");
    Node _BidsOfTricksContainer = Part("Counter");
    Label _BidsOfTricksTxt = Part("Counter/TricksOverBid");
    Node _NilBadgeContainer = Part("NilBadge");
    Node _BalloonCanvas = Part("Balloon");
    Node _NilContainer = Part("Balloon/NilMarker");
    Label _BubbleAmountTxt = Part("Balloon/BidAmount");
    Image _EmojiTxt = Part("Balloon/Emoji");
    SeatFlyout _EmojiWheel;
    SeatFlyout _ThrowBar;
    SeatFlyout _WeeklyAnimation;
    SeatAnimations<AAvatarAnimation> _Animations = AAvatarAnimation::AddAll(Self());
    SeatAnimations<AAvatarNilAnimation> _NilAnimations = AAvatarNilAnimation::AddAll(Self());

    Ref<GameStore> _GameStore;
    bool _HasTurn = false;
    RoutineSlot _ShowEmoteHandle;
    RoutineSlot _LoadHandle;
};

} // namespace spades
