/*
 * Fills one pooled row from a record, a watch or a function, and clears it when the pool takes it
 * back. A plain record is read on Show and Refresh, a plain watch again in every Update, and a
 * JSON value is left to its button. Recycling must drop the record and the watch, or the row would
 * go on reading them under its next contents.
 */
#include "app/debug/inspector_item.h"

#include "app/records/base_record.h"
#include "base/log.h"

namespace spades {

InspectorItem::InspectorItem() {
    // Connected once for the row's whole life. A tap looks up _OnClick at that moment, so reuse
    // only swaps the callback.
    _Button.OnClick(*this, [this] { _OnClick(); });
    _Button.Hide();
}

void InspectorItem::Show(const BaseRecord& record, std::function<void()> viewJson) {
    const std::string& remoteName = record.RemoteName();
    ShowName(remoteName.empty() ? record.RecordName() : Format("{0} ({1})", record.RecordName(), remoteName));
    if (record.IsJson())
        return ShowAsJson(std::move(viewJson));
    _PlainRecord = &record;
    Refresh();
}

void InspectorItem::Show(const TamselWatchItem& watch, std::function<void()> viewJson) {
    ShowName(watch.Description);
    if (watch.ConvertToJson)
        return ShowAsJson(std::move(viewJson));
    _ReadWatch = watch.GetValue;
    // Read at once, so the row does not show its last contents until the next Update.
    _ItemValueLabel.SetText(_ReadWatch());
}

void InspectorItem::Show(const TamselButtonInfo& function) {
    ShowName(function.MethodName);
    _ItemValueLabel.SetText("");
    ShowButton("Exec", [this, invoker = function.Invoker] {
        const std::optional<std::string> result = invoker();
        _ItemValueLabel.SetText(result.value_or(kNoValue));
        if (result)
            Log::Info(*result);
    });
}

void InspectorItem::Refresh() const {
    if (_PlainRecord)
        _ItemValueLabel.SetText(_PlainRecord->GetSaveData());
}

void InspectorItem::OnRecycled() {
    _PlainRecord = nullptr;
    _ReadWatch = nullptr;
    // Showing a plain record or watch does not touch the button, so one left visible would carry
    // over to it.
    _Button.Hide();
}

void InspectorItem::Update() {
    // A label draws again only when its text differs.
    if (_ReadWatch)
        _ItemValueLabel.SetText(_ReadWatch());
}

void InspectorItem::ShowName(std::string_view name) const {
    Self().SetName(Format("Row_{0}", name));
    _ItemNameLabel.SetText(name);
}

void InspectorItem::ShowButton(std::string_view caption, std::function<void()> onClick) {
    _OnClick = std::move(onClick);
    _Button.Caption().SetText(caption);
    _Button.Show();
}

void InspectorItem::ShowAsJson(std::function<void()> viewJson) {
    _ItemValueLabel.SetText("Json Field");
    ShowButton("Open", std::move(viewJson));
}

} // namespace spades
