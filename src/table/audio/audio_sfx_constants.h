/*
 * Gives each sound effect an id whose text equals the constant's name, so that a misspelt id in
 * code fails to compile instead of asking for a sound that does not exist. Numbered variants of
 * one sound are also gathered into arrays, which go to the audio code as a whole so that it can
 * pick one of them. Callers reach both through the short alias Sfx, as in
 * PlaySound(Sfx::AnyCardsDraw).
 */
#pragma once

#include <array>
#include <string_view>

namespace spades {

// The ids of the sound effects. Templates name the same ids as text.
namespace AudioSfxConstants {

// Inline constexpr arrays have one definition for the whole program and live as long as it runs,
// so a string_view of one stays valid in a sound that plays after a delay.
inline constexpr char BalloonClose[] = "BalloonClose";
inline constexpr char BalloonOpen[] = "BalloonOpen";
inline constexpr char BiddindNILPopup[] = "BiddindNILPopup";
inline constexpr char BidOrNILReached[] = "BidOrNILReached";
inline constexpr char ButtonGreen[] = "ButtonGreen";
inline constexpr char ButtonNormal[] = "ButtonNormal";
inline constexpr char ButtonRedOrange[] = "ButtonRedOrange";
inline constexpr char CardsCollect1[] = "CardsCollect1";
inline constexpr char CardsCollect2[] = "CardsCollect2";
inline constexpr char CardsCollect3[] = "CardsCollect3";
inline constexpr char CardsCollect4[] = "CardsCollect4";
inline constexpr char CardsDraw1[] = "CardsDraw1";
inline constexpr char CardsDraw2[] = "CardsDraw2";
inline constexpr char CardsDraw3[] = "CardsDraw3";
inline constexpr char CardsDraw4[] = "CardsDraw4";
inline constexpr char CardsPlaceOnTable1[] = "CardsPlaceOnTable1";
inline constexpr char CardsPlaceOnTable2[] = "CardsPlaceOnTable2";
inline constexpr char CardsPlaceOnTable3[] = "CardsPlaceOnTable3";
inline constexpr char CardsPlaceOnTable4[] = "CardsPlaceOnTable4";
inline constexpr char CardsShuffle[] = "CardsShuffle";
// These three have no array of variants: a sword pairs each with the animation of the same number,
// so the cut decides the sound and chance does not.
inline constexpr char CutWithSpades1[] = "CutWithSpades1";
inline constexpr char CutWithSpades2[] = "CutWithSpades2";
inline constexpr char CutWithSpades3[] = "CutWithSpades3";
inline constexpr char DailyGiftAvailable[] = "DailyGiftAvailable";
inline constexpr char DailyGiftClosing[] = "DailyGiftClosing";
inline constexpr char DailyGiftOpening[] = "DailyGiftOpening";
inline constexpr char DefeatPopup[] = "DefeatPopup";
inline constexpr char Diamond1[] = "Diamond1";
inline constexpr char Diamond2[] = "Diamond2";
inline constexpr char Diamond3[] = "Diamond3";
inline constexpr char EggThrown[] = "EggThrown";
inline constexpr char GameStart[] = "GameStart";
inline constexpr char Hint1[] = "Hint1";
inline constexpr char Hint2[] = "Hint2";
inline constexpr char Hint3[] = "Hint3";
inline constexpr char LevelUpPopup[] = "LevelUpPopup";
inline constexpr char MagicWand[] = "MagicWand";
inline constexpr char NewTier[] = "NewTier";
inline constexpr char NILLost[] = "NILLost";
inline constexpr char Notification[] = "Notification";
inline constexpr char NumbersIncreasing[] = "NumbersIncreasing";
inline constexpr char PopupClose[] = "PopupClose";
inline constexpr char PopupOpen[] = "PopupOpen";
inline constexpr char ProgressBarIncreasing[] = "ProgressBarIncreasing";
inline constexpr char RoundComplete[] = "RoundComplete";
inline constexpr char RoundResultsPopup[] = "RoundResultsPopup";
inline constexpr char RoseThrown[] = "RoseThrown";
inline constexpr char SelectBidArrows[] = "SelectBidArrows";
inline constexpr char SpadesBroken[] = "SpadesBroken";
inline constexpr char Star1[] = "Star1";
inline constexpr char Star2[] = "Star2";
inline constexpr char Star3[] = "Star3";
inline constexpr char TomatoThrown[] = "TomatoThrown";
inline constexpr char VictoryScreen[] = "VictoryScreen";
inline constexpr char WaitingForBid[] = "WaitingForBid";
inline constexpr char SpinningWheel[] = "SpinningWheel";
inline constexpr char FortuneWheelMessage[] = "FortuneWheelMessage";

// The variants of one sound, for PlayRandomClip.
inline constexpr std::array<std::string_view, 4> AnyCardsCollect = {CardsCollect1, CardsCollect2, CardsCollect3,
                                                                    CardsCollect4};
// Used for each card dealt to your own hand and for each partner's card that the wand turns over,
// so a quick run of cards need not sound like one clip repeated.
inline constexpr std::array<std::string_view, 4> AnyCardsDraw = {CardsDraw1, CardsDraw2, CardsDraw3, CardsDraw4};
// Used once for each card played, whichever seat it comes from.
inline constexpr std::array<std::string_view, 4> AnyCardsPlaceOnTable = {CardsPlaceOnTable1, CardsPlaceOnTable2,
                                                                         CardsPlaceOnTable3, CardsPlaceOnTable4};
// The size is part of the type. A fourth variant needs a new entry and a 4 here: too many entries
// fail to compile, while a size beyond the list fills the rest with empty ids.
inline constexpr std::array<std::string_view, 3> AnyDiamond = {Diamond1, Diamond2, Diamond3};
inline constexpr std::array<std::string_view, 3> AnyHint = {Hint1, Hint2, Hint3};
inline constexpr std::array<std::string_view, 3> AnyStar = {Star1, Star2, Star3};

} // namespace AudioSfxConstants

namespace Sfx = AudioSfxConstants;

} // namespace spades
