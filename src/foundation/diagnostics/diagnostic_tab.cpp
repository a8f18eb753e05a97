/*
 * Fills two pages of the console. The function tab spawns a button for each bound id and keeps it
 * in a map, so that unbinding can find and destroy it. The system tab writes its report as one
 * block of text.
 */
#include "foundation/diagnostics/diagnostic_tab.h"

#include "base/text.h"
#include "engine/display.h"
#include "engine/world.h"
#include "platform/device.h"

namespace spades {
namespace {

#ifdef NDEBUG
// NDEBUG also compiles assert out, so the report's debug flag tells whether asserts are active.
constexpr bool kIsDebugBuild = false;
#else
constexpr bool kIsDebugBuild = true;
#endif

} // namespace

void FunctionTab::BindFunction(int id, std::string_view label, std::function<void()> action) {
    if (_FunctionDictionary.contains(id))
        return;
    const Button button = Self().Spawn("functionButton", Part("List"));
    button.Caption().SetText(label);
    button.OnClick(*this, std::move(action));
    _FunctionDictionary[id] = button;
}

// Extracting takes the entry out of the map before its button is destroyed, so the id can be bound
// again. An unknown id does nothing.
void FunctionTab::UnBindFunction(int id) {
    if (const auto bound = _FunctionDictionary.extract(id))
        bound.mapped().Destroy();
}

// The values are read here and not refreshed, so battery and play time are those of this moment. A
// display 1080 pixels wide on a canvas of 540 units reports 2 pixels per unit.
void SystemTab::Start() {
    const Device& device = World::Get<Device>();
    const SystemInfo& system = device.System();
    const std::string lines[] = {
        Format("Operating system: {0}", system.OperatingSystem),
        Format("Device: {0} ({1})", system.Model, system.DeviceName),
        Format("Processor: {0} x {1}", system.ProcessorCount, system.Processor),
        Format("Memory: {0} MB", system.MemoryMegabytes),
        Format("Graphics: {0} {1}", system.GraphicsVendor, system.GraphicsDevice),
        Format("Display: {0} x {1}, {2} pixels per canvas unit", Display::Size().x, Display::Size().y,
               Display::Size().x / Display::CanvasSize().x),
        Format("Engine: {0}, debug: {1}", system.EngineVersion, kIsDebugBuild),
        Format("Language: {0}", device.Culture().Name()),
        Format("Platform: {0}", system.PlatformName),
        Format("Version: {0}", Device::AppVersion()),
        Format("Multi-touch: {0}, battery: {1}", device.IsMultiTouchEnabled(), device.BatteryLevel()),
        Format("Play time: {0} s", static_cast<int>(Time().RealNow()))};
    Label(Part("Report")).SetText(Join(lines, "\n"));
}

} // namespace spades
