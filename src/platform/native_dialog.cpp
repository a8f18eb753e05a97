#include "platform/native_dialog.h"

#include "base/text.h"
#include "engine/bundle.h"
#include "engine/component.h"

namespace spades {
namespace {

constexpr int kAboveTheGame = 30'000;

class NativeDialog : public Component {
public:
    explicit NativeDialog(std::string_view message) {
        Self().SetSortingOrder(kAboveTheGame);
        Label(Part("Message")).SetText(Trim(message));
        Bind("Submit", [this] { Self().Destroy(); }).Caption().SetText("OK");
    }
};

} // namespace

void ShowNativeDialog(std::string_view message) {
    Instantiate<NativeDialog>("ui", "NativeDialog", Node(), message);
}

} // namespace spades
