/*
 * Lets a test play the ad network and the consent form. A load is noted under its ad unit code,
 * its targeting value is held against the unit's FillsFrom, and the answer follows LoadSeconds
 * later, by completion for a full-screen ad and by the view's own signals for a banner. Consent
 * calls answer at once from the error fields. Tests set the public fields beforehand and read the
 * notes and counters afterwards.
 */
#pragma once

#include "engine/world.h"
#include "platform/ads/consent_service.h"
#include "platform/ads/mobile_ads.h"

// Outside services that draw nothing and do just what a test tells them, however ill-mannered.
namespace spades {

struct ScriptedAd : IFullScreenAd {
    bool CanShow() const override { return Showable; }
    // Keeps the callback without running it, so the test decides when, how often or whether the
    // reward is earned.
    void Show(std::function<void()> onRewardEarned) override { EarnReward = std::move(onRewardEarned); }
    std::optional<AdResponseInfo> Response() const override { return AdResponseInfo{"adapter", "group"}; }

    bool Showable = true;
    std::function<void()> EarnReward;
};

struct ScriptedBanner : IBannerView, Owner {
    void Load(const AdRequest& request) override { OnLoad(request); }
    Vec2 SizeInPixels() const override { return {540, 75}; }
    std::optional<AdResponseInfo> Response() const override { return AdResponseInfo{"adapter", "group"}; }

    std::function<void(const AdRequest&)> OnLoad;
};

class ScriptedAds : public IMobileAds, Owner {
public:
    struct Call {
        double Time;
        // -1 without targeting.
        int Floor;
        AdRequest Request;
        // Null for a banner. For a full-screen ad, a test may call it again to deliver a further
        // answer.
        LoadCompletion Complete;
    };

    // What it knows of one ad unit.
    struct Unit {
        // The lowest targeting value that fills.
        int FillsFrom = -1;
        std::vector<Call> Calls;
        std::shared_ptr<ScriptedAd> Ad;
        // Weak, so that this note does not keep a banner alive after its user has dropped it.
        std::weak_ptr<ScriptedBanner> View;
    };

    static constexpr int kNever = 1000;
    static inline const AdError kNoFill{3, "No fill."};

    void Initialize() override {}

    void Load(FullScreenKind, const std::string& code, const AdRequest& request, LoadCompletion completion) override {
        // Creates the unit at its first mention. References into a std::map survive later
        // insertions, so the delayed answer below may hold on to this one.
        Unit& unit = Units[code];
        // Settled at the time of the request: changing FillsFrom while a load is pending does not
        // alter its answer.
        const bool fills = Note(unit, request, completion);
        After(LoadSeconds, [&unit, fills, completion] {
            if (fills)
                completion(unit.Ad = std::make_shared<ScriptedAd>(), std::nullopt);
            else
                completion(nullptr, kNoFill);
        });
    }

    std::shared_ptr<IBannerView> CreateBanner(const std::string& code, BannerRequestInfo) override {
        const auto view = std::make_shared<ScriptedBanner>();
        Units[code].View = view;
        // The handler is stored inside the banner itself, so it takes the view by reference; a
        // shared pointer here would be a cycle that never frees it.
        view->OnLoad = [this, &unit = Units[code], &view = *view](const AdRequest& request) {
            const bool fills = Note(unit, request, nullptr);
            view.After(LoadSeconds,
                       [&view, fills] { fills ? view.OnLoaded.Raise() : view.OnLoadFailed.Raise(kNoFill); });
        };
        return view;
    }

    std::map<std::string, Unit> Units;
    double LoadSeconds = 0;

private:
    static bool Note(Unit& unit, const AdRequest& request, LoadCompletion completion) {
        const auto& targeting = request.CustomTargeting;
        // Reads the first targeting entry alone, and std::stoi throws if it does not begin with a
        // number. A value of "30" fills a unit with FillsFrom 20, while a request without
        // targeting counts as -1 and fills just where FillsFrom is -1 or less.
        const int floor = targeting.empty() ? -1 : std::stoi(targeting.begin()->second);
        unit.Calls.push_back({Time().RealNow(), floor, request, std::move(completion)});
        return floor >= unit.FillsFrom;
    }
};

// Every answer comes twice.
struct ScriptedConsent : IConsentService {
    ConsentStatus Status() const override { return Current; }
    PrivacyOptionsRequirementStatus PrivacyOptionsStatus() const override { return {}; }
    std::string StoredString(std::string_view) const override { return Purposes; }

    void Update(Completion completion) override {
        ++Updates;
        Twice(completion, UpdateError);
    }
    void LoadForm(Completion completion) override { Twice(completion, LoadError); }
    void ShowForm(Completion completion) override {
        ++FormsShown;
        // With an error the status and purposes stay as they were. Otherwise they change before
        // the answer, so a completion that reads them sees the new state.
        if (!ShowError) {
            Current = ConsentStatus::Obtained;
            Purposes = Accepts ? "1111111111" : "0000000000";
        }
        Twice(completion, ShowError);
    }

    static void Twice(const Completion& completion, const std::optional<std::string>& error) {
        completion(error);
        completion(error);
    }

    ConsentStatus Current = ConsentStatus::NotRequired;
    std::string Purposes;
    bool Accepts = true;
    std::optional<std::string> UpdateError, LoadError, ShowError;
    int Updates = 0;
    int FormsShown = 0;
};

} // namespace spades
