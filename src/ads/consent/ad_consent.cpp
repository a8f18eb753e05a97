/*
 * Runs the consent dialogue as coroutines over a service that answers by callback. GetConsent
 * repeats GatherConsent until one pass succeeds, and only then raises OnSettled. Both the start-up
 * path and the privacy options form go through AskPlayer, which logs the request and has
 * RecordAnswer save and report the result. Whether adverts may be personalised is worked out from
 * the service's stored strings at each question, not kept here.
 */
#include "ads/consent/ad_consent.h"

#include "base/log.h"
#include "base/saturating.h"
#include "base/text.h"
#include "engine/world.h"
#include "services/analytics/analytics_manager.h"

namespace spades {
namespace {

using MaybeError = std::optional<std::string>;

constexpr double kSecondsBetweenConsentChecks = 5;
constexpr const char* kAppOpen = "app_open";
constexpr const char* kAppOpenExpired = "app_open_expired";

// The first answer of the consent service to the call; a second one goes nowhere.
Task<MaybeError> AnswerTo(void (IConsentService::*call)(IConsentService::Completion)) {
    const Owner waiting;
    // Two levels of optional: the outer one is empty until the service answers, the inner one is
    // empty when the answer is a success.
    std::optional<MaybeError> answer;
    (ConsentService().*call)(waiting.Guard([&answer](const MaybeError& error) {
        if (!answer)
            answer.emplace(error);
    }));
    co_await WaitUntil([&answer] { return answer.has_value(); });
    co_return *answer;
}

CMPInfo CollectCMPInfo() {
    CMPInfo info;
    // If reading fails, the legitimate interests stay empty, and CanShowPersonalizedAds then
    // refuses. A failure thus counts as no consent.
    TryOrLog([&info] {
        info.PurposeConsents = ConsentService().StoredString(CMPKeys::PurposeConsents);
        info.PurposeLegitimateInterests = ConsentService().StoredString(CMPKeys::PurposeLegitimateInterests);
    });
    return info;
}

void LogFormRequest(std::string_view origin, const MaybeError& error) {
    LoggerParameters parameters{{AnalyticsParam::ORIGIN, origin}};
    if (error)
        parameters.emplace_back(AnalyticsParam::ERROR, *error);
    AnalyticsManager::LogEvent(AnalyticsEvent::CMP_REQUEST, std::move(parameters));
}

void SetConsentProperty(std::string_view value) {
    AnalyticsManager::SetUserProperty("CMP_CONSENT_STATUS", value);
}

void SendFirebaseConsentInfo(bool adsAllowed) {
    AnalyticsService::Current().SetConsent(
        {.AnalyticsStorage = true, .AdStorage = adsAllowed, .AdUserData = adsAllowed, .AdPersonalization = adsAllowed});
}

void ReportAnswer(bool personalized) {
    // Reports filter on this spelling.
    SetConsentProperty(personalized ? "ACCPECTED" : "REJECTED");
    SendFirebaseConsentInfo(personalized);
}

} // namespace

void AdConsent::HandleCMPConsentAndInitialize(int updateIntervalMinutes) {
    _ConsentUpdateInterval = updateIntervalMinutes;
    _ConsentData = CMPConsentData::LoadOrReset(
        CMPConsentData::FileName,
        AnalyticsManager::FailureReporter("[AdsManager] Failed to load consent data: {0} -> {1}"));
    // The first run counts as a moment of asking. Otherwise the interval would be measured from a
    // date of 0 and would already have passed.
    if (!std::exchange(_ConsentData._Initialized, true))
        StampDate();
    Log::Info(Format("[AdsManager] CMP Consent status is {0}.", ConsentService().Status()));
    StartRoutine(GetConsent());
}

Routine AdConsent::GetConsent() {
    // The first pass starts without delay; each later one comes five seconds after a failure.
    for (double delay = 0;; delay = kSecondsBetweenConsentChecks) {
        co_await Wait(delay);
        const bool settled = co_await GatherConsent();
        if (settled)
            co_return OnSettled.Raise();
    }
}

Task<bool> AdConsent::GatherConsent() {
    const MaybeError updateError = co_await AnswerTo(&IConsentService::Update);
    if (updateError)
        co_return false;

    switch (ConsentService().Status()) {
    case ConsentStatus::NotRequired:
        SetConsentProperty("NOT_REQUIRED");
        SendFirebaseConsentInfo(true);
        co_return true;
    // A form that fails to load is logged here, while AskPlayer logs one that was shown, so each
    // attempt gives one request event. Either error leads to another pass.
    case ConsentStatus::Required: {
        MaybeError error = co_await AnswerTo(&IConsentService::LoadForm);
        if (error) {
            LogFormRequest(kAppOpen, error);
            co_return false;
        }
        Task<MaybeError> asking = AskPlayer(kAppOpen);
        error = co_await asking;
        co_return !error;
    }
    case ConsentStatus::Obtained:
        // The stored answer is reported first. A repeated form may then hold back OnSettled until
        // it is finished, but its error does not cause another pass.
        ReportAnswer(IsPersonalizedAdsEnabled());
        co_await OnConsentAlreadyObtained();
        co_return true;
    default:
        AnalyticsManager::LogException(Error("[AdsManager] Consent form status is unknown after update."));
        SetConsentProperty("UNKNOWN");
        co_return false;
    }
}

Routine AdConsent::OnConsentAlreadyObtained() {
    // Counted between instants: local times differ by an extra hour across a change of daylight saving.
    const TimeSpan sinceAsked = Time().UtcNow() - _ConsentData.LastUpdateDate().ToUniversalTime();
    if (_ConsentUpdateInterval <= 0 || sinceAsked.TotalMinutes() < _ConsentUpdateInterval)
        co_return;
    // Stamped before the form opens and whatever the answer in force, so a form that fails also
    // waits a whole interval. With an interval of 1440 minutes, a player asked 1000 minutes ago
    // has already returned above.
    StampDate();
    if (!IsPersonalizedAdsEnabled()) {
        Routine form = RunPrivacyOptionsForm(kAppOpenExpired, nullptr);
        co_await form;
    }
}

void AdConsent::ShowPrivacyOptionsForm(std::string origin, FormCompletion completion) {
    StartRoutine(RunPrivacyOptionsForm(std::move(origin), std::move(completion)));
}

// The origin is taken by value because the coroutine reads it after suspending, when the caller's
// string may be gone.
Routine AdConsent::RunPrivacyOptionsForm(std::string origin, FormCompletion completion) {
    MaybeError error = co_await AnswerTo(&IConsentService::LoadForm);
    if (!error) {
        Task<MaybeError> asking = AskPlayer(origin);
        error = co_await asking;
    }
    // An error gives false here even if an earlier answer still allows personalised adverts. The
    // completion runs after a failed load too, and is empty when OnConsentAlreadyObtained is the
    // caller.
    const bool personalized = !error && IsPersonalizedAdsEnabled();
    if (personalized)
        OnPersonalizedAdsAllowed.Raise();
    if (completion)
        completion(error, personalized);
}

Task<MaybeError> AdConsent::AskPlayer(std::string origin) {
    const MaybeError error = co_await AnswerTo(&IConsentService::ShowForm);
    LogFormRequest(origin, error);
    if (!error)
        RecordAnswer(origin);
    co_return error;
}

void AdConsent::RecordAnswer(std::string_view origin) {
    // Counted before StampDate, whose save writes the count and the date together.
    _ConsentData._CMPCount = SaturatingAdd(_ConsentData._CMPCount, 1);
    StampDate();
    const bool personalized = IsPersonalizedAdsEnabled();
    AnalyticsManager::LogEvent(personalized ? AnalyticsEvent::CMP_REQUEST_RESULT_YES
                                            : AnalyticsEvent::CMP_REQUEST_RESULT_NO,
                               {{AnalyticsParam::ORIGIN, origin}});
    ReportAnswer(personalized);
}

void AdConsent::StampDate() {
    _ConsentData._Date = Time().LocalNow().ToBinary();
    _ConsentData.Save();
}

bool AdConsent::IsConsentRequiredForRewarded() const {
    // A status that is still unknown counts as required, unless the stored strings already allow
    // personalised adverts.
    return ConsentService().Status() != ConsentStatus::NotRequired && !IsPersonalizedAdsEnabled();
}

bool AdConsent::IsPersonalizedAdsEnabled() const {
    return CMPUtils::CanShowPersonalizedAds(CollectCMPInfo());
}

} // namespace spades
