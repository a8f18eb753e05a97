/*
 * Switches the inspector between its tabs by recycling the listed rows and filling new ones from
 * the record store or the shared contents, and shows JSON in a separate panel. Each tab calls
 * BeginTab first and then adds rows through AddRow, which notes them in _Items, so that Refresh
 * can read them again and the next BeginTab can return them to the pool.
 */
#include "app/debug/inspector_scroller.h"

#include "app/records/tamsel.h"

namespace spades {

InspectorScroller::InspectorScroller(const InspectorContents& contents) : _Contents(contents) {
    Bind("Local", &InspectorScroller::SetLocalVars);
    Bind("Remote", &InspectorScroller::SetRemoteVars);
    Bind("Functions", &InspectorScroller::SetFunctions);
    Bind("Watches", &InspectorScroller::SetWatches);
    for (const char* tab : {"Local", "Remote", "Functions", "Watches"})
        Button(Part(tab)).Caption().SetText(tab);
    Label(Part("Empty")).SetText("Nothing is being watched.");
    Bind("JsonView/Back", [this] { _JsonView.Hide(); });
    _JsonView.Hide();
}

void InspectorScroller::Open() {
    _JsonView.Hide();
    // No rows on the starting tab means that it has not been filled yet.
    if (_ContentType == ContentType::Local && _Items.empty())
        SetLocalVars();
    else
        Refresh();
}

void InspectorScroller::Refresh() {
    // Watches may have come or gone since, so their rows are rebuilt. The other tabs keep their
    // rows, and only plain records are read again.
    if (_ContentType == ContentType::Watches)
        return SetWatches();
    for (const InspectorItem* item : _Items)
        item->Refresh();
}

void InspectorScroller::SetLocalVars() {
    BeginTab(ContentType::Local);
    AddRecords(Tamsel::GetLocalRecords());
}

void InspectorScroller::SetRemoteVars() {
    BeginTab(ContentType::Remote);
    AddRecords(Tamsel::GetRemoteRecords());
}

void InspectorScroller::SetFunctions() {
    BeginTab(ContentType::Functions);
    for (const TamselButtonInfo& function : _Contents.TamselButtons)
        AddRow().Show(function);
}

void InspectorScroller::SetWatches() {
    BeginTab(ContentType::Watches);
    // The callback keeps its own copy of the watch, because the entry may be removed from the map
    // while its row is still listed.
    for (const auto& [id, watch] : _Contents.WatchItems)
        AddRow().Show(watch, [this, shown = watch] { ViewWatchJson(shown); });
}

void InspectorScroller::ViewRecordJson(const BaseRecord& record) const {
    ViewJson(record.RecordName(), PrettyJson(record.GetSaveData()));
}

void InspectorScroller::ViewWatchJson(const TamselWatchItem& watch) const {
    // A watch registered as JSON already answers with indented text, or with "n/a", which is not
    // JSON, so PrettyJson is not applied here.
    ViewJson(watch.Description, watch.GetValue());
}

void InspectorScroller::BeginTab(ContentType type) {
    _ContentType = type;
    Self().Set("tab", static_cast<int>(type));
    _JsonView.Hide();
    _List.Set("contentY", 0);
    // _Items is emptied before the first row goes back, so it never lists a recycled one.
    for (InspectorItem* item : std::exchange(_Items, {}))
        _Recycler.Recycle(*item);
}

InspectorItem& InspectorScroller::AddRow() {
    const PoolTemplate row{"Row", [this]() -> PoolingObject& { return Self().Spawn("row").Add<InspectorItem>(); }};
    // The cast holds because this template makes nothing but InspectorItem.
    auto& item = static_cast<InspectorItem&>(_Recycler.Create(row));
    item.Self().SetParent(_Container, false);
    // The column decides only how far down a row stands.
    item.Self().Set("x", 0);
    return *_Items.emplace_back(&item);
}

void InspectorScroller::AddRecords(const std::vector<BaseRecord*>& records) {
    for (const BaseRecord* record : records)
        AddRow().Show(*record, [this, record] { ViewRecordJson(*record); });
}

void InspectorScroller::ViewJson(std::string_view name, std::string_view text) const {
    Label(_JsonView.Part("JsonName")).SetText(name);
    _JsonView.Part("JsonText").Set("text", text);
    _JsonView.Part("JsonScroll").Set("contentY", 0);
    _JsonView.Show();
}

} // namespace spades
