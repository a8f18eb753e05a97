#include "ui/onboarding/ui_carousel_screens.h"

#include "foundation/localization/localization.h"
#include "table/audio/audio_manager.h"

namespace spades {
namespace {

constexpr Text kRuleCaptions[] = {Text::TUTORIAL_MSG_1, Text::TUTORIAL_MSG_2, Text::TUTORIAL_MSG_3};

} // namespace

void AUICarouselScreen::Fill(const std::any&) {
    _CurrentStep = -1;
    AdvanceStep();
}

void AUICarouselScreen::AdvanceStep() {
    if (++_CurrentStep >= std::ssize(_Steps))
        return OnClose();
    PlaySound(Sfx::ButtonNormal);
    ShowStep();
}

// Like the last page's Continue, the first page's Back leaves the carousel, for where it was opened from.
void AUICarouselScreen::Reverse() {
    if (_CurrentStep <= 0)
        return OnClose();
    --_CurrentStep;
    ShowStep();
}

void AUICarouselScreen::ShowStep() {
    for (int i = 0; i < std::ssize(_Steps); ++i) {
        _Steps[i].SetActive(i == _CurrentStep);
        _Dots.at(i).SetActive(i <= _CurrentStep);
    }
    OnStepShown(_CurrentStep);
}

void UIHowToPlayScreen::OnStepShown(int step) {
    if (step < std::ssize(kRuleCaptions))
        SetLocalizedText(_MsgTxt, kRuleCaptions[step]);
}

} // namespace spades
