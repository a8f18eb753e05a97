/*
 * Collects digits from the keypad in one string and compares it with the code in the app settings
 * on Confirm. A match raises the granted signal and closes the popup.
 */
#include "ui/menus/settings/ui_developer_gate.h"

#include "app/model/developer_access.h"
#include "engine/world.h"
#include "platform/device.h"

namespace spades {

UIDeveloperGate::UIDeveloperGate() : AUIPopup(PopupSounds::CloseOnly) {
    for (const Node& key : Self().PartsWithProperty("digit"))
        Button(key).OnClick(*this, [this, digit = key.GetString("digit")] { AddDigit(digit); });
    Bind("Clear", &UIDeveloperGate::Clear);
    Bind("Confirm", &UIDeveloperGate::Confirm);
}

void UIDeveloperGate::AddDigit(std::string_view digit) {
    _Code += digit;
    _DisplayText.SetText(_Code);
}

void UIDeveloperGate::Clear() {
    _Code.clear();
    _DisplayText.SetText(_Code);
}

void UIDeveloperGate::Confirm() {
    // The error replaces the display but not the code: after a wrong 12, a tap on 3 shows 123.
    if (_Code != World::Get<Device>().Settings().App.DeveloperAccessCode)
        return _DisplayText.SetText("ERROR");
    World::Get<DeveloperAccess>().OnGranted.Raise();
    OnClose();
}

} // namespace spades
