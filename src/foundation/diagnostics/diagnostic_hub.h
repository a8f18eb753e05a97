#pragma once

#include "foundation/diagnostics/console_tab.h"
#include "foundation/singletons/scene_singleton.h"

namespace spades {

// The developers' on-screen console: the log, a system report and buttons of their own. This game has it switched off,
// so a hub removes itself when it is created, unless it is made by hand with `isActive`.
class DiagnosticHub final : public SceneSingleton<DiagnosticHub> {
public:
    static constexpr const char* TemplateName = "Prefabs/DiagnosticHub";

    explicit DiagnosticHub(bool isActive = false) : _IsActive(isActive) {}

    // Makes the hub and names its object.
    static void Load() { Instance().Self().SetName("[DiagnosticHub]"); }

    void Open() const { _RootCanvas.Show(); }
    void Close() const { _RootCanvas.Hide(); }
    // From a device with a touch screen: a vertical swipe of exactly two fingers opens it. The height is in pixels.
    void OnTouch(int touchCount, DragPhase phase, float y);

    void BindFunction(int id, std::string_view label, std::function<void()> action);
    void UnBindFunction(int id);

private:
    void Awake() override;
    void Initialize() override;
    void OnTabButtonActivated(const DiagnosticTab& chosen);

    bool _IsActive;
    Node _RootCanvas = Part("RootCanvas");
    Node _ConsoleButtons = Part("ConsoleButtons");
    Label _HeaderText = Part("Header");
    Button _Close = Bind("Close", [this] { Close(); });
    Ref<FunctionTab> _FunctionTab;
    std::vector<std::pair<Button, Ref<DiagnosticTab>>> _Tabs;
    float _StartY = 0;
};

} // namespace spades
