/*
 * Lists the analytics events and parameters as X macros, from which the two enums below are made.
 * The spelling of a member is data as well as code: AnalyticsManager turns it into text with
 * ToString and looks that text up, case included, in the dictionary of events or of parameters. A
 * new member therefore needs an entry there too, and a renamed one needs its key renamed, or the
 * event is not logged and the parameter is left out. Within a list, every line but the last must
 * end in a backslash.
 */
#pragma once

#include "base/enum.h"

// What the game can report. A member is sent under the wire name that assets/game/AnalyticsManager.json gives it.

// clang-format off
#define SPADES_ANALYTICS_EVENTS(X) \
    X(FIREBASE_SPEND_VIRTUAL_CURRENCY) X(FIREBASE_EARN_VIRTUAL_CURRENCY) X(FIREBASE_LEVEL_START) \
    X(FIREBASE_LEVEL_END) X(FIREBASE_TUTORIAL_START) X(FIREBASE_TUTORIAL_END) X(BANNER_REQUEST_STATUS) \
    X(INTERSTITIAL_REQUEST_STATUS) X(INTERSTITIAL_TIMEOUT) X(INTERSTITIAL_SHOW_STATUS) X(REWARDED_REQUEST_STATUS) \
    X(REWARDED_SHOW_STATUS) X(APPOPEN_REQUEST_STATUS) X(APPOPEN_SHOW_STATUS) X(BANNER_SHOWN) X(INTERSTITIAL_SHOWN) \
    X(REWARDED_SHOWN) X(APPOPEN_SHOWN) X(APP_RATER_SHOW) X(APPRATER_CLOSED) X(APPRATER_STARS) X(APPRATER_OPENSTORE) \
    X(APPRATER_FEEDBACK) X(CONTACT_US) X(SHARE) X(LOCAL_PUSH) X(PUSH_PERMISSION) X(IDFA_STATUS) X(CONNECTION_STATUS) \
    X(LTV) X(LVT) X(PAID_AD_IMPRESSION) X(LanguageChanged) X(SCREEN) X(PRIVACY_SETTINGS) X(APP_HARBR_INIT) \
    X(APP_HARBR_INCIDENT) X(APP_HARBR_BLOCK) X(CMP_REQUEST) X(CMP_REQUEST_RESULT_YES) X(CMP_REQUEST_RESULT_NO) \
    X(ATTRIBUTION_DATA) X(ATTRIBUTION_CAMPAIGN) X(ATTRIBUTION_NETWORK) X(ADJUST_CAMPAIGN) X(GameWon) X(GameLost) \
    X(SelectedAvatar) X(PurchasedAvatar) X(UnlockedAvatar) X(CollectedAvatar) X(PlayRelaxedClicked) \
    X(PlayCompetitiveClicked) X(PlayOnlineClicked) X(OpenStoreClicked) X(GameWon_Competitive) X(GameWon_Relaxed) \
    X(GameWon_Online) X(GameLost_Competitive) X(GameLost_Relaxed) X(GameLost_Online) X(CompletedGoal) \
    X(CollectedAllGoals) X(OpenGoalsScreen) X(BidNotAsSuggested) X(BidNil) X(BidGreaterThan5) X(BidNotMet) \
    X(WatchRewardClicked) X(WatchAdStore) X(WatchAdToUnlockAvatar) X(WatchAdOnlineGameClick) X(Won1Round) \
    X(WonFirstGame) X(ChangedUserName) X(ClickedHint) X(CollectedGoalBonus) X(SetWinScore500) X(SetWinScore250) \
    X(SetSandbagOn) X(SetSandbagOff) X(SetReactionsOn) X(SetReactionsOff) X(StartGame_Relaxed) \
    X(StartGame_Competitive) X(StartGame_Online) X(GameForfeit) X(RoundWon) X(RoundLost) X(TotalTeamBid) \
    X(LostFirstGame) X(StartNewGame) X(FinishedGame) X(WatchRewardNoCoinsClicked) X(WatchRewardNoCoinsClosed) \
    X(SentEmoji) X(OpenEmojiWheel) X(ShowDisconnectPopup) X(DisconnectPopup_Close) X(DisconnectPopup_ContinueGame) \
    X(DisconnectPopup_MainMenu) X(UserCompetitiveTierLevelUp) X(SpinWheel) X(SpinWheelWithAd) \
    X(SpinWheelPrizeReceived) X(PNRegisterGameOpen1) X(PNOpenGameOpen1) X(PNRegisterGameOpen8) X(PNOpenGameOpen8) \
    X(PNRegisterWheel) X(PNOpenWheel) X(PNRegisterEncourage) X(PNOpenEncourage) X(PNRegisterLeagueTop) \
    X(PNOpenLeagueTop) X(PNRegisterLeagueEnd) X(PNOpenLeagueEnd) X(PNRegisterAdjustUser) X(PNOpenAdjustUser) \
    X(AppRaterNotNowClicked) X(UserSkipTutorial) X(UserDoesNotKnowSpadesRules) X(UserKnowsSpadesRules) \
    X(UserCompletedTutorial) X(MagicWandClicked) X(MagicWandUsed) X(MagicWandClickedNoAmount) \
    X(WatchRewardNoWandsClicked) X(WatchRewardNoWandsClosed) X(WatchAdWandsStore) X(MagicWandBoughtWithCoins) \
    X(UserClickedWatchAdButton) X(GiftCollected) X(SelectTheme) X(SelectThemeFromOffer) X(BuyTheme) \
    X(OfferTheme_OpenThemes) X(OfferTheme_ApplyTheme) X(UserThemeBGAfterReceivedOffer) X(UserBeenNilTwiceLast10Games) \
    X(UserLostTwiceInRow) X(UserPartnerUnderOverBiddingTwiceInRow) X(UserHadTwoConsecutiveBidsBelow2) \
    X(UserHasSeenGoal) X(UserHasCompletedGoal) X(MainMenuClicked) X(GoalsMenuClicked) X(ThemesMenuClicked) \
    X(OpenSpinningWheel) X(OpenThrowablesBar) X(UserThrowItem) X(UserClickedBarScoreBtn) X(UserClickedBarThemesBtn) \
    X(OpenedTierMenu) X(AdjustUserClickWheel) X(ProfileClickedChangeName) X(ProfileClickedCountry) \
    X(ProfileClickedAvatar) X(UserChangedName) X(UserChangedCountry) X(StartWeeklyChallenge) X(UnlockedBadge) \
    X(BadgesMenuClicked) X(OpenCollectionClicked) X(UserClickedWeeklyAd) X(BadgeGameStarted) X(BadgeGameWon) \
    X(BadgeGameFailed)
// clang-format on

// clang-format off
#define SPADES_ANALYTICS_PARAMS(X) \
    X(FIREBASE_ITEM_NAME) X(FIREBASE_VIRTUAL_CURRENCY_NAME) X(FIREBASE_VALUE) X(FIREBASE_LEVEL_NAME) \
    X(FIREBASE_SUCCESS) X(TYPE) X(ERROR) X(ORIGIN) X(TIME_SUCCESS) X(TIME_FAILED) X(ID) X(CURRENCY) X(STATUS) \
    X(VALUE) X(AVATAR_ID) X(DIFFICULTY) X(STEP) X(LEVEL_ID) X(NETWORK) X(AD_UNIT) X(FORMAT) X(CREATIVE_ID) \
    X(BLOCK_REASON) X(REPORT_REASON) X(RESULT) X(FIRST) X(SECOND) X(SHOW) X(CLICKED) X(SESSION) X(TOTAL) X(ITEM_1) \
    X(ITEM_2) X(ITEM_3) X(ITEM_4) X(INDEX) X(TIME) X(CAMPAIGN) X(VALUE_NUMBER) X(PROMPT_ID) X(GENDER) X(AGE) \
    X(PURPOSE) X(SUCCESS) X(FAILED) X(COUNT) X(WEEK)
// clang-format on

namespace spades {

// Names that look alike are separate members with their own entries: GameWon is not
// GameWon_Competitive, and LVT, which LogLVT sends, is not LTV. Some operations in
// typed_events.cpp do without this enum: LogFirebaseLevelStarted sends the text "level_start"
// itself, so neither FIREBASE_LEVEL_START nor its entry in the dictionary has a say in it.
SPADES_HASHED_ENUM(AnalyticsEvent, SPADES_ANALYTICS_EVENTS);
// A LoggerParameter holds such a member until AnalyticsManager::LogEvent puts in the wire name,
// which happens only for an event given as an AnalyticsEvent. A parameter built from a text name
// carries None instead, which is not in the list above. FIREBASE_VALUE, VALUE and VALUE_NUMBER are
// looked up separately, so each can have a wire name of its own.
SPADES_HASHED_ENUM(AnalyticsParam, SPADES_ANALYTICS_PARAMS);

} // namespace spades
