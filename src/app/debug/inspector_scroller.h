#pragma once

#include "app/debug/inspector_item.h"

namespace spades {

// What the inspector lists beside the records. Watches are kept by their id.
struct InspectorContents {
    std::map<int, TamselWatchItem> WatchItems{};
    std::vector<TamselButtonInfo> TamselButtons;
};

// The inspector's four tabs, their list of pooled rows, and the panel that shows a JSON value in full.
class InspectorScroller : public Component {
public:
    explicit InspectorScroller(const InspectorContents& contents);

    // Shows the tab that was shown last, with the values of now.
    void Open();
    void Refresh();

    void SetLocalVars();
    void SetRemoteVars();
    void SetFunctions();
    void SetWatches();

    void ViewRecordJson(const BaseRecord& record) const;
    void ViewWatchJson(const TamselWatchItem& watch) const;

private:
    enum class ContentType { Local, Remote, Functions, Watches };

    void BeginTab(ContentType type);
    InspectorItem& AddRow();
    void AddRecords(const std::vector<BaseRecord*>& records);
    void ViewJson(std::string_view name, std::string_view text) const;

    const InspectorContents& _Contents;
    ContentType _ContentType = ContentType::Local;
    Node _List = Part("List");
    Node _Container = Part("Rows");
    Node _JsonView = Part("JsonView");
    Recycler& _Recycler = Self().Add<Recycler>();
    std::vector<InspectorItem*> _Items;
};

} // namespace spades
