#pragma once

#include "app/records/tamsel.h"
#include "platform/files.h"
#include "services/analytics/analytics_manager.h"
#include "services/attribution/adjust_manager.h"
#include "support/telemetry.h"
#include "support/world_test.h"

namespace spades {

// A test in a world with analytics and the record store, as start-up leaves them before the managers.
class RecordsTest : public WorldTest {
protected:
    RecordsTest() { Load(); }

    // Quits, and starts again as far as loading the records.
    void Relaunch() {
        Restart();
        Load();
    }

    // The same, as if the process had been killed: nothing more reaches the disk.
    void KillAndRelaunch() {
        {
            const Files::Faults dead([](Files::WriteStep, const std::string&) { return true; });
            Restart();
        }
        Load();
    }

    static void Load() {
        AnalyticsManager::Initialize();
        Tamsel::Initialize(false);
    }
};

} // namespace spades
