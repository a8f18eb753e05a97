/*
 * Animates labels by keeping their tweens in a TextEffects component on the label itself, so that
 * separate callers find and replace the same count. FirstCharToUpper stands apart and only works
 * on a string.
 */
#include "ui/widgets/text_effects.h"

#include "base/error.h"
#include "engine/component.h"
#include "engine/tweens.h"
#include "platform/culture.h"

namespace spades {
namespace {

constexpr Vec2 kPunch{1.2f, 1.2f};
constexpr float kPunchSeconds = 0.2f;

// Sits on a label and owns its tweens.
struct TextEffects : Component {
    Tween Counter;
    Tween Punch;
};

TextEffects& EffectsOf(const Label& text) {
    TextEffects* effects = text.GetComponent<TextEffects>();
    return effects ? *effects : text.Add<TextEffects>();
}

} // namespace

Tween AnimateIntText(const Label& text, int from, int to, std::string prefix, std::string suffix, float seconds,
                     std::function<void()> onComplete) {
    if (!text)
        return {};
    const auto show = [text, prefix = std::move(prefix), suffix = std::move(suffix)](int value) {
        text.SetText(prefix + std::to_string(value) + suffix);
    };
    show(from);
    TextEffects& effects = EffectsOf(text);
    // Killed before its replacement starts, or two counts would write to the label in turn.
    effects.Counter.Kill();
    return effects.Counter = effects.Play(Count(from, to, seconds, show).OnComplete(std::move(onComplete)));
}

void StopIntText(const Label& text) {
    // Looks the component up without adding one, since a label that never counted has nothing to
    // stop.
    if (const TextEffects* effects = text.GetComponent<TextEffects>())
        effects->Counter.Kill();
}

void DoPunch(const Label& text) {
    if (!text)
        return;
    // A second punch would take the swollen size for the label's own.
    if (TextEffects& effects = EffectsOf(text); !effects.Punch.IsPlaying())
        effects.Punch = effects.Play(PunchScale(text, kPunch, kPunchSeconds));
}

std::string FirstCharToUpper(std::string_view input) {
    if (input.empty())
        throw Error("input cannot be empty");
    // In UTF-8 such bytes begin with the bits 10. The letter é is C3 A9: A9 & C0 gives 80, so the
    // length grows to 2 and both bytes are raised together.
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    size_t length = 1;
    while (length < input.size() && continuesCharacter(input[length]))
        ++length;
    return Culture().ToUpper(input.substr(0, length)) + std::string(input.substr(length));
}

} // namespace spades
