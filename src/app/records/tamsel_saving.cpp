/*
 * Loads the stored values into the records and decides when they are written back: at once, at the
 * end of the frame, after a delay, on pause or on quit. One object in the world holds the data and
 * both pending writes. Until it is installed, Save returns false and the scheduling calls do
 * nothing.
 */
#include "app/records/tamsel.h"
#include "app/records/tamsel_data.h"
#include "engine/world.h"
#include "services/analytics/analytics_manager.h"

namespace spades {
namespace {

constexpr double kSaveIntervalSeconds = 30;
constexpr bool kUseChangeDetection = true;

// The store's files and the writes that are pending. It exists once the records have been loaded.
struct Saver : Owner {
    TamselData Data;
    RoutineSlot Scheduled;
    RoutineSlot ThisFrame;

    Saver() {
        Data = TamselData::LoadOrReset(TamselData::kFileName, AnalyticsManager::FailureReporter(
                                                                  "[Tamsel] Failed to load record data: {0} -> {1}"));
        std::vector<BaseRecord*> records = Tamsel::GetLocalRecords();
        records.insert(records.end(), Tamsel::GetRemoteRecords().begin(), Tamsel::GetRemoteRecords().end());
        Data.Initialize(kUseChangeDetection, std::move(records));

        // A phone may end a paused application without another word.
        World::Current().OnPause.Connect(*this, [this](bool paused) {
            if (paused)
                Data.Save();
        });
        World::Current().OnQuit.Connect(*this, [this] { Data.Save(); });
    }

    Routine SaveAfter(Suspension wait) {
        co_await wait;
        Data.Save();
    }
};

} // namespace

void Tamsel::Initialize(bool autoRemoteFetch) {
    // Comes before the fetch, which hands the records' present values to the service as defaults
    // and should find the loaded ones.
    World::Install<Saver>();
    if (autoRemoteFetch)
        FetchRemoteData();
}

bool Tamsel::Initialized() {
    return World::Find<Saver>() != nullptr;
}

bool Tamsel::Save() {
    return Initialized() && World::Find<Saver>()->Data.Save();
}

void Tamsel::SaveThisFrame() {
    if (Saver* saver = World::Find<Saver>())
        saver->ThisFrame.StartIfIdle(saver->SaveAfter(EndOfFrame()));
}

void Tamsel::ScheduleSave() {
    // A request made while one is waiting adds nothing: changes at 0 and 20 seconds share the
    // write at 30, so steady changes cannot put it off.
    if (Saver* saver = World::Find<Saver>())
        saver->Scheduled.StartIfIdle(saver->SaveAfter(Wait(kSaveIntervalSeconds)));
}

} // namespace spades
