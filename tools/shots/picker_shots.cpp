/*
 * Stages the theme and avatar pickers for a player who owns some of the items. OpenThemes and
 * OpenAvatars set the diamonds and unlock items before the picker opens, so that it finds them
 * owned. The shots then choose a tab or go through with a purchase.
 */
#include "app/model/screen_payloads.h"
#include "app/records/tamsel.h"
#include "rewards/avatars/avatar_manager.h"
#include "rewards/themes/themes_manager.h"
#include "shots/shot.h"
#include "ui/model/layers.h"

namespace spades {
namespace {

void OpenThemes(Driver& app, std::string_view tab) {
    app.Start();
    Tamsel::Diamonds().Set(640);
    for (const char* bought : {"BG04", "BackCardTheme03", "AvatarBG04"})
        ThemesManager::Instance().UnlockTheme(bought);
    app.Open(ScreenIDs::Themes, Layers::Themes);
    app.Tap(tab);
    app.Advance(0.5);
}

void OpenAvatars(Driver& app) {
    app.Start();
    Tamsel::Diamonds().Set(640);
    AvatarManager& avatars = AvatarManager::Instance();
    // Gives the grid some variety: two avatars unlocked in different ways, and a third that is
    // only given progress.
    avatars.UnlockAvatar("Wolf", EAvatarUnlockMode::Diamonds);
    avatars.UnlockAvatar("Unicorn", EAvatarUnlockMode::Collect);
    avatars.AddAvatarProgress("Parrot", 1);
    app.Open(ScreenIDs::ProfileScreen, Layers::Profile, UIProfileScreenData{});
    // The picker is reached from the profile, as a player would reach it, so its arrival has to be
    // waited for.
    app.Tap("UIProfileScreen/ChangeAvatar");
    app.WaitForScreen(ScreenIDs::AvatarSelectionScreen);
}

const Shot tables("UIThemesScreen", [](Driver& app) { OpenThemes(app, "BackgroundsTab"); });
const Shot cards("UIThemesScreen-cards", [](Driver& app) { OpenThemes(app, "CardsTab"); });
const Shot discs("UIThemesScreen-avatars", [](Driver& app) { OpenThemes(app, "AvatarsTab"); });

const Shot avatars("UIAvatarSelectionScreen", OpenAvatars);

// The purchase is paid from the 640 diamonds that OpenAvatars sets, so they have to cover the
// price.
const Shot purchase("UIAvatarSelectionScreen-bought", [](Driver& app) {
    OpenAvatars(app);
    app.Tap("Cell_Lion");
    app.Tap("Accept");
    app.Advance(1.1);
});

} // namespace
} // namespace spades
