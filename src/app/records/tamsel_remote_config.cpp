#include "app/records/tamsel.h"
#include "base/log.h"
#include "engine/world.h"
#include "platform/remote_config.h"
#include "services/analytics/analytics_manager.h"

namespace spades {
namespace {

constexpr TimeSpan kFetchInterval{12 * TimeSpan::TicksPerHour};

// Fetches remote configuration into the remote records, and tells those who asked.
struct Fetcher : Owner {
    bool IsFetching = false;
    bool UpdateSuccess = false;
    bool Processed = false;
    // A reading of the steady clock, so that the interval counts as it passes whatever the calendar does.
    std::optional<double> LastFetchAt;
    std::map<int, std::function<void()>> Actions;
    int ActionCount = 0;

    void Fetch() {
        if (std::exchange(IsFetching, true))
            return;
        LastFetchAt = Time().RealNow();
        // A key that the service does not know then comes back as it is now.
        RemoteValues defaults;
        for (const BaseRecord* record : Tamsel::GetRemoteRecords())
            defaults[record->RecordName()] = record->GetSaveData();
        RemoteConfig().SetDefaults(std::move(defaults));
        RemoteConfig().FetchAndActivate(Guard([this](const std::exception* failure) { OnFetched(failure); }));
    }

    void OnFetched(const std::exception* failure) {
        IsFetching = false;
        UpdateSuccess = !failure;
        if (failure)
            AnalyticsManager::LogException(Error("[Tamsel] Failed to fetch remote configuration", *failure));
        else
            RefreshRemoteVariables();
    }

    void RefreshRemoteVariables() {
        const RemoteValues values = RemoteConfig().AllValues();
        for (BaseRecord* record : Tamsel::GetRemoteRecords())
            if (const auto value = values.find(record->RecordName()); value != values.end())
                record->Refresh(value->second);
        Processed = true;
        Tamsel::ScheduleSave();
        // A copy, since an action may register another.
        for (const auto& [id, action] : std::map(Actions))
            TryOrLog(action);
    }
};

} // namespace

void Tamsel::FetchRemoteData() {
    World::Get<Fetcher>().Fetch();
}

void Tamsel::OnApplicationResume() {
    const std::optional<double> last = World::Get<Fetcher>().LastFetchAt;
    if (Initialized() && (!last || Time().RealNow() - *last >= kFetchInterval.TotalSeconds()))
        FetchRemoteData();
}

bool Tamsel::RemoteConfigProcessed() {
    return World::Get<Fetcher>().Processed;
}

bool Tamsel::UpdateSuccess() {
    return World::Get<Fetcher>().UpdateSuccess;
}

int Tamsel::RegisterAction(const Owner& owner, std::function<void()> action) {
    Fetcher& fetcher = World::Get<Fetcher>();
    fetcher.Actions[++fetcher.ActionCount] = owner.Guard(std::move(action));
    return fetcher.ActionCount;
}

void Tamsel::UnRegisterAction(int id) {
    World::Get<Fetcher>().Actions.erase(id);
}

} // namespace spades
