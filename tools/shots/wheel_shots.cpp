/*
 * Stages the fortune wheel and two other screens over a table where the human has bid and is to
 * play. The prize pictures come from a real spin: the odds in the stored config are rewritten so
 * that one chosen slice has all the weight, then the Spin button is tapped.
 */
#include "app/model/screen_payloads.h"
#include "app/records/tamsel.h"
#include "driver/table_steps.h"
#include "rewards/wheel/fortune_wheel_manager.h"
#include "shots/shot.h"
#include "ui/model/layers.h"

namespace spades {
namespace {

void OpenAtTheTable(Driver& app, ScreenID id, int layer, std::any payload = {}) {
    TableSteps::SitDown(app);
    TableSteps::TakeSuggestedBid(app);
    TableSteps::WaitForTurn(app);
    app.Open(id, layer, std::move(payload));
}

void OpenWheel(Driver& app) {
    OpenAtTheTable(app, ScreenIDs::FortuneWheel, Layers::FortuneWheel);
}

void Win(Driver& app, int sliceNumber) {
    OpenWheel(app);
    for (RC_FortuneWheelPrize& prize : Tamsel::FortuneWheel().Edit().default_config.prizes)
        prize.probability = prize.slice_num == sliceNumber ? 1 : 0;
    // The odds must be edited before these two calls and the tap, for the spin to draw from the
    // new weights.
    FortuneWheelManager::Instance().Init();
    FortuneWheelManager::Instance().CreateProbabilities();
    app.Tap("Spin");
    app.WaitUntil("the prize", [&] { return app.IsShown("PrizeMessage"); });
    app.Advance(0.6);
}

const Shot wheel("UIFortuneWheelScreen", OpenWheel);
const Shot diamonds("UIFortuneWheelScreen-diamonds", [](Driver& app) { Win(app, 2); });
const Shot avatar("UIFortuneWheelScreen-avatar", [](Driver& app) { Win(app, 3); });

const Shot advert("UIFortuneWheelScreen-advert", [](Driver& app) {
    Win(app, 5);
    app.Advance(4);
});

const Shot spent("UIFortuneWheelScreen-spent", [](Driver& app) {
    Win(app, 6);
    // Lowered only after the spin, which has then used up the single one allowed.
    Tamsel::FortuneWheel().Edit().max_spin_count = 1;
    app.Advance(4);
});

const Shot promo("UIAdjustPromoScreen",
                 [](Driver& app) { OpenAtTheTable(app, ScreenIDs::AdjustPromoScreen, Layers::SettingsPage); });

const Shot gift("UINewBackgroundScreen", [](Driver& app) {
    OpenAtTheTable(app, ScreenIDs::NewBackgroundScreen, Layers::NewBackground, UINewBackgroundScreenData{"BG07"});
    app.Advance(1.5);
});

} // namespace
} // namespace spades
