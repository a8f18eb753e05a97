/*
 * Checks where cards sit along the curve of a hand, as fractions from 0 to 1, and that the spline
 * under them is walked in even steps.
 */
#include "table/cards/hand_spacing.h"

#include "engine/spline.h"

#include <gmock/gmock.h>

namespace spades {
namespace {

// "P" is a playable card and "." a locked one.
std::vector<float> Spread(std::string_view hand) {
    std::vector<bool> playable;
    for (const char card : hand)
        playable.push_back(card == 'P');
    return SpreadHand(playable);
}

TEST(HandSpacingTest, SpreadsHandsOfEverySizeAndWidensTheGapsAfterPlayableCards) {
    const struct {
        std::string_view Hand;
        float First, Last;
    } cases[] = {{".............", 0, 0.923f},     {"PPPPPPPPPPPPP", 0, 0.923f},
                 {"....PPP......", 0, 0.940f},     {"PPPPPPPPPP...", 0, 0.95f},
                 {"............", 0.038f, 0.885f}, {"...........", 0, 0.909f},
                 {".....", 0.231f, 0.662f},        {"P", 0.333f, 0.333f}};
    for (const auto& [hand, first, last] : cases) {
        EXPECT_NEAR(Spread(hand).front(), first, 1e-3) << hand;
        EXPECT_NEAR(Spread(hand).back(), last, 1e-3) << hand;
    }
    const std::vector<float> fan = Spread("....PPP......");
    // A gap depends on the card to its left. Card 3 is locked and gets 0.0595, card 6 is playable
    // and gets 0.135. Nine narrow gaps and three wide ones add up to about 0.940, the last
    // position in the table above.
    EXPECT_NEAR(fan[4] - fan[3], 0.0595, 1e-4);
    EXPECT_NEAR(fan[7] - fan[6], 0.135, 1e-4);
    EXPECT_THAT(Spread(""), testing::IsEmpty());
}

TEST(HandSpacingTest, NoCardEverHidesItsNeighbourOrLeavesTheCurve) {
    for (size_t cards = 2; cards <= 13; ++cards) {
        for (size_t playable = 0; playable <= cards; ++playable) {
            const std::string hand = std::string(playable, 'P') + std::string(cards - playable, '.');
            const std::vector<float> fan = Spread(hand);
            // The bound lies a little under 0.05 to leave room for float rounding.
            for (size_t i = 1; i < cards; ++i)
                EXPECT_GT(fan[i] - fan[i - 1], 0.0499f) << hand;
            EXPECT_LE(fan.back(), 1) << hand;
        }
    }
}

TEST(SplineTest, FollowsItsArcInEvenSteps) {
    Spline arc;
    SplineGenerator{.Start = {-2, 0}, .End = {2, 0}, .MiddleY = 4}.SetPoints(arc);
    // Values outside 0 to 1 stop at the ends of the arc.
    EXPECT_EQ(arc.Evaluate(-1), (Vec2{-2, 0}));
    EXPECT_EQ(arc.Evaluate(2), (Vec2{2, 0}));
    const float step = (arc.Evaluate(1 / 30.f) - arc.Evaluate(0)).Length();
    for (int i = 1; i <= 30; ++i) {
        const Vec2 point = arc.Evaluate(i / 30.f);
        // MiddleY pulls the curve without lying on it: a height of 4 gives a peak of 2 at x = 0,
        // and the parabola meets zero at x = -2 and x = 2.
        EXPECT_NEAR(point.y, 2 - point.x * point.x / 2, 1e-3);
        // Equal distances for equal steps show that the spline goes by length, so cards do not
        // bunch up where it bends.
        EXPECT_NEAR((point - arc.Evaluate((i - 1) / 30.f)).Length(), step, 2e-3);
    }
}

} // namespace
} // namespace spades
