#pragma once

#include "engine/component.h"
#include "ui/model/screen_ids.h"

#include <any>

namespace spades {

// The base of overlays that UIManager keeps beside the stack of screens. Its template is a `Screen` of the kit.
class AUIPanel : public Component {
public:
    void Setup(PanelID id, std::string_view templateName, std::any data) {
        _Id = id;
        _TemplateName = templateName;
        _Data = std::move(data);
        OnSetup();
    }

    virtual void OnOpen() {}
    virtual void OnClose() {}
    virtual void OnRefresh() {}

    PanelID Id() const { return _Id; }
    const std::string& TemplateName() const { return _TemplateName; }
    int OverrideSortValue() const { return Self().GetInt("sortingOrder"); }
    bool OverrideManagedSorting() const { return OverrideSortValue() > 0; }

    const bool KeepCached = Self().GetBool("keepCached");

protected:
    virtual void OnSetup() {}

    std::any _Data;

private:
    PanelID _Id;
    std::string _TemplateName;
};

} // namespace spades
