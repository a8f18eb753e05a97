/*
 * Checks how stored consent strings and the answers of the consent service decide whether adverts
 * start, what analytics is told and when a player is asked again. Each flow test scripts the
 * service through _Consent, starts the ads, moves the test clock on and then compares update
 * counts, events and reported exceptions. The script has to be in place before the Start or
 * Advance that reaches the service.
 */
#include "ads/ads_test.h"
#include "ads/consent/cmp_utils.h"
#include "support/scoped_time_zone.h"

namespace spades {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Both strings are read by position, one digit per purpose. Purposes 1, 3 and 4 need a 1 in the
// first string, while 2, 7, 9 and 10 may take theirs from the second. So 1011000000 passes with
// 0100001011 and fails once the tenth digit is 0; purposes 5, 6 and 8 are 0 in both and do not
// matter. Nine digits fail even beside ten ones.
TEST(ConsentStrings, PersonalisedAdvertsNeedEveryPurpose) {
    const struct {
        CMPInfo Info;
        bool Allowed;
    } cases[] = {{{"1111111111", "0"}, true},           {{"1111111111", ""}, false},
                 {{"1011111111", "01"}, true},          {{"1011111111", "10"}, false},
                 {{"1011000000", "0100001011"}, true},  {{"1011000000", "0100001010"}, false},
                 {{"1101111111", "1111111111"}, false}, {{"111111111", "1111111111"}, false},
                 {{"", "1111111111"}, false},           {{"yes, all of it", "\xff\xfe"}, false}};
    for (const auto& [info, allowed] : cases)
        EXPECT_EQ(CMPUtils::CanShowPersonalizedAds(info), allowed)
            << info.PurposeConsents << " " << info.PurposeLegitimateInterests;
}

class AdConsentFlow : public AdsTest {
protected:
    // The relaunch comes first so that the interval and the scripted answers belong to the new
    // run. A form shown on this visit is declined, because Accepts is false. The default interval
    // is one week in minutes, 10080.
    void ComeBackAfter(double days, std::string purposes, int intervalMinutes = 7 * 24 * 60) {
        RelaunchAndPrepare();
        Time().Skip(TimeSpan::FromDays(days));
        Tamsel::CmpConsent().Edit().time_since_last_popup_minutes = intervalMinutes;
        _Consent->Current = ConsentStatus::Obtained;
        _Consent->Purposes = std::move(purposes);
        _Consent->Accepts = false;
        Start();
        EXPECT_TRUE(AdsManager::IsInitialized());
    }

    static std::string AnalyticsLog() { return *Files::Read(Files::InDataFolder(AnalyticsService::EventsFile)); }
};

TEST_F(AdConsentFlow, NoAdvertIsRequestedUntilTheServiceAnswersAndItIsAskedEveryFiveSeconds) {
    _Consent->UpdateError = "";
    _Consent->Current = ConsentStatus::Unknown;
    Start();
    Advance(10);
    // Asked at 0, 5 and 10 seconds.
    EXPECT_EQ(_Consent->Updates, 3);

    _Consent->UpdateError.reset();
    Advance(5);
    // The fourth update succeeds but leaves the status unknown. Only that is reported as an
    // exception; the three failed updates are not.
    EXPECT_THAT(Telemetry::Exceptions(), ElementsAre("[AdsManager] Consent form status is unknown after update."));

    _Consent->Current = ConsentStatus::Required;
    _Consent->ShowError = "busy";
    Advance(5);
    EXPECT_THAT(_Service->Units, IsEmpty());

    _Consent->ShowError.reset();
    Advance(60);
    EXPECT_TRUE(Ads().HasInterstitial());
    EXPECT_FALSE(Ads().IsConsentRequiredForRewarded());
    // Three failed updates, one unknown status, one busy form and one accepted form make six. The
    // rest of the 60 seconds adds none, so an answer ends the asking.
    EXPECT_EQ(_Consent->Updates, 6);
    // Only the answered form is counted, not the busy one.
    EXPECT_EQ(CMPConsentData::Load("consent_data")._CMPCount, 1);
    EXPECT_THAT(EventsStartingWith("cmp"),
                ElementsAre("cmp_request origin=app_open error=busy", "cmp_request origin=app_open",
                            "cmp_request_result_yes origin=app_open"));
    EXPECT_THAT(Telemetry::UserProperties(), ElementsAre("CMP_CONSENT_STATUS=UNKNOWN", "CMP_CONSENT_STATUS=ACCPECTED"));
}

TEST_F(AdConsentFlow, AnalyticsIsToldWhatThePlayerAnswered) {
    _Consent->Current = ConsentStatus::Required;
    _Consent->Accepts = false;
    Start();
    EXPECT_TRUE(Ads().HasRewarded());
    EXPECT_TRUE(Ads().IsConsentRequiredForRewarded());
    EXPECT_THAT(
        AnalyticsLog(),
        HasSubstr(R"("analytics_storage":true,"ad_storage":false,"ad_user_data":false,"ad_personalization":false)"));

    _Consent->Accepts = true;
    Ads().ShowPrivacyOptionsForm("settings");
    Advance(1);
    EXPECT_THAT(AnalyticsLog(), HasSubstr(R"("ad_storage":true,"ad_user_data":true,"ad_personalization":true)"));
    // One request at the start and one after the changed answer.
    EXPECT_EQ(Unit(AdFormat::INTERSTITIAL).Calls.size(), 2u) << "adverts are requested again under the new consent";
    EXPECT_EQ(Unit(AdFormat::REWARDED).Calls.size(), 2u);
}

TEST_F(AdConsentFlow, OnlyAPlayerWhoDeclinedLongEnoughAgoIsAskedAgain) {
    Start();
    const std::string declined(10, '0'), accepted(10, '1');
    const struct {
        double Days;
        std::string Purposes;
        int Interval, Forms;
    } visits[] = {{6, declined, 10080, 0}, {2, declined, 10080, 1}, {6, declined, 10080, 0},
                  {30, declined, 0, 0},    {8, accepted, 10080, 0}, {1, declined, 10080, 0}};
    // FormsShown starts from zero on each visit, but the wait runs across visits: 6 + 2 = 8 days
    // pass the week, and the declined form starts it again. An interval of 0 shows no form even
    // after 30 days.
    for (const auto& [days, purposes, interval, forms] : visits) {
        ComeBackAfter(days, purposes, interval);
        EXPECT_EQ(_Consent->FormsShown, forms) << days << " " << purposes << " " << interval;
    }
    EXPECT_THAT(EventsStartingWith("cmp"),
                ElementsAre("cmp_request origin=app_open_expired", "cmp_request_result_no origin=app_open_expired"));
}

// An hour after the answer is an hour later, even when the clocks went back from summer time meanwhile.
TEST_F(AdConsentFlow, TheTimeBeforeAskingAgainCountsAcrossTheChangeOfDaylightSaving) {
    const ScopedTimeZone berlin("Europe/Berlin");
    // At 01:50 summer time, and back at 02:01 winter time.
    Time().SetUtcNow({2026, 10, 24, 23, 50});
    Start();
    // 71 minutes really pass, more than the 60 required, while the local clock moves on by only
    // 11.
    ComeBackAfter(71.0 / (24 * 60), std::string(10, '0'), 60);
    EXPECT_EQ(_Consent->FormsShown, 1);
}

TEST_F(AdConsentFlow, APrivacyFormThatFailsCompletesOnceAndChangesNothing) {
    Start();
    std::vector<std::string> heard;
    const auto hear = [&](const auto& error, bool allowed) { heard.push_back(error.value_or("") + TextOf(allowed)); };
    _Consent->ShowError = "show ";
    Ads().ShowPrivacyOptionsForm("settings", hear);
    // ShowError is still set, yet "load " is what the caller hears, so loading comes before
    // showing. A form that does not load logs no cmp_request.
    _Consent->LoadError = "load ";
    Ads().ShowPrivacyOptionsForm("settings", hear);
    Advance(1);
    EXPECT_THAT(heard, ElementsAre("show False", "load False"));
    EXPECT_THAT(EventsStartingWith("cmp"), ElementsAre("cmp_request origin=settings error=show "));
    EXPECT_EQ(CMPConsentData::Load("consent_data")._CMPCount, 0);
}

TEST_F(AdConsentFlow, DamagedSaveFilesAreReportedAndAdvertsStillStart) {
    for (const char* name : {"consent_data", "user_lvt"})
        SaveFile::Write(SaveFile::PathOf(name), "{broken");
    Start();
    EXPECT_TRUE(Ads().HasInterstitial());
    // One report for each damaged file.
    EXPECT_THAT(Telemetry::Exceptions(), Contains(HasSubstr("[AdsManager] Failed to load")).Times(2));
}

} // namespace
} // namespace spades
