#include "app/startup/screen_table.h"

#include "ui/dialogs/ui_message_screen.h"
#include "ui/navigation/screen_classes.h"

namespace spades {

void RegisterScreens() {
    ScreenClasses& screens = World::Get<ScreenClasses>();

    screens.Add<UIMessageScreen>(ScreenIDs::GenericMessage);
    screens.Add<UIMessageScreen>(ScreenIDs::Forfeit);
    screens.Add<UIMessageScreen>(ScreenIDs::SettingsMessage);
    screens.Add<UIMessageScreen>(ScreenIDs::MagicWandInfoScreen);
}

} // namespace spades
