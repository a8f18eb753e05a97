#pragma once

#include "base/udictionary.h"
#include "foundation/localization/localization_keys.h"
#include "game/rules/bid.h"
#include "game/rules/card.h"

namespace spades {

// What one seat does in a scripted trick: it plays the card, or leaves the choice to its bot.
struct OnboardingPlayerInfo {
    bool AIPlay = false;
    spades::Card Card;

    SPADES_RECORD(AIPlay, Card)
};

// One scripted trick, and how the player is guided through it.
struct OnboardingPlay {
    // By seat.
    UDictionary<int, OnboardingPlayerInfo> Plays;
    LocalizationKeyEnum MessageKey = Text::None;
    bool HighlightCard = false;
    bool ShowPointingHand = false;
    bool AutoHideMessage = false;
    float AutoHideTime = 0;

    SPADES_RECORD(Plays, MessageKey, HighlightCard, ShowPointingHand, AutoHideMessage, AutoHideTime)
};

// The script of a guided first game: its deal, its bid and its tricks. Nothing starts that game at present; new
// players meet the welcome screen.
struct OnboardingSettings {
    int GameSeed = 0;
    int StartingPlayerID = 1;
    bool ForceBid = false;
    LocalizationKeyEnum BidMessageKey = Text::None;
    spades::Bid Bid;
    int XpForWin = 0;
    // By the trick's number.
    UDictionary<int, OnboardingPlay> Plays;

    static OnboardingSettings Load();

    // Null where the script is silent.
    const OnboardingPlay* GetTurnInfo(int playNumber) const { return Plays.Find(playNumber); }
    const OnboardingPlayerInfo* GetPlayInfo(int playerID, int playNumber) const;

    SPADES_RECORD(GameSeed, StartingPlayerID, ForceBid, BidMessageKey, Bid, XpForWin, Plays)
};

} // namespace spades
