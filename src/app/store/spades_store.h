#pragma once

#include "app/model/app_events.h"
#include "app/model/screen_payloads.h"
#include "app/statistics/stats_data.h"
#include "app/store/game_data.h"
#include "app/store/game_screens.h"
#include "base/date_time.h"
#include "foundation/flux/store.h"
#include "game/model/game_events.h"

#include <any>

namespace spades {

class Game;
struct Gift;

// The store of the application, which lasts for the whole run and receives every event first. It turns events into
// changes of the player's records, pays out and charges, and starts, saves and ends games. Its observers, the screen
// manager and the screens, hear only what it passes on.
class SpadesStore final : public BaseSceneStore<SpadesStore> {
public:
    static constexpr int XpPerWin = 50;

    int StoreID() const override { return StoreIDs::Spades; }
    void OnDispatch(IFluxEvent event) override;

    // Start-up's last word: opens the screens, and the saved game, a new one or the welcome.
    void OnBoostrapSuccess();

    // From a StartNewGameEvent until that game's bidding begins. Another such event is dropped in the meantime.
    bool IsStartingGame() const { return _StartGameHandle.IsRunning(); }
    // Null before the first game, and between two.
    const Game* CurrentGame() const;
    // Null when no screen is open.
    AUIScreen* TopScreen() const;
    const spades::StatsData& StatsData() const { return _StatsData; }
    // Where a won avatar flies to.
    Vec2 AvatarIconPos() const { return _AvatarIconPos; }

    // Charges for the online game that is about to be started. If it never is, the next start gives the fee back.
    void PayEntryFee(int fee);
    // A win's experience waits for the screen that shows it, which takes it to grant it; at worst for the next start.
    int TakeOwedXP() { return _GameData.TakeOwedXP(); }
    void PayOwedXP();

    void SelectTheme(EThemeCategory category, const std::string& themeID, bool fromOffer);
    void GiveGift(const Gift& gift);

    // Set when a victory has moved the player up the league. The screen that shows it clears it.
    std::optional<UILeaguesData> UILeaguesPayload;

private:
    bool ShouldDestroyOnLoad() const override { return false; }
    void Initialize() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Events. Each of the first three answers whether the event was one of its own.
    bool OnGameEvent(IFluxEvent event);
    bool OnPlayerEvent(IFluxEvent event);
    bool OnTradeEvent(IFluxEvent event);
    void EmitPush(ScreenID id, int layer, std::any payload = {});
    void EmitPopTo(ScreenID id);

    // Games.
    Routine LoadSpades();
    Routine GreetPlayer();
    Routine LoadCurrentGame();
    Routine LoadNewGame(EGameMode mode, EGameOrigin origin);
    void LeaveCurrentGame();
    Routine AnnounceWeeklyChallenge();
    Routine PauseBetweenGames(EGameOrigin origin);
    void SaveGame();
    Routine DoSaveGame();
    void FlushSavedGame();
    void ClearSavedGame();

    // Results.
    void OnRoundComplete(const Game& game, bool won);
    void OnGameWon(const Game& game);
    void OnGameLost(const Game& game);
    void ReportRoundToServer(RemoteRoundData data);

    // Purchases.
    void BuyWandPack(const std::string& productID);
    void BuyAvatar(const AvatarPurchasedEvent& purchase);
    void SelectAvatar(const SelectAvatarEvent& choice);
    void ChooseTheme(const ThemeSelectedEvent& choice);
    void BuyTheme(const ThemeSelectedEvent& choice);
    void ThrowItem(ThrowItemEvent item);
    void OfferStore(ScreenID returnTo);

    // The device, and time away from the game.
    static Routine MonitorBattery();
    void OnReturn();
    void OfferCampaignWheel();

    spades::StatsData _StatsData;
    GameData _GameData;
    GameScreens _GameScreens;
    Ref<GameStore> _CurrentGStore;
    std::optional<ThrowablesDatabase> _ThrowablesDB;
    Vec2 _AvatarIconPos;
    DateTime _LastPause;
    RoutineSlot _LoadHandle;
    RoutineSlot _StartGameHandle;
    RoutineSlot _SaveGameHandle;
};

} // namespace spades
