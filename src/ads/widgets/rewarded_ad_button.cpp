/*
 * Turns a tap into a rewarded advert or the consent form and passes on how it ended. Watch looks
 * up the placement, logs the tap, checks the connection, and then picks the form, the advert or a
 * message that none is available. BeginWaiting marks the whole world as watching, so that other
 * buttons ignore taps too, and returns the function that ends the wait. That function has to run
 * on every outcome, or no button would respond again.
 */
#include "ads/widgets/rewarded_ad_button.h"

#include "ads/ads_manager.h"
#include "ads/music_mute.h"
#include "app/records/tamsel.h"
#include "base/log.h"
#include "platform/backend/internet_checker.h"
#include "services/analytics/analytics_manager.h"
#include "ui/messages/ui_message_helper.h"

namespace spades {
namespace {

// RequiredWithoutAd asks for a connection only while no advert is loaded; one that is ready can be
// watched without it.
enum class Connection { NotChecked, Required, RequiredWithoutAd };

struct Placement {
    std::string_view ConsentOrigin;
    // The origin of UserClickedWatchAdButton; empty where the screen reports the tap itself.
    std::string_view TapOrigin;
    Connection Needs;
    // Reported before that event, and after the connection check.
    AnalyticsEvent First = AnalyticsEvent::None;
    AnalyticsEvent Connected = AnalyticsEvent::None;
};

// In the order of ERewardedPlacement.
constexpr Placement kPlacements[] = {
    {"watch_ad_for_online_game", "MainMenu_OnlineGame", Connection::NotChecked, AnalyticsEvent::WatchAdOnlineGameClick},
    {"watch_ad_shop", "StoreScreen_Diamonds", Connection::Required},
    {"watch_ad_shop_wands", "StoreScreen_Wands", Connection::Required},
    {"watch_ad_no_coins", "NoCoinsScreen", Connection::NotChecked, AnalyticsEvent::WatchRewardNoCoinsClicked},
    {"watch_ad_no_wands", "NoWandsScreen", Connection::NotChecked, AnalyticsEvent::WatchRewardNoWandsClicked},
    {"watch_ad_end_screen", "WinScreen", Connection::RequiredWithoutAd, {}, AnalyticsEvent::WatchRewardClicked},
    {"watch_ad_wheel", "FortuneWheel", Connection::Required},
    {"watch_ad_avatar", "AvatarUnlock", Connection::Required},
    {"watch_ad_weekly", "", Connection::Required}};
// Compares only the number of rows, so two rows in the wrong order would still compile.
static_assert(std::size(kPlacements) == static_cast<size_t>(ERewardedPlacement::Weekly) + 1);

// The world's one wait for an advert or the consent form. It outlasts the button that began it.
struct Watching {
    bool IsOn = false;
    // Filled only for an advert; the music plays on behind the consent form.
    std::optional<MusicMute> Mute;
};

void LogIfAny(AnalyticsEvent event) {
    if (event != AnalyticsEvent::None)
        AnalyticsManager::LogEvent(event);
}

bool LacksConnection(Connection needs) {
    if (needs == Connection::NotChecked || InternetChecker::IsVerified())
        return false;
    return needs == Connection::Required || !AdsManager::Instance().HasRewarded();
}

} // namespace

RewardedAdButton::RewardedAdButton(ERewardedPlacement placement, std::function<void()> onReward)
    : _Placement(placement), _OnReward(std::move(onReward)) {
    if (Self().Has("interactable"))
        Button(Self()).OnClick(*this, [this] { Watch(); });
}

bool RewardedAdButton::IsWatching() {
    return World::Get<Watching>().IsOn;
}

void RewardedAdButton::Watch() {
    if (IsWatching())
        return;
    const Placement& placement = kPlacements[static_cast<size_t>(_Placement)];
    LogIfAny(placement.First);
    if (!placement.TapOrigin.empty())
        AnalyticsManager::LogEvent(AnalyticsEvent::UserClickedWatchAdButton,
                                   {{AnalyticsParam::ORIGIN, placement.TapOrigin}});
    // Raised before the connection check, so listeners also hear of taps that end in a message.
    OnTapped.Raise();
    if (LacksConnection(placement.Needs))
        return UIMessageHelper::ShowNoInternetConnectionToViewAd(DialogLayer());
    LogIfAny(placement.Connected);

    AdsManager& ads = AdsManager::Instance();
    // Consent comes first even when an advert is loaded. The form then takes the place of the
    // advert: agreeing to personalized adverts earns the reward, and declining ends the wait
    // without OnCanceled.
    if (Tamsel::IsConsentEnabled() && ads.IsConsentRequiredForRewarded()) {
        ads.ShowPrivacyOptionsForm(std::string(placement.ConsentOrigin),
                                   [end = BeginWaiting(false)](const auto&, bool personalized) { end(personalized); });
    } else if (ads.HasRewarded()) {
        const std::function<void(bool)> end = BeginWaiting(true);
        ads.ShowRewarded([end] { end(true); }, [end] { end(false); });
    } else {
        UIMessageHelper::ShowAdUnavailable(DialogLayer());
    }
}

std::function<void(bool)> RewardedAdButton::BeginWaiting(bool forAdvert) {
    Watching& watching = World::Get<Watching>();
    if (forAdvert)
        watching.Mute.emplace();
    watching.IsOn = true;
    // The wait belongs to the world, so a plain reference will do, but the button may be gone by
    // the end. It is therefore held through a Ref that can be tested, and RewardWhenGone is copied
    // now, while it can still be read.
    return [&watching, forAdvert, button = Ref(*this), rewardWhenGone = RewardWhenGone](bool earned) {
        // Cleared before any callback runs, so that one which throws leaves no wait behind, and
        // one which starts another advert is not refused.
        watching.IsOn = false;
        watching.Mute.reset();
        // A screen's failure must not reach the ad scheduler, which would stop for the rest of the run.
        TryOrLog([&] {
            if (earned && button)
                button->_OnReward();
            else if (earned && rewardWhenGone)
                rewardWhenGone();
            else if (button && forAdvert)
                button->OnCanceled.Raise();
        });
    };
}

int RewardedAdButton::DialogLayer() const {
    // One layer above the button, so that the message is not hidden behind its screen.
    return Self().SortingOrder() + 1;
}

} // namespace spades
