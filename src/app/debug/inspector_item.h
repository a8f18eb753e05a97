#pragma once

#include "app/debug/tamsel_watch.h"
#include "foundation/pooling/recycler.h"

namespace spades {

class BaseRecord;

// One row of the inspector: a record, a watch or a function. A JSON value is too long for it, and gets a button.
class InspectorItem : public PoolingObject {
public:
    InspectorItem();

    void Show(const BaseRecord& record, std::function<void()> viewJson);
    void Show(const TamselWatchItem& watch, std::function<void()> viewJson);
    void Show(const TamselButtonInfo& function);
    // Reads its record again, if it has one.
    void Refresh() const;

private:
    void OnRecycled() override;
    void Update() override;

    void ShowName(std::string_view name) const;
    void ShowButton(std::string_view caption, std::function<void()> onClick);
    void ShowAsJson(std::function<void()> viewJson);

    Label _ItemNameLabel = Part("Name");
    Label _ItemValueLabel = Part("Value");
    Button _Button = Part("Action");
    std::function<void()> _OnClick;
    const BaseRecord* _PlainRecord = nullptr;
    std::function<std::string()> _ReadWatch;
};

} // namespace spades
