#pragma once

#include "base/text.h"
#include "engine/widgets.h"
#include "foundation/localization/localization_keys.h"

// Texts in the current language. Arguments fill "{0}", "{1}" and so on, and one that is a Text is translated too:
//
//     SetLocalizedText(_Title, Text::LEVEL_X, level);
//     const std::string goal = Localize(Text::GOAL_WIN_TRICKS_WITH_SUIT, amount, Text::HEARTS);
//
// A text that never changes needs no code: give its label a `textKey` in the template.
namespace spades {

// A key, given as a Text or by its name.
class TextKey {
public:
    TextKey(LocalizationKeyEnum key) : _Key(key) {}
    TextKey(std::convertible_to<std::string_view> auto const& name) : _Name(std::string_view(name)) {}

    std::string Translation() const;

private:
    friend class LabelWriter;

    LocalizationKeyEnum _Key = LocalizationKeyEnum::None;
    std::optional<std::string> _Name;
};

// Puts texts into one label, with its case, line breaks, direction and font. What is not given stays as the template
// has it. Digits are never reordered here: the label lays out right-to-left text itself.
class LabelWriter {
public:
    using Arguments = std::span<const std::string>;

    explicit LabelWriter(const Label& label, std::optional<FontKeyEnum> font = {}, std::optional<bool> toUpper = {})
        : _Label(label), _Font(font), _ToUpper(toUpper) {}

    void WriteKey(const TextKey& key, Arguments arguments) const;
    void WriteLiteral(std::string_view text, Arguments arguments) const;
    // Takes the label away from the key in its template, which would return with the next change of language.
    const LabelWriter& TakeOver() const;

private:
    bool IsUpperCase() const;
    void Show(std::string text) const;

    Label _Label;
    std::optional<FontKeyEnum> _Font;
    std::optional<bool> _ToUpper;
};

template <class... Args>
std::vector<std::string> LocalizedArguments(const Args&... arguments) {
    [[maybe_unused]] const auto textOf = []<class T>(const T& argument) {
        if constexpr (std::is_same_v<T, LocalizationKeyEnum>)
            return TextKey(argument).Translation();
        else
            return TextOf(argument);
    };
    return {textOf(arguments)...};
}

template <class... Args>
std::string Localize(const TextKey& key, const Args&... arguments) {
    return FormatComposite(key.Translation(), LocalizedArguments(arguments...));
}

// In the font variant and letter case that the template gave the label.
template <class... Args>
void SetLocalizedText(const Label& label, const TextKey& key, const Args&... arguments) {
    LabelWriter(label).TakeOver().WriteKey(key, LocalizedArguments(arguments...));
}

template <class... Args>
void SetLocalizedText(const Label& label, const TextKey& key, FontKeyEnum font, bool toUpper,
                      const Args&... arguments) {
    LabelWriter(label, font, toUpper).TakeOver().WriteKey(key, LocalizedArguments(arguments...));
}

// For a text that is translated already.
template <class... Args>
void SetLocalizedTextLiteral(const Label& label, std::string_view text, const Args&... arguments) {
    LabelWriter(label).TakeOver().WriteLiteral(text, LocalizedArguments(arguments...));
}

template <class... Args>
void SetLocalizedTextLiteral(const Label& label, std::string_view text, FontKeyEnum font, bool toUpper,
                             const Args&... arguments) {
    LabelWriter(label, font, toUpper).TakeOver().WriteLiteral(text, LocalizedArguments(arguments...));
}

// A variant that the language's font lacks becomes BOLD.
void UpdateLocalizedFont(const Label& label, FontKeyEnum font);

// For a renderer that mirrors whole lines: "12:30 to 9" becomes "21:03 to 9".
std::string ReverseNumbers(std::string_view text);
std::string ReverseString(std::string_view text);

} // namespace spades
