/*
 * Names the keys by which the triggers pick a rule from the loaded ReactionRuleSet. A key has to
 * match the asset's spelling, because one that is not found makes the roll give nothing and
 * reports no error. The number in a name is only part of the key: the chance that is rolled comes
 * from the rule's Chance field, so the two must be kept in step by hand.
 */
#pragma once

#include <string_view>

// The keys of the rule set. A name tells what the rule shows or throws, and its chance in a hundred.
namespace spades::ReactionRules {

// Show keys go with attempts that have no targets, for which the roll draws from the rule's
// Emojis.
inline constexpr std::string_view ShowBad10 = "Show_Bad_10";
inline constexpr std::string_view ShowBad15 = "Show_Bad_15";
inline constexpr std::string_view ShowBad20 = "Show_Bad_20";
inline constexpr std::string_view ShowBadSad5 = "Show_Bad_Sad_5";
inline constexpr std::string_view ShowBadSad10 = "Show_Bad_Sad_10";
inline constexpr std::string_view ShowBadSad15 = "Show_Bad_Sad_15";
inline constexpr std::string_view ShowBadSad20 = "Show_Bad_Sad_20";
inline constexpr std::string_view ShowBadSad30 = "Show_Bad_Sad_30";
inline constexpr std::string_view ShowJoke15 = "Show_Joke_15";
inline constexpr std::string_view ShowJoke20 = "Show_Joke_20";
inline constexpr std::string_view ShowJoyJoke20 = "Show_Joy_Joke_20";
inline constexpr std::string_view ShowLoveJoy10 = "Show_Love_Joy_10";
inline constexpr std::string_view ShowLoveJoy20 = "Show_Love_Joy_20";
inline constexpr std::string_view ShowLoveSmileJoy10 = "Show_Love_Smile_Joy_10";
inline constexpr std::string_view ShowLoveSmileJoy15 = "Show_Love_Smile_Joy_15";
inline constexpr std::string_view ShowLoveSmileJoy30 = "Show_Love_Smile_Joy_30";
inline constexpr std::string_view ShowRoflJoke5 = "Show_Rofl_Joke_5";
inline constexpr std::string_view ShowRoflJoke20 = "Show_Rofl_Joke_20";
inline constexpr std::string_view ShowSmileJoke20 = "Show_Smile_Joke_20";
inline constexpr std::string_view ShowSmileJoy10 = "Show_Smile_Joy_10";
inline constexpr std::string_view ShowSun20 = "Show_Sun_20";
inline constexpr std::string_view ShowSunJoke15 = "Show_Sun_Joke_15";
inline constexpr std::string_view ShowSunJoke20 = "Show_Sun_Joke_20";

// Throw keys need at least one target seat. Without one the attempt counts as an emoji, and a rule
// that lists only throwables then gives nothing.
inline constexpr std::string_view ThrowAll15 = "Throw_All_15";
inline constexpr std::string_view ThrowAll20 = "Throw_All_20";
inline constexpr std::string_view ThrowBad5 = "Throw_Bad_5";
inline constexpr std::string_view ThrowBad10 = "Throw_Bad_10";
inline constexpr std::string_view ThrowBad15 = "Throw_Bad_15";
inline constexpr std::string_view ThrowBad20 = "Throw_Bad_20";
inline constexpr std::string_view ThrowBad25 = "Throw_Bad_25";
// The egg and tomato keys let a bot return the very item that hit it, Playful at 15 and Reserved
// at 5.
inline constexpr std::string_view ThrowEgg5 = "Throw_Egg_5";
inline constexpr std::string_view ThrowEgg15 = "Throw_Egg_15";
inline constexpr std::string_view ThrowRose5 = "Throw_Rose_5";
inline constexpr std::string_view ThrowRose10 = "Throw_Rose_10";
inline constexpr std::string_view ThrowRose15 = "Throw_Rose_15";
inline constexpr std::string_view ThrowRose20 = "Throw_Rose_20";
inline constexpr std::string_view ThrowTomato5 = "Throw_Tomato_5";
inline constexpr std::string_view ThrowTomato10 = "Throw_Tomato_10";
inline constexpr std::string_view ThrowTomato15 = "Throw_Tomato_15";

} // namespace spades::ReactionRules
