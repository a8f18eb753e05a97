#include "app/model/app_events.h"
#include "app/records/tamsel.h"
#include "driver/table_steps.h"
#include "progression/levels/level_manager.h"
#include "progression/weekly/weekly_boss_manager.h"
#include "shots/shot.h"

namespace spades {
namespace {

using namespace TableSteps;

void ReachSecondTrick(Driver& app) {
    SitDown(app);
    // The bots keep quiet, so that each picture shows only what it is about.
    Tamsel::ToggleShowReactions(false);
    TakeSuggestedBid(app);
    PlayAnyCard(app);
    WaitForTurn(app);
}

const Shot bids("SeatBalloon", [](Driver& app) {
    SitDown(app);
    TakeSuggestedBid(app);
    WaitForPhase(app, EGamePhase::Play);
    // As play begins, the team panels bring in the bids, and soon after the balloons close.
    app.WaitUntil("the team panels' figures beside the balloons",
                  [&app] { return app.Find("OurPanel").GetFloat("reveal") >= 1 && app.IsShown("Seat3/BidAmount"); });
});

const Shot boss("SeatBossInfo", [](Driver& app) {
    SitDown(app);
    LevelManager::Instance().Debug_SetLevel(12);
    WeeklyBossManager::Instance().StartChallenge();
    WeeklyBossManager::Instance().GuaranteeNextBoss();
    TakeSuggestedBid(app);
    WaitForPhase(app, EGamePhase::Play);
    app.Advance(2);
});

const Shot wheel("SeatEmojiWheel", [](Driver& app) {
    ReachSecondTrick(app);
    app.Tap("Seat1/AvatarButton");
    app.Advance(0.4);
});

const Shot throwBar("SeatThrowBar", [](Driver& app) {
    ReachSecondTrick(app);
    app.Tap("Seat4/AvatarButton");
    app.Advance(0.3);
    app.Tap("Seat4/Tomato");
    app.Tap("Seat2/AvatarButton");
    Tamsel::ToggleShowReactions(true);
    Dispatcher::Dispatch(ShowPlayerEmojiEvent{{EEmoji::Joy, PartnerSeat, 0.5f}});
    app.Advance(1.3);
});

} // namespace
} // namespace spades
