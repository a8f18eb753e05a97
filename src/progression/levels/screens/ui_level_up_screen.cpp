/*
 * Fills the popup with the current level and the next requirement, and starts a timer if the
 * payload asks for one. The button and the timer both end in OnClose, which stops the timer,
 * closes the popup and then runs the payload's callback.
 */
#include "progression/levels/screens/ui_level_up_screen.h"

#include "foundation/localization/localization.h"
#include "progression/levels/level_manager.h"
#include "table/audio/audio_manager.h"

namespace spades {
namespace {

constexpr float kFanfareDelay = 0.2f;
constexpr float kAutoCloseSeconds = 8;

} // namespace

void UILevelUpScreen::Fill(const std::any& data) {
    const auto* payload = std::any_cast<LevelUpScreenData>(&data);
    _LvlData = payload ? *payload : LevelUpScreenData{};

    const LevelManager& levels = LevelManager::Instance();
    _MedalTxt.SetText(levels.CurrentLvl());
    SetLocalizedText(_LevelTxt, Text::LEVEL_X, levels.CurrentLvl());
    SetLocalizedText(_NextLevelTxt, Text::NEXT_LEVEL, levels.XpToNextLvl());
    AudioManager::Instance().PlayAudioClipDelay(Sfx::LevelUpPopup, kFanfareDelay);
    if (_LvlData.AutoClose)
        _AutoCloseHandle = After(kAutoCloseSeconds, [this] { OnClose(); });
}

void UILevelUpScreen::OnClose() {
    _AutoCloseHandle.Stop();
    AUIPopup::OnClose();
    // The local copy holds the callback while it runs, and the emptied member keeps a second close
    // from running it again.
    if (const LevelUpScreenData data = std::exchange(_LvlData, {}); data.OpenFromVictory && data.OnClose)
        data.OnClose();
}

} // namespace spades
