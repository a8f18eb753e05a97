/*
 * Shows a sword at a point, plays the clip and sound of one cut, and hides it when the clip's time
 * is up; until then the sword counts as busy.
 */
#include "table/cards/sword_renderer.h"

#include "table/audio/audio_manager.h"

namespace spades {
namespace {

struct Cut {
    const char* Clip;
    const char* Sound;
};

constexpr std::array<Cut, SwordRenderer::CutCount> kCuts{
    {{"Ani_Cut1", Sfx::CutWithSpades1}, {"Ani_Cut2", Sfx::CutWithSpades2}, {"Ani_Cut3", Sfx::CutWithSpades3}}};

} // namespace

void SwordRenderer::PlayAnim(int index, Vec2 position) {
    if (!IsFree())
        return;
    Self().Show();
    Self().SetPosition(position);
    if (index >= 0 && index < CutCount) {
        // Play gives the clip's length, which FreeSword waits out.
        _AnimTime = _Animation.Play(kCuts[index].Clip);
        PlaySound(kCuts[index].Sound);
    }
    _FreeSword.Replace(FreeSword());
}

Routine SwordRenderer::FreeSword() {
    co_await Wait(_AnimTime);
    Self().Hide();
}

} // namespace spades
