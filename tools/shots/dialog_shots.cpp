/*
 * Stages the splash and the message dialogs. Some dialogs are opened directly with their texts,
 * but two are brought about as in play: one by changing a rule in the middle of a game, the other
 * by playing a card while files cannot be written.
 */
#include "driver/table_steps.h"
#include "platform/files.h"
#include "shots/shot.h"
#include "ui/messages/ui_message_helper.h"
#include "ui/model/layers.h"

namespace spades {
namespace {

using UIMessageHelper::Message;

UIMessageData Question(UIMessageData data, Text yesKey, Text cancelKey) {
    data.YesKey = yesKey;
    data.CancelKey = cancelKey;
    return data;
}

const Shot splash("Splash", [](Driver& app) {
    app.Launch();
    // Launch instead of Start, and a very short advance, so that the picture catches the splash
    // while it is still up.
    app.Advance(0.03);
});

const Shot message("UIGenericMessage", [](Driver& app) {
    app.Start();
    app.Open(ScreenIDs::GenericMessage, Layers::Message, Message(Text::LEAGUES_LOCKED, Text::LEAGUES_LOCKED_MSG, 4));
});

const Shot forfeit("UIForfeitScreen", [](Driver& app) {
    app.Start();
    app.Open(ScreenIDs::Forfeit, Layers::AboveMenu,
             Question(Message(Text::FORFEIT_GAME, Text::FORFEIT_MSG), Text::FORFEIT, Text::CANCEL));
});

const Shot ruleChange("UISettingsMessageScreen", [](Driver& app) {
    TableSteps::StartAtFirstTurn(app);
    for (const char* control : {"UIGameScreen/Settings", "GameRules/Header", "SandbagPenalty"})
        app.Tap(control);
    app.WaitForScreen(ScreenIDs::SettingsMessage);
});

const Shot wandInfo("UIMagicWandInfoScreen", [](Driver& app) {
    app.Start();
    app.Open(ScreenIDs::MagicWandInfoScreen, Layers::WandInfo,
             Question(Message(Text::MAGIC_WAND, Text::MAGIC_WAND_INFO), Text::DONE, Text::None));
});

const Shot saveFailed("UISaveFailedMessage", [](Driver& app) {
    TableSteps::StartAtFirstTurn(app);
    // Answering true at each step makes the writes fail for as long as this object lives, which is
    // to the end of the staging. It is made after the table is reached, so that only the save set
    // off by the card is hit.
    const Files::Faults fullDisk([](Files::WriteStep, const std::string&) { return true; });
    TableSteps::PlayAnyCard(app);
    // The complaint is drained once the message is up, or Take would count it as a fault of the
    // picture.
    app.WaitForScreen(ScreenIDs::SaveFailedMessage);
    // The failure that the message tells of.
    app.TakeComplaints();
});

} // namespace
} // namespace spades
