/*
 * Draws a message box as a component, either in the world that is already running or in one made
 * just for it. Both ways go through Open and differ in what follows a tap: nothing more, or the
 * end of the temporary world.
 */
#include "platform/native_dialog.h"

#include "base/text.h"
#include "engine/bundle.h"
#include "engine/component.h"
#include "engine/world.h"

#include <QtGlobal>

namespace spades {
namespace {

constexpr int kAboveTheGame = 30'000;

class NativeDialog : public Component {
public:
    NativeDialog(std::string_view message, std::function<void()> onClosed) : _OnClosed(std::move(onClosed)) {
        Self().SetSortingOrder(kAboveTheGame);
        Label(Part("Message")).SetText(Trim(message));
        Bind("Submit",
             [this] {
                 Self().Destroy();
                 // ShowNativeDialog passes no callback, and calling an empty std::function would
                 // throw.
                 if (_OnClosed)
                     _OnClosed();
             })
            .Caption()
            .SetText("OK");
    }

private:
    std::function<void()> _OnClosed;
};

void Open(std::string_view message, std::function<void()> onClosed) {
    Instantiate<NativeDialog>("ui", "NativeDialog", Node(), message, std::move(onClosed));
}

} // namespace

void ShowNativeDialog(std::string_view message) {
    Open(message, nullptr);
}

void ShowNativeDialogAlone(std::string_view message, int width, int height) {
    // A window that nobody can see would wait for ever.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.startsWith("offscreen") || platform.startsWith("minimal"))
        return;
    World world({.Headless = false, .Width = width, .Height = height});
    // The reference stays valid because Run holds this function until the world quits, and the
    // world is a local that outlives the call.
    Open(message, [&world] { world.Quit(); });
    world.Run();
}

} // namespace spades
