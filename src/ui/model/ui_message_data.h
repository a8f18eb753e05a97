#pragma once

#include "foundation/localization/localization_keys.h"

#include <functional>
#include <string>

namespace spades {

enum class EMessageResponse { Yes, Cancel };
using UIMessageCallback = std::function<void(EMessageResponse)>;

// What a message dialog shows. Its title and its message are each a key or, when marked literal, a ready text.
struct UIMessageData {
    bool TitleLiteral = false;
    std::string Title;
    Text TitleKeyEnum = Text::None;
    bool MessageLiteral = false;
    std::string Message;
    Text MessageKeyEnum = Text::None;
    Text YesKey = Text::OK;
    // None hides that button.
    Text CancelKey = Text::None;
    // The dialog stays open until this pops it.
    UIMessageCallback Result;
    // Keeps the game paused while it is open, as the screens that stop the game do, so that another screen closing
    // above it does not let the game run under it.
    bool HoldsGamePaused = false;
};

} // namespace spades
