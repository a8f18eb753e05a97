/*
 * Hosts the record inspector: it offers the marked functions, the sync switch and the watches that
 * other objects register, and leaves the listing to its InspectorScroller. The scroller refers to
 * _Contents instead of copying it, so a watch added or removed here shows when the Watches tab is
 * next built.
 */
#include "app/debug/tamsel_inspector.h"

#include "app/debug/debug_layers.h"
#include "app/debug/sync_server.h"
#include "app/records/tamsel.h"

namespace spades {
namespace {

// Add a line here to give a function a row in the inspector.
std::vector<TamselButtonInfo> MarkedFunctions() {
    return {
        {"CanShowAppRater", [] { return TextOf(Tamsel::CanShowAppRater()); }},
        {"ValidateAdjustCampaign", [] { return TextOf(Tamsel::ValidateAdjustCampaign()); }},
    };
}

// Switches the sync server. Its caption follows the server, which stays off when its port is taken.
class ToggleAutoSyncButton : public Component {
public:
    ToggleAutoSyncButton() {
        _Button.OnClick(*this, [this] {
            Tamsel::ToggleSyncServer(!Tamsel::SyncServerActive());
            ShowState();
        });
        ShowState();
    }

private:
    void ShowState() const { _Button.Caption().SetText(Tamsel::SyncServerActive() ? "Stop Sync" : "Start Sync"); }

    Button _Button = Self();
};

} // namespace

TamselInspector::TamselInspector() {
    Self().SetSortingOrder(Layers::RecordInspector);
    Label(Part("Title")).SetText("Records");
    Part("Sync").Add<ToggleAutoSyncButton>();
    Bind("Close", [this] { _Root.Hide(); });
}

void TamselInspector::Initialize() {
    _Count = 0;
    // Assigns into the same object, so the scroller's reference stays good. Naming only
    // TamselButtons leaves WatchItems empty.
    _Contents = {.TamselButtons = MarkedFunctions()};
    _Root.Hide();
}

void TamselInspector::Open() {
    _Root.Show();
    _InspectorScroller.Open();
}

int TamselInspector::AddWatch(TamselWatchItem item) {
    TamselInspector* inspector = Existing();
    if (!inspector)
        return NoWatch;
    // The count goes up before it is used, so the first id is 1 and none equals NoWatch. An id is
    // not used again until Initialize resets the count.
    inspector->_Contents.WatchItems.emplace(++inspector->_Count, std::move(item));
    return inspector->_Count;
}

// Unknown ids, NoWatch among them, erase nothing, so callers may pass on whatever Register gave
// them.
void TamselInspector::RemoveWatch(int watchID) {
    if (TamselInspector* inspector = Existing())
        inspector->_Contents.WatchItems.erase(watchID);
}

} // namespace spades
