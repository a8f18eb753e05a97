/*
 * Fills the options registry at start-up and waits for the developer gate, whose grant makes the
 * console and opens it. Building the page walks the registry once, so options must be registered
 * by then. Actions become buttons; values become labels that are read again on opening and
 * whenever the registry signals a change.
 */
#include "app/debug/debug_console.h"

#include "app/debug/debug_layers.h"
#include "app/debug/debug_options.h"
#include "app/debug/tamsel_inspector.h"
#include "app/model/developer_access.h"

#include <cctype>

namespace spades {
namespace {

// Owns the connection to the gate, since the console itself does not exist yet when Install
// connects.
struct GateListener : Owner {};

// "AddCoins500" becomes "Add Coins 500".
std::string InWords(std::string_view name) {
    std::string words;
    unsigned char previous = 0;
    // The unsigned type keeps bytes above 127 valid for std::islower, and starting from 0 puts no
    // space before the first letter.
    for (const unsigned char letter : name) {
        if (std::islower(previous) && !std::islower(letter))
            words += ' ';
        words += static_cast<char>(previous = letter);
    }
    return words;
}

} // namespace

void DebugConsole::Install() {
    DebugOptions::OnStartup();
    World::Get<DeveloperAccess>().OnGranted.Connect(World::Get<GateListener>(), [] { Instance().Open(); });
}

void DebugConsole::Initialize() {
    Self().SetSortingOrder(Layers::DebugConsole);
    Label(Part("Title")).SetText("Debug options");
    Bind("Close", &DebugConsole::Close);
    Bind("Inspector", [] { TamselInspector::Instance().Open(); }).Caption().SetText("Record inspector");

    OptionsRegistry& registry = World::Get<OptionsRegistry>();
    std::map<std::string, Node> sections;
    for (const OptionEntry& entry : registry.Entries) {
        // The first entry of a category finds an empty node here and spawns its section, so
        // sections are spawned in the order of their first entries.
        Node& section = sections[entry.Category];
        if (!section) {
            section = Self().Spawn("section", Part("Sections"));
            Label(section.Part("Category")).SetText(entry.Category);
        }
        AddEntry(entry, section.Part("Entries"));
    }
    registry.PropertyChanged.Connect(*this, [this](std::string_view) { ShowValues(); });
}

void DebugConsole::AddEntry(const OptionEntry& entry, const Node& section) {
    const Node node = Self().Spawn(entry.Run ? "action" : "value", section);
    node.SetName(entry.Name);
    Label(node.Part("Caption")).SetText(InWords(entry.Name));
    if (entry.Run)
        Button(node).OnClick(*this, entry.Run);
    else
        _Values.push_back({node.Part("Value"), entry.Read});
}

void DebugConsole::Open() {
    ShowValues();
    _Page.Show();
    _Handle.Hide();
}

void DebugConsole::Close() {
    _Page.Hide();
    _Handle.Show();
}

void DebugConsole::ShowValues() const {
    for (const ShownValue& value : _Values)
        value.Text.SetText(value.Read());
}

} // namespace spades
