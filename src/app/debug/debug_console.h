#pragma once

#include "app/debug/options_registry.h"
#include "foundation/singletons/scene_singleton.h"

namespace spades {

// The in-app debug console: the registry's options by category, and the way to the record inspector. It does not
// exist until the developer gate lets someone in. Closed, it then leaves a handle in the corner for the rest of the
// run.
class DebugConsole final : public SceneSingleton<DebugConsole> {
public:
    static constexpr const char* TemplateName = "DebugConsole";

    // Start-up's one call: fills the options page and listens to the gate.
    static void Install();

    void Open();
    void Close();

private:
    struct ShownValue {
        Label Text;
        std::function<std::string()> Read;
    };

    void Initialize() override;
    void AddEntry(const OptionEntry& entry, const Node& section);
    void ShowValues() const;

    Node _Page = Part("Page");
    Button _Handle = Bind("Handle", &DebugConsole::Open);
    std::vector<ShownValue> _Values;
};

} // namespace spades
