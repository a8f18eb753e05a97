/*
 * Wires the welcome screen's buttons to the rules, the earning pages and the first game. It
 * dresses the background in the current theme and fades its panel as focus comes and goes.
 */
#include "ui/onboarding/ui_welcome_screen.h"

#include "app/model/app_events.h"
#include "engine/tweens.h"
#include "rewards/themes/themes_manager.h"

namespace spades {
namespace {

constexpr int kBackgroundOrder = 20;
constexpr float kPanelFadeSeconds = 0.2f;

} // namespace

UIWelcomeScreen::UIWelcomeScreen() {
    Bind("Continue", &UIWelcomeScreen::StartGame);
    // One layer up, so that the pages lie over this screen.
    Bind("HowToPlay", [this] { PushScreen(ScreenIDs::HowToPlay, Layer() + 1); });
    Button(Self().Find("HowToEarn")).OnClick(*this, [this] {
        PushScreen(ScreenIDs::HowToEarnMoneyAdjust, Layer() + 1);
    });
}

void UIWelcomeScreen::Fill(const std::any&) {
    // Without a theme, the background keeps the sprite it has.
    if (const std::optional<BGTheme> theme = ThemesManager::Instance().GetBackgroundThemeAsset())
        _Background.SetSprite(theme->BG);
    _Background.SetSortingOrder(kBackgroundOrder);
}

void UIWelcomeScreen::FadePanel(float alpha) {
    Play(Fade(_Panel, alpha, kPanelFadeSeconds));
}

void UIWelcomeScreen::StartGame() {
    // The screen closes before the event goes out, so the new game does not start beneath it.
    OnClose();
    Dispatcher::Dispatch(StartNewGameEvent{EGameMode::Competitive, EGameOrigin::ColdStart});
}

} // namespace spades
