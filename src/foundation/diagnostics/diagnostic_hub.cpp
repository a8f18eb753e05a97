/*
 * Builds the console's tabs with a button for each and shows one page at a time. Initialize adds
 * the tab components and opens the first; later clicks go through OnTabButtonActivated. A
 * two-finger swipe opens the canvas, and function bindings are passed on to the function tab.
 */
#include "foundation/diagnostics/diagnostic_hub.h"

namespace spades {
namespace {

constexpr float kDragMinimum = 15;
constexpr int kAboveEveryScreen = 32'000;

} // namespace

// The canvas is hidden first, whether the hub stays or is destroyed.
void DiagnosticHub::Awake() {
    Close();
    if (_IsActive)
        SceneSingleton::Awake();
    else
        Self().Destroy();
}

void DiagnosticHub::Initialize() {
    _RootCanvas.SetSortingOrder(kAboveEveryScreen);
    _Close.Caption().SetText("Close");
    _FunctionTab = Part("Functions").Add<FunctionTab>();
    // The order here is the order of the buttons, and the first tab is the one shown at the start.
    const std::initializer_list<DiagnosticTab*> tabs{&Part("Console").Add<ConsoleTab>(_ConsoleButtons),
                                                     &Part("System").Add<SystemTab>(), _FunctionTab.Get()};
    for (DiagnosticTab* tab : tabs) {
        const Button button = Self().Spawn("tabButton", Part("TabButtons"));
        button.SetName(tab->TabName() + "_Button");
        button.Caption().SetText(tab->TabName());
        button.OnClick(*tab, [this, tab] { OnTabButtonActivated(*tab); });
        _Tabs.emplace_back(button, tab);
    }
    OnTabButtonActivated(**tabs.begin());
}

void DiagnosticHub::OnTabButtonActivated(const DiagnosticTab& chosen) {
    for (const auto& [button, tab] : _Tabs) {
        tab->Self().SetActive(tab.Get() == &chosen);
        button.Set("on", tab.Get() == &chosen);
    }
    _HeaderText.SetText(chosen.HeaderName());
    _ConsoleButtons.SetActive(dynamic_cast<const ConsoleTab*>(&chosen) != nullptr);
}

// Only the distance between begin and end counts, in either direction: from 400 to 416 opens the
// hub, from 400 to 415 does not.
void DiagnosticHub::OnTouch(int touchCount, DragPhase phase, float y) {
    if (touchCount != 2 || _RootCanvas.IsActive())
        return;
    if (phase == DragPhase::Begin)
        _StartY = y;
    else if (phase == DragPhase::End && std::abs(y - _StartY) > kDragMinimum)
        Open();
}

// The tab exists only once Initialize has run; until then a binding is dropped silently.
void DiagnosticHub::BindFunction(int id, std::string_view label, std::function<void()> action) {
    if (_FunctionTab)
        _FunctionTab->BindFunction(id, label, std::move(action));
}

void DiagnosticHub::UnBindFunction(int id) {
    if (_FunctionTab)
        _FunctionTab->UnBindFunction(id);
}

} // namespace spades
