/*
 * Starts a player's session and applies the settings the player changes. The start fills the
 * records of a newcomer, counts the session, mends the counters and works out the campaign mark,
 * which is worked out again whenever remote configuration has been processed. The setting toggles
 * share one helper that saves at the end of the frame, while a change of language or campaign
 * saves at once.
 */
#include "app/records/tamsel.h"
#include "engine/world.h"
#include "foundation/device/native_tools.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/time/epoch_converter.h"
#include "foundation/time/time_keeper.h"
#include "game/rules/seats.h"
#include "rewards/avatars/model/avatar_database.h"
#include "services/analytics/analytics_manager.h"

namespace spades::Tamsel {
namespace {

// Used when the avatar database cannot be loaded.
constexpr int kFallbackAvatarId = 10007;
constexpr std::string_view kNoCampaign = "none";

// Owns what the session registers.
struct Session : Owner {};

int DefaultAvatarId() {
    const std::optional<AvatarDatabase> avatars = AvatarDatabase::Load();
    return avatars ? avatars->GetAvatarSvId(avatars->DefaultAvatar) : kFallbackAvatarId;
}

void SetUpNewPlayer() {
    SetValidLanguageCode(NativeTools::GetLanguageCode());
    Diamonds().Set(GameEconomy()->start_coins);
    MagicWands().Set(GameSetup()->start_pu_reveal_partner);
    SetLastGameModeType(EGameMode::Competitive);
    // Stored as plain text in the language of this moment, so a later change of language leaves
    // the name as it is.
    UserName().Set(Localize(Text::PLAYER));
    CountryCode().Set(ToLowerAscii(NativeTools::GetCountryCode()));
    AvatarId().Set(DefaultAvatarId());
    WeeklyLeagues().Set({});
    League().Set({});
    AnalyticsManager::SetUserProperty("first_open_time", TextOf(EpochConverter::FromDateTime(TimeKeeper::UtcNow())));
}

void RepairCounters() {
    // Raises a count of starts that lags behind the games or rounds played, and never lowers one:
    // 7 started with 9 played becomes 9, while 12 with 9 stays 12.
    RoundsStarted().Set(std::max(RoundsStarted().Value(), RoundsPlayed()));
    GamesStarted().Set(std::max(GamesStarted().Value(), GamesPlayed()));
    // Zero is a proper count and is kept; only a negative one returns to the starting amount.
    if (MagicWands().Value() < 0)
        MagicWands().Set(GameSetup()->start_pu_reveal_partner);
    if (!IsSeat(LastFirstPlayerID().Value()))
        LastFirstPlayerID().Set(1);
}

void ReportBidSuggestion() {
    AnalyticsManager::SetUserProperty("USER_AUTO_BID", TextOf(BidSuggestion().Value()));
}

void ReportWinScore() {
    AnalyticsManager::SetUserProperty("USER_SCORE_500", TextOf(WinScoreHigh().Value()));
}

} // namespace

void SetAndSave(BaseAppRecord<bool>& mark, bool value) {
    mark.Set(value);
    SaveThisFrame();
}

// An exception skips the steps after it, the save among them, but does not reach the caller.
void StartSession() {
    try {
        // Must come before the increment, which takes the count to 1 and so keeps the set-up from
        // running at the next start.
        if (SessionCount().Value() == 0)
            SetUpNewPlayer();
        Increment(SessionCount());
        Increment(LeagueSessionCount());
        RepairCounters();
        // Called directly as well, since a registered action runs only after a successful fetch,
        // and without one the mark would stay as it was stored.
        OnAfterRemoteProcessed();
        RegisterAction(World::Install<Session>(), OnAfterRemoteProcessed);
        ReportBidSuggestion();
        ReportWinScore();
        Save();
    } catch (const std::exception& error) {
        AnalyticsManager::LogException(Error("[Tamsel] StartSession - Exception occurred.", error));
    }
}

// The stored number goes to its enum name and back, and one that does not survive the trip becomes
// Competitive.
EGameMode LastGameModeType() {
    // The number comes from a file, and the first game of the session is started with it.
    return ParseEnum<EGameMode>(ToString(EGameMode{LastGameMode().Value()})).value_or(EGameMode::Competitive);
}

void SetLastGameModeType(EGameMode mode) {
    LastGameMode().Set(static_cast<int>(mode));
}

void SetValidLanguageCode(std::string_view code) {
    std::string language = ToLowerAscii(code);
    // A script between the language and the region, as in "pt-Latn-BR", goes without saying and would hide the region.
    if (const std::size_t script = language.find('-'); script != std::string::npos) {
        const std::size_t end = std::min(language.find('-', script + 1), language.size());
        // Five is a hyphen and four letters. In "pt-latn-br" the hyphens stand at 2 and 7, which
        // leaves "pt-br"; in "pt-br" the length is 3 and nothing is cut.
        if (end - script == 5 && std::all_of(language.begin() + script + 1, language.begin() + end,
                                             [](char c) { return c >= 'a' && c <= 'z'; }))
            language.erase(script, end - script);
    }
    // Follows the removal of the script, which would otherwise cut "zh-hans" back to "zh". Every
    // code containing "zh" ends here, "zh-tw" too.
    if (language.find("zh") != std::string::npos)
        language = "zh-hans";
    else if (language == "pt-pt")
        language = "pt";
    const auto isSupported = [](std::string_view candidate) {
        return !candidate.empty() && LocalizationManager::Instance().IsLanguageSupported(candidate);
    };
    // A region without texts of its own reads those of its language, as "de-at" reads "de".
    if (!isSupported(language))
        language.resize(std::min(language.find('-'), language.size()));
    // An empty code also arrives here, as the check above turns it down without asking the
    // manager.
    if (!isSupported(language))
        language = LocalizationManager::DefaultLanguageCode;
    LanguageCode().Set(language);
}

void SetLanguageCode(std::string_view code) {
    SetValidLanguageCode(code);
    Save();
    // Reads the record rather than the argument, which may have been changed on the way: "PT-PT"
    // is stored as "pt".
    LocalizationManager::Instance().ChangeLanguage(LanguageCode().Value());
    AnalyticsManager::LogEvent(AnalyticsEvent::LanguageChanged, {{AnalyticsParam::ID, LanguageCode().Value()}});
}

void SetAdjustCampaign(std::string_view /*network*/, std::string_view campaign) {
    const std::string name(campaign.empty() ? kNoCampaign : campaign);
    // Stores the new name and compares it with the old in one step. It has to precede the
    // validation, which reads the name from the record.
    const bool changed = std::exchange(AdjustCampaignName().Edit(), name) != name;
    OnAfterRemoteProcessed();

    // Makes the name fit for an event: "Summer Sale-2" becomes "SUMMERSALE_2".
    const std::string suffix = ToUpperAscii(Trim(ReplaceAll(ReplaceAll(name, " ", ""), "-", "_")));
    const std::string isActive = TextOf(IsAdjustCampaign().Value());
    AnalyticsManager::LogEvent((changed ? "Set_AdjustCampaign_" : "Loaded_AdjustCampaign_") + suffix,
                               {{AnalyticsManager::GetParam(AnalyticsParam::ID), isActive}});
    AnalyticsManager::SetCustomKey("IsAdjustCampaign", isActive);
    Save();
}

bool ValidateAdjustCampaign() {
    const std::string& name = AdjustCampaignName().Value();
    const bool isActive = Adjust()->IsInCampaign(name);
    // Affects only the reported name, which is "none" while no campaign is active. The result
    // rests on IsInCampaign alone.
    const bool isNamed = !name.empty() && !Adjust()->active_campaigns.empty();
    AnalyticsManager::SetUserProperty("ADJUST_CAMPAIGN_NAME", isNamed ? std::string_view(name) : kNoCampaign);
    AnalyticsManager::SetUserProperty("ADJUST_CAMPAIGN_STATE", isActive ? "true" : "false");
    return isActive;
}

void OnAfterRemoteProcessed() {
    IsAdjustCampaign().Set(ValidateAdjustCampaign());
}

void ToggleSounds(bool on) {
    SetAndSave(SoundsEnabled(), on);
}

void ToggleCardSortHigh(bool on) {
    SetAndSave(CardSortHigh(), on);
}

void ToggleBigSuggestion(bool on) {
    SetAndSave(BidSuggestion(), on);
    ReportBidSuggestion();
}

void ToggleMercyRule(bool on) {
    SetAndSave(MercyRule(), on);
}

void ToggleWinScoreHigh(bool on) {
    SetAndSave(WinScoreHigh(), on);
    AnalyticsManager::LogEvent(on ? AnalyticsEvent::SetWinScore500 : AnalyticsEvent::SetWinScore250);
    // Comes after the record is set, because the report reads its value from there.
    ReportWinScore();
}

void ToggleSandbagPenalty(bool on) {
    SetAndSave(SandbagPenalty(), on);
    AnalyticsManager::LogEvent(on ? AnalyticsEvent::SetSandbagOn : AnalyticsEvent::SetSandbagOff);
}

void ToggleShowReactions(bool on) {
    SetAndSave(ShowReactions(), on);
    AnalyticsManager::LogEvent(on ? AnalyticsEvent::SetReactionsOn : AnalyticsEvent::SetReactionsOff);
}

void ToggleIndividualBids(bool on) {
    SetAndSave(IndividualBids(), on);
}

void ToggleRightHand(bool on) {
    SetAndSave(RightHand(), on);
}

} // namespace spades::Tamsel
