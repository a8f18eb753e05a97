/*
 * Holds the behaviour of the guided game's screens: the bid picker directs the pointing hand and
 * clears the guidance when it is popped, the question closes on either answer, and the skip button
 * announces the player's wish as an event for others to act on.
 */
#include "ui/onboarding/ui_tutorial_screens.h"

#include "table/audio/audio_manager.h"
#include "ui/onboarding/ui_pointing_hand.h"
#include "ui/onboarding/ui_tooltip_manager.h"
#include "ui/widgets/ui_transition_overlay.h"

namespace spades {
namespace {

constexpr float kBeforeOverlayLifts = 0.35f;

} // namespace

void UIBidTutorialScreen::ForceHand() {
    UIPointingHand::Instance().Show(_Next.Position(), {}, EPointHandDirection::Up);
}

// Here and not in OnClose, since a nil bid closes the picker from outside.
void UIBidTutorialScreen::OnPop() {
    ABidPicker::OnPop();
    // Either helper may be absent by now, in which case there is nothing of it to clear.
    if (UITooltipManager* tooltips = UITooltipManager::Existing())
        tooltips->StopAll(TooltipChannels::Onboarding);
    if (UIPointingHand* hand = UIPointingHand::Existing())
        hand->Hide();
}

UIPreTutorialScreen::UIPreTutorialScreen() : AUIPopup(PopupSounds::None) {
    // Both answers run the same handler, so the choice itself is not passed on.
    Bind("Yes", &UIPreTutorialScreen::OnClose);
    Bind("No", &UIPreTutorialScreen::OnClose);
}

void UIPreTutorialScreen::Fill(const std::any&) {
    PlaySound(Sfx::PopupOpen);
}

void UIPreTutorialScreen::OnClose() {
    if (UITransitionOverlay* overlay = UITransitionOverlay::Existing())
        overlay->Hide(kBeforeOverlayLifts);
    AUIPopup::OnClose();
}

UISkipTutorialButtonRenderer::UISkipTutorialButtonRenderer() {
    Button(Self()).OnClick(*this, [this] { Skip(); });
}

void UISkipTutorialButtonRenderer::Skip() {
    // Disabled after the first request, the button ignores further calls, also those made directly
    // to Skip.
    if (!IsEnabled())
        return;
    Dispatcher::Dispatch(SkipTutorialEvent{});
    SetEnabled(false);
}

} // namespace spades
