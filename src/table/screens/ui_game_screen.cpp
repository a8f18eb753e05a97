/*
 * Turns events from the app and the running game into what the table's overlay shows. Refresh
 * hands an event first to OnAppEvent and then, if a game is running, to OnGameEvent, which passes
 * phase changes on to OnPhase. Setup clears the screen for a new game, and Load clears it and
 * fills it again for a loaded one. The intro and the blocker run as routines in slots, through
 * which they are replaced or stopped.
 */
#include "table/screens/ui_game_screen.h"

#include "app/model/app_events.h"
#include "app/records/tamsel.h"
#include "engine/display.h"
#include "foundation/localization/localization.h"
#include "game/flow/game_store.h"
#include "progression/goals/model/goal_events.h"
#include "progression/weekly/weekly_store.h"
#include "rewards/avatars/avatar_manager.h"
#include "rewards/themes/themes_manager.h"
#include "table/audio/audio_manager.h"
#include "table/seats/seat_layers.h"
#include "ui/navigation/ui_manager.h"

namespace spades {
namespace {

constexpr std::string_view kAnimGame1 = "Ani_GameStartPt1";
constexpr std::string_view kAnimGame2 = "Ani_GameStartPt2";
constexpr std::string_view kAnimGame3 = "Ani_GameStartPt3";
constexpr std::string_view kAnimBids = "Ani_CollectingBids";
constexpr std::string_view kWeeklyEnding = "WeeklyChallenge";
// By Ratio.
constexpr std::string_view kShapeEndings[] = {"_4x3", "_16x9", ""};

// The cards lie between the felt and the intro.
constexpr int kFeltOrder = -1;
constexpr int kSpadesBrokenOrder = 31;
constexpr int kButtonsAboveBidOrder = 115;
// It dims the table, and so covers whatever rises from a seat.
constexpr int kRoundCompleteOrder = SeatLayers::Picker + 1;
constexpr int kIntroOrder = 140;

constexpr double kBeforeButtonsReact = 0.25;
constexpr double kAfterOwnBid = 0.25;
constexpr double kLayoutAfterLoad = 0.005;
constexpr double kLayoutAfterNewRound = 0.05;
constexpr double kAfterPush = 0.05;
constexpr double kAfterPop = 0.3;

bool IsBidPickerOnTop() {
    const AUIScreen* top = UIManager::Instance().GetTopScreen();
    return top && (top->Id() == ScreenIDs::Bid || top->Id() == ScreenIDs::BidTutorial);
}

// While a round is closing, the table counts as between rounds only once the left seat holds no
// cards.
bool IsBetweenRounds(const GameState& game) {
    const EGamePhase phase = game.GamePhase();
    return phase == EGamePhase::None || phase == EGamePhase::EndRound ||
           (phase == EGamePhase::CloseRound && game.GetPlayer(LeftSeat).Hand.GetSize() == 0);
}

} // namespace

// The callback refreshes both panels, not just the one that calls it.
UITeamPanel* UIGameScreen::AddPanel(std::string_view part, int teamID) {
    return &Part(part).Add<UITeamPanel>(teamID, [this] { UpdateCurrentScore(); });
}

void UIGameScreen::OnPush(const std::any& data) {
    AUIScreen::OnPush(data);
    ObserveAppStore();
    _Background.SetSortingOrder(kFeltOrder);
    _Spades.SetSortingOrder(kSpadesBrokenOrder);
    _Intro.SetSortingOrder(kIntroOrder);
    _Overlay.Hide();
    // The blocker's routine has no end of its own; OnPop and OnDisable stop it.
    _BlockerHandle.Replace(UpdateBlocker());
    _Buttons.UpdateWandCounter();
    Setup();
    PushFinished();
}

void UIGameScreen::OnPop() {
    AUIScreen::OnPop();
    _BlockerHandle.Stop();
    After(PopDelay, [this] { PopFinished(); });
}

void UIGameScreen::Refresh(IFluxEvent event) {
    OnAppEvent(event);
    // App events are handled with or without a game; game events are dropped while none is
    // running.
    if (const Game* game = GameStore::RunningGame())
        OnGameEvent(event, *game);
}

void UIGameScreen::OnAppEvent(IFluxEvent event) {
    if (event.Is<StartNewGameEvent>()) {
        _Overlay.Hide();
        Setup();
    } else if (const auto* created = event.As<GameStoreCreatedEvent>()) {
        // A new store is observed as soon as it is announced, so that its events reach Refresh
        // too.
        created->Store->RegisterObserver(this);
    } else if (event.Is<SelectAvatarEvent, AvatarPurchasedEvent, UserInfoChangedEvent>()) {
        _Buttons.ShowProfile(AvatarManager::Instance().SvAvatarID());
    } else if (const auto* push = event.As<PushScreenEvent>()) {
        SetCanvasButtonVisible(kAfterPush);
        if (push->ScreenID == ScreenIDs::Leagues)
            _Buttons.HideLeaguesDot();
    } else if (event.Is<PopScreenEvent, PopScreenToEvent>()) {
        SetCanvasButtonVisible(kAfterPop);
    } else if (const auto* change = event.As<ChangeConfigSettingEvent>()) {
        if (change->Setting == ESetting::RightHand)
            _Buttons.SetRightHand(change->On);
    } else if (event.Is<GoalSCollectedEvent, GoalsUpdatedEvent>()) {
        _Buttons.UpdateGoalDot();
    } else if (event.Is<AddMagicWandsEvent>()) {
        _Buttons.UpdateWandCounter();
    } else if (const auto* theme = event.As<ChangedThemeEvt>(); theme && theme->Category == EThemeCategory::BG) {
        SetBackground();
    }
}

void UIGameScreen::OnGameEvent(IFluxEvent event, const GameState& game) {
    if (const auto* change = event.As<ChangeGamePhaseEvent>()) {
        OnPhase(change->Phase);
    } else if (event.Is<GameLoadedEvent>()) {
        Load();
    } else if (const auto* bid = event.As<BidAnnouncedEvent>()) {
        // Only the player's own bid, made in the bidding phase, brings in the panels with their
        // bags, after a short delay.
        if (bid->PlayerID == HumanSeat && game.GamePhase() == EGamePhase::Bid)
            After(kAfterOwnBid, [this] { ShowPanelsWithBags(); });
    } else if (event.Is<CardPlayedEvent>()) {
        ReportTeamPositions();
    } else if (event.Is<SpadesBrokenEvent>()) {
        StartRoutine(PlaySpadesBroken());
    } else if (const auto* trick = event.As<TrickCollectedEvent>()) {
        for (UITeamPanel* panel : _Panels)
            panel->OnTrickCollected(game, trick->PlayerID);
    } else if (const auto* nil = event.As<NilSuccessEvent>()) {
        PlaySound(Sfx::BidOrNILReached);
        for (UITeamPanel* panel : _Panels)
            panel->OnNilSuccess(game, nil->PlayersIDs);
    }
}

void UIGameScreen::OnPhase(EGamePhase phase) {
    switch (phase) {
    case EGamePhase::Start:
    case EGamePhase::NewRound:
        return PlayIntroAnim(phase);
    case EGamePhase::PickDeck:
        for (UITeamPanel* panel : _Panels)
            panel->ShowName();
        return;
    case EGamePhase::Bid:
        // Undoes the input lock that PlayIntroAnim put on the buttons.
        After(kBeforeButtonsReact, [this] { _Buttons.Self().SetInputEnabled(true); });
        // A request for a new game that came too early to be granted has hidden it.
        _Overlay.Show();
        for (UITeamPanel* panel : _Panels)
            panel->ShowWaiting();
        return;
    case EGamePhase::Play:
        PlayOverlayClip(kAnimBids);
        return UpdateCurrentScore();
    case EGamePhase::EndRound:
        return ShowRoundComplete();
    default:
        return;
    }
}

void UIGameScreen::Setup() {
    // An intro still running must stop, or it would go on to play its next clip over the screen
    // being reset.
    _IntroHandle.Stop();
    _RoundComplete.Dismiss();
    _Buttons.Self().ClearSortingOrder();
    _Buttons.SetRightHand(Tamsel::RightHand().Value());
    _Buttons.ShowProfile(AvatarManager::Instance().SvAvatarID());
    _Buttons.ResetDots();
    for (UITeamPanel* panel : _Panels)
        panel->Reset();
}

// Setup comes first because it resets the panels and hides the goals' dot, which the calls after
// it fill in again. No intro plays: the overlay goes straight to the clip that a later round
// starts with.
void UIGameScreen::Load() {
    Setup();
    _Overlay.Show();
    ShowPanelsWithBags();
    _Buttons.UpdateGoalDot();
    _Buttons.UpdateWandCounter();
    _Buttons.WatchWand();
    UpdateCurrentScore();
    ReportPositionsAfter(kLayoutAfterLoad);
}

void UIGameScreen::PlayIntroAnim(EGamePhase phase) {
    _Buttons.Self().SetInputEnabled(false);
    // The wand's routine ends with its round, so the next round has to start it again.
    _Buttons.WatchWand();
    _Overlay.Show();
    _RoundComplete.Dismiss();
    _Spades.Hide();
    for (UITeamPanel* panel : _Panels)
        panel->Reset();
    // The start of a game plays clips 1 and 2 in AnimIntro, and clip 3 follows the player's bid; a
    // later round goes straight to clip 3.
    if (phase == EGamePhase::Start)
        return _IntroHandle.Replace(AnimIntro());
    PlayOverlayClip(kAnimGame3);
    ReportPositionsAfter(kLayoutAfterNewRound);
}

Routine UIGameScreen::AnimIntro() {
    const bool againstBoss = GameStore::Instance()->WeeklyBossInfo().IsBossInGame;
    if (againstBoss)
        Image(_Intro.Part("Boss")).SetSprite(WeeklyStore::Instance()->GetCurrentBadgeInfo().Sprite);
    Label(_Intro.Part("WinScore/Value")).SetText(GameStore::Instance()->Game().WinScore());
    // The length is that of the variant chosen, so clip 2 waits for whichever version of clip 1 is
    // playing.
    const float length = PlayOverlayClip(kAnimGame1, againstBoss ? kWeeklyEnding : "");
    PlaySound(Sfx::GameStart);
    co_await Wait(length);
    co_await NextFrame();
    PlayOverlayClip(kAnimGame2);
    _Buttons.UpdateGoalDot();
    Dispatcher::QueueEvent(SetAvatarIconPositionEvent{_Buttons.AvatarIconPosition()});
}

float UIGameScreen::PlayOverlayClip(std::string_view clip, std::string_view ending) {
    // The shape's value is the index into kShapeEndings, so the two must keep the same order. With
    // value 1 and the weekly ending, clip 1 becomes Ani_GameStartPt1_16x9WeeklyChallenge.
    return _Overlay.Play(Format("{0}{1}{2}", clip, kShapeEndings[static_cast<int>(Display::Shape())], ending));
}

// Without a running game the clip still plays, but the panels stay as they are.
void UIGameScreen::ShowPanelsWithBags() {
    PlayOverlayClip(kAnimGame3);
    if (const Game* game = GameStore::RunningGame())
        for (UITeamPanel* panel : _Panels)
            panel->ShowBags(*game);
}

void UIGameScreen::UpdateCurrentScore() {
    if (const Game* game = GameStore::RunningGame())
        for (UITeamPanel* panel : _Panels)
            panel->ShowFigures(*game);
}

// The overlay hidden here comes back with the next intro, load or bidding phase.
void UIGameScreen::ShowRoundComplete() {
    _Overlay.Hide();
    _RoundComplete.Open(kRoundCompleteOrder);
    _Buttons.UpdateGoalDot();
    for (UITeamPanel* panel : _Panels)
        panel->Clear();
}

Routine UIGameScreen::PlaySpadesBroken() {
    _Spades.Show();
    // Play starts the clip and returns its length, so the node is hidden when that time is over.
    co_await Wait(_Spades.Play("Ani_SpadesBroken_2D"));
    _Spades.Hide();
}

void UIGameScreen::ReportTeamPositions() {
    for (const UITeamPanel* panel : _Panels)
        panel->ReportPosition();
}

// The positions are read when the delay is over, not when it is asked for, so a change of layout
// in between is included.
void UIGameScreen::ReportPositionsAfter(double seconds) {
    After(seconds, [this] {
        ReportTeamPositions();
        Dispatcher::Dispatch(SetAvatarIconPositionEvent{_Buttons.AvatarIconPosition()});
    });
}

void UIGameScreen::SetBackground() {
    // With no theme asset to be had, the felt keeps the picture it shows.
    if (const std::optional<BGTheme> theme = ThemesManager::Instance().GetBackgroundThemeAsset())
        _Background.SetSprite(theme->BG);
}

// The buttons stay usable while the player chooses a bid.
void UIGameScreen::SetCanvasButtonVisible(double delay) {
    // The top screen is looked up when the delay is over, not when the event arrives, so a push or
    // pop made meanwhile counts.
    After(delay, [this] {
        if (IsBidPickerOnTop())
            _Buttons.Self().SetSortingOrder(kButtonsAboveBidOrder);
        else
            _Buttons.Self().ClearSortingOrder();
    });
}

Routine UIGameScreen::UpdateBlocker() {
    for (;;) {
        const Game* game = GameStore::RunningGame();
        const bool blocked = !game || IsBetweenRounds(*game);
        _Blocker.SetActive(blocked);
        // What it follows changes only in frames, so it is looked at again only after one that changed it.
        const auto changed = [&] {
            // The running game is fetched again here, and the old pointer is only compared, never
            // read through, since that game may be gone.
            const Game* now = GameStore::RunningGame();
            return now != game || (!now || IsBetweenRounds(*now)) != blocked;
        };
        co_await PollUntil(changed);
    }
}

} // namespace spades
