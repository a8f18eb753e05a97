/*
 * Connects to the state changes of the four ad controllers and to the paid event of the ad
 * manager, and keeps at most one open entry per format in _AdRequestItemDictionary. A request
 * opens the entry, later states fill it in, and a failure or a payment moves it through Finish to
 * the stored Requests list. Update turns that list into one JSON body when the upload interval has
 * passed. The handlers use the provider unchecked, which holds because Initialize sets it before
 * it connects them.
 */
#include "ads/ad_logger.h"

#include "ads/ads_manager.h"
#include "base/log.h"
#include "base/saturating.h"
#include "base/text.h"
#include "foundation/time/time_keeper.h"
#include "services/backend/requests.h"

#include <fmt/format.h>

namespace spades {
namespace {

constexpr TimeSpan kUploadInterval{30 * TimeSpan::TicksPerMinute};

// The stored slot of each full-screen format. Banners have none, so a loaded banner is not carried
// over to the next run.
const std::pair<AdFormat, std::optional<AdRequestItem> AdRequestData::*> kLoadedEntries[] = {
    {AdFormat::INTERSTITIAL, &AdRequestData::LastInt},
    {AdFormat::REWARDED, &AdRequestData::LastRewarded},
    {AdFormat::APPOPEN, &AdRequestData::LastAppOpenAd}};

// AdRequestsJson fills this by position. The order of the fields must match its initialiser,
// because two swapped strings would still compile.
struct SV_AdRequestItem {
    std::string format;
    std::string date;
    std::string request_network;
    std::string fill_network;
    std::string keyapp_key;
    std::string aquisition_source;
    std::string size;
    float value = 0;
    int request_delay = 0;
    int keyapp_value = 0;
    int session_id = 0;
    bool showed = false;
    bool fill = false;
    SPADES_RECORD(format, date, request_network, fill_network, keyapp_key, aquisition_source, size, value,
                  request_delay, keyapp_value, session_id, showed, fill)
};

struct SV_AdRequestData {
    std::vector<SV_AdRequestItem> requests;
    SPADES_RECORD(requests)
};

// "2026-03-04T12:00:00.1234567".
std::string DateText(std::int64_t ticks) {
    const DateTime date(ticks, DateTimeKind::Unspecified);
    // The remainder is the part of a second in ticks, padded to seven digits: 42 ticks become
    // ".0000042".
    return fmt::format("{}.{:07}", date.ToString(), date.Ticks() % TimeSpan::TicksPerSecond);
}

int MillisecondsSince(std::int64_t ticks) {
    // Saturated because the count of milliseconds can exceed an int when the entry is old or the
    // clock has jumped.
    return Saturate((TimeKeeper::UtcNow() - DateTime(ticks)).WholeMilliseconds());
}

std::string BannerSizeText() {
    const Vec2 size = World::Get<Banner>().Size();
    return fmt::format("{}x{}", size.x, size.y);
}

} // namespace

std::string AdRequestsJson(const std::vector<AdRequestItem>& requests, const std::string& campaign) {
    SV_AdRequestData body;
    for (const AdRequestItem& entry : requests)
        body.requests.push_back({ToString(entry.Format), DateText(entry.Date), entry.RequestNetwork, entry.GroupName,
                                 entry.KvpKey, campaign.empty() ? "unknown" : campaign, entry.Size, entry.Value,
                                 entry.RequestDelay, entry.KvpValue, entry.SessionID, entry.Showed, entry.Fill});
    return ToJson(body);
}

// Finishes what the last run left behind before it listens for new states, so that an old entry
// cannot mix with a new request of the same format.
void AdLogger::Initialize(std::unique_ptr<IAdRequestDataProvider> provider) {
    UpdateOnlyWhenAwake();
    _AdRequestDataProvider = std::move(provider);
    AdRequestData& data = _AdRequestDataProvider->GetAdRequestData();
    for (const auto& [format, loaded] : kLoadedEntries) {
        // The slot is emptied as it is read. A record that was never initialised is dropped
        // without an entry.
        if (const auto left = std::exchange(data.*loaded, std::nullopt); left && left->Initialized) {
            // Finish takes its entry out of the dictionary, so the stored one has to be put there
            // first. Its Format is set again because OnNotShown passes it on as the key.
            AdRequestItem& entry = _AdRequestItemDictionary[format] = *left;
            entry.Format = format;
            OnNotShown(entry);
        }
    }
    _LastSent = DateTime(data.LastUpdate);
    // Stamped while the clock ran ahead: waiting for that date would hold the log back, and let it grow, meanwhile.
    if (_LastSent > TimeKeeper::UtcNow()) {
        Log::Warning("[AdLogger] The last upload " + _LastSent.ToString() + " is later than now, and counts as none");
        _LastSent = {};
    }

    Listen<Interstitial>(AdFormat::INTERSTITIAL);
    Listen<Rewarded>(AdFormat::REWARDED);
    Listen<AppOpenAdvert>(AdFormat::APPOPEN);
    Listen<Banner>(AdFormat::BANNER);
    AdsManager::Instance().OnUserLVTChanged.Connect(*this, [this](const UserLVTChangedData& paid) { OnPaid(paid); });
}

void AdLogger::Update() {
    if (!_AdRequestDataProvider)
        return;
    AdRequestData& data = _AdRequestDataProvider->GetAdRequestData();
    if (data.Requests.empty())
        return;
    // Entries are written only in frames that run anyway; the time of the upload is the one thing to wake for.
    if (const TimeSpan since = TimeKeeper::UtcNow() - _LastSent; since <= kUploadInterval)
        return World::Current().WakeIn((kUploadInterval - since).TotalSeconds() + 0.001);
    _LastSent = TimeKeeper::UtcNow();
    data.LastUpdate = _LastSent.Ticks();
    const std::string body =
        AdRequestsJson(std::exchange(data.Requests, {}), _AdRequestDataProvider->GetAdjustNetworkName());
    // The emptied list and the new date are saved before the request goes out, so a restart does
    // not send the same entries twice.
    _AdRequestDataProvider->Save();
    Requests::LogAdRequests(body).SendRequest();
}

template <class Controller>
void AdLogger::Listen(AdFormat format) {
    Controller& ad = World::Get<Controller>();
    ad.OnStateChange.Connect(*this, [this, format, &ad](auto state) { OnStateChanged(format, ad, state); });
}

// Only a request may open an entry. Any other state is ignored while the format has none, for
// example after a payment has finished it.
template <class EState>
void AdLogger::OnStateChanged(AdFormat format, const AdController& ad, EState state) {
    if (state == EState::Requesting)
        return StartEntry(format, ad);
    const auto open = _AdRequestItemDictionary.find(format);
    if (open == _AdRequestItemDictionary.end())
        return;
    AdRequestItem& entry = open->second;
    // OnFailed and OnNotShown end in Finish, which destroys the entry. The reference must not be
    // used after either, hence the returns.
    if (state == EState::RequestFailed)
        return OnFailed(entry);
    if (state == EState::Showing)
        return OnShown(entry, ad);
    if constexpr (!std::is_same_v<EState, BannerState>) {
        if (state == EState::Ready)
            return OnLoaded(entry, ad);
        // A rewarded advert that could not be shown still counts as filled. For the other formats
        // the entry becomes a failure, and its delay is measured anew up to this moment.
        if (state == EState::ShowFailed || state == EState::Failed)
            return format == AdFormat::REWARDED ? OnNotShown(entry) : OnFailed(entry);
    }
}

// Assigning replaces an entry of the format that is still open. App-open adverts are requested
// without a floor, so they carry "n/a" and 0 in place of a key and value.
void AdLogger::StartEntry(AdFormat format, const AdController& ad) {
    const bool hasFloor = format != AdFormat::APPOPEN;
    _AdRequestItemDictionary[format] = {.Initialized = true,
                                        .Date = TimeKeeper::UtcNow().Ticks(),
                                        .Format = format,
                                        .RequestNetwork = "admob",
                                        .KvpKey = hasFloor ? ad.KvpKey() : "n/a",
                                        .KvpValue = hasFloor ? ad.KvpValue() : 0,
                                        .SessionID = _AdRequestDataProvider->GetSessionCount()};
}

void AdLogger::OnLoaded(AdRequestItem& entry, const AdController& ad) {
    entry.RequestNetwork = ad.NetworkName();
    entry.GroupName = ad.GroupName();
    entry.RequestDelay = MillisecondsSince(entry.Date);
    entry.Fill = true;
    // Stored now, so that if the run ends before the payment, the next Initialize can still report
    // the advert as filled.
    Remember(entry.Format, entry);
}

void AdLogger::OnShown(AdRequestItem& entry, const AdController& ad) {
    // OnLoaded does not run for banners, so the network and group are read here, along with the
    // size.
    if (entry.Format == AdFormat::BANNER) {
        entry.RequestNetwork = ad.NetworkName();
        entry.GroupName = ad.GroupName();
        entry.Size = BannerSizeText();
    }
    entry.Showed = true;
    Remember(entry.Format, entry);
}

void AdLogger::OnPaid(const UserLVTChangedData& data) {
    if (!_AdRequestItemDictionary.contains(data.source)) {
        // A banner pays again at each refresh, without a request of ours.
        if (data.source != AdFormat::BANNER)
            return;
        StartEntry(data.source, World::Get<Banner>());
        // OnShown does not run for a refresh, so the size is filled in here.
        _AdRequestItemDictionary[data.source].Size = BannerSizeText();
    }
    AdRequestItem& entry = _AdRequestItemDictionary[data.source];
    entry.RequestNetwork = data.network;
    entry.GroupName = data.groupName;
    entry.Value = static_cast<float>(data.ammount);
    entry.Fill = entry.Showed = true;
    // The payment closes the entry. The next refresh of a banner therefore finds none and opens
    // its own.
    Finish(data.source);
}

void AdLogger::OnFailed(AdRequestItem& entry) {
    entry.RequestDelay = MillisecondsSince(entry.Date);
    entry.Fill = entry.Showed = false;
    Finish(entry.Format);
}

void AdLogger::OnNotShown(AdRequestItem& entry) {
    entry.Fill = true;
    entry.Showed = false;
    Finish(entry.Format);
}

// The format must have an open entry: extract returns an empty node otherwise, and mapped may not
// be called on that. The Remember call clears the slot and also saves the list that has just
// grown.
void AdLogger::Finish(AdFormat format) {
    _AdRequestDataProvider->GetAdRequestData().Requests.push_back(_AdRequestItemDictionary.extract(format).mapped());
    Remember(format, std::nullopt);
}

// A format without a slot, such as the banner, changes nothing here but is still saved.
void AdLogger::Remember(AdFormat format, const std::optional<AdRequestItem>& entry) {
    for (const auto& [loadedFormat, loaded] : kLoadedEntries)
        if (loadedFormat == format)
            _AdRequestDataProvider->GetAdRequestData().*loaded = entry;
    _AdRequestDataProvider->Save();
}

} // namespace spades
