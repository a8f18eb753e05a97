/*
 * Works out one starting margin and two step widths for a hand, then walks along the cards adding
 * the step that belongs to each. SpacingFor chooses the widths from the counts alone; SpreadHand
 * applies them in order.
 */
#include "table/cards/hand_spacing.h"

#include "game/rules/card.h"

#include <algorithm>

namespace spades {
namespace {

constexpr float kLatestStart = 0.333f;
constexpr float kNarrowestStep = 0.05f;
constexpr float kWidestPlayableStep = 0.135f;

struct Spacing {
    float Start = 0;
    float PlayableStep = 0;
    float LockedStep = 0;
};

Spacing SpacingFor(int cards, int playableCards) {
    const int missing = HandSize - cards;
    // Half the margin's share goes to each side: 10 cards give (3 - 2) / 13 / 2 = 0.038. The cap
    // takes effect only for the last two cards.
    const float margin = static_cast<float>(missing < 2 ? missing : missing - 2) / HandSize / 2;
    const float start = std::min(margin, kLatestStart);
    const float room = 1 - 2 * start;
    const auto playable = static_cast<float>(playableCards);
    const auto locked = static_cast<float>(cards - playableCards);
    if (playableCards == cards)
        return {start, (1 - margin - start) / playable, 0};
    if (playableCards == 0)
        return {start, 0, room / locked};

    // With 9 of 13 cards playable this is (1 - 4 * 0.05) / 9 = 0.089. With 3 it is 0.167, above
    // the widest, so the playable cards get 0.135 and the locked ones (1 - 0.405) / 10 = 0.0595.
    const float fullWidthStep = (1 - locked * kNarrowestStep) / playable;
    if (fullWidthStep > kWidestPlayableStep) {
        const float lockedStep = (room - playable * kWidestPlayableStep) / locked;
        if (lockedStep >= kNarrowestStep)
            return {start, kWidestPlayableStep, lockedStep};
    } else if (start <= kNarrowestStep) {
        // The steps add up to 1 and the last is at least 0.05, so with a start of at most 0.05 the
        // last card cannot pass the curve's end.
        return {start, fullWidthStep, kNarrowestStep};
    }
    // The locked cards would hide each other, or the last ones run off the curve, so the playable ones make room.
    return {start, (room - locked * kNarrowestStep) / playable, kNarrowestStep};
}

} // namespace

std::vector<float> SpreadHand(const std::vector<bool>& playable) {
    // SpacingFor would divide by zero for an empty hand.
    if (playable.empty())
        return {};
    const Spacing spacing =
        SpacingFor(static_cast<int>(playable.size()), static_cast<int>(std::ranges::count(playable, true)));
    std::vector<float> fractions;
    float fraction = spacing.Start;
    for (const bool isPlayable : playable) {
        fractions.push_back(fraction);
        fraction += isPlayable ? spacing.PlayableStep : spacing.LockedStep;
    }
    return fractions;
}

} // namespace spades
