#pragma once

#include "engine/widgets.h"

namespace spades {

// Counts the label from one number to another, between the prefix and the suffix. It replaces the label's earlier
// count, and ends with the label. It is already playing: do not Play it again.
Tween AnimateIntText(const Label& text, int from, int to, std::string prefix, std::string suffix, float seconds,
                     std::function<void()> onComplete = {});
// Leaves the label as it reads now.
void StopIntText(const Label& text);

// Swells the label for a moment, with its shadow and outline.
void DoPunch(const Label& text);

// Throws for an empty text.
std::string FirstCharToUpper(std::string_view input);

} // namespace spades
