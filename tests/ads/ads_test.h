#pragma once

#include "ads/ads_manager.h"
#include "ads/ads_startup.h"
#include "ads/scripted_services.h"
#include "support/records_test.h"

namespace spades {

// Advertising as start-up sets it up, over scripted services, at ten frames a second so that hours pass quickly. Each
// format has four floors, of the values 1 to 4 and the prices 5, 3, 2 and 1, and starts from the highest.
class AdsTest : public RecordsTest {
protected:
    AdsTest() { Prepare(); }

    void Prepare() {
        Time().SetTargetFrameRate(10);
        _Service = &World::Install<IMobileAds, ScriptedAds>();
        _Consent = &World::Install<IConsentService, ScriptedConsent>();
        const std::vector<AdKeyValue> floors{{1, 0, 5}, {2, 0, 3}, {3, 0, 2}, {4, 0, 1}};
        Config().Android = {"b", "i", "r", {}, floors, floors, floors};
        Config().AdTimeouts = {};
        Tamsel::NetCountryCode().Set("DE");
        Tamsel::SessionCount().Set(7);
    }

    void Start() {
        AdsStartup::StartAds();
        Advance(1);
    }

    void RelaunchAndPrepare() {
        Tamsel::Save();
        Relaunch();
        Prepare();
    }

    static AdsManager& Ads() { return AdsManager::Instance(); }
    static AdKpvConfig& Config() { return Tamsel::AdKpvConfig().Edit(); }
    static AdKvpDataItem& Stored(AdFormat format) { return Tamsel::AdKvpData().Edit().Item(format); }
    static AdSettings& Units() { return World::Get<Device>().EditSettings().Ads; }

    // As a player finds it whose floors were chosen in an earlier run.
    static void StoreFloor(AdFormat format, int index) {
        Tamsel::AdKvpData().Edit().FirstSessionDate = 1;
        Stored(format).CurFloorIndex = index;
    }

    ScriptedAds::Unit& Unit(AdFormat format) {
        const std::array codes{"spades/banner", "spades/interstitial", "spades/rewarded", "spades/app-open"};
        return _Service->Units[codes[static_cast<size_t>(format)]];
    }

    std::vector<int> FloorsAsked(AdFormat format) {
        std::vector<int> floors;
        for (const ScriptedAds::Call& call : Unit(format).Calls)
            floors.push_back(call.Floor);
        return floors;
    }

    // Whole seconds between the requests.
    std::vector<int> Gaps(AdFormat format) {
        std::vector<int> gaps;
        const std::vector<ScriptedAds::Call>& calls = Unit(format).Calls;
        for (size_t i = 1; i < calls.size(); ++i)
            gaps.push_back(static_cast<int>(std::lround(calls[i].Time - calls[i - 1].Time)));
        return gaps;
    }

    static std::vector<std::string> EventsStartingWith(std::string_view prefix) {
        std::vector<std::string> events = Telemetry::Events();
        std::erase_if(events, [prefix](const std::string& event) { return !event.starts_with(prefix); });
        return events;
    }

    ScriptedAds* _Service = nullptr;
    ScriptedConsent* _Consent = nullptr;
};

} // namespace spades
