/*
 * Turns a key or a literal into the text of a label. Both writers fill in the arguments,
 * upper-case the result if asked and pass it to Show, which sets direction, line breaks and font.
 * The helpers at the end reverse text by code point.
 */
#include "foundation/localization/localization.h"

#include "base/log.h"
#include "engine/world.h"
#include "foundation/localization/localization_manager.h"
#include "platform/device.h"
#include "platform/unicode.h"

namespace spades {

// A name takes precedence over the enum key.
std::string TextKey::Translation() const {
    const LocalizationManager& manager = LocalizationManager::Instance();
    return _Name ? manager.GetTextValue(*_Name) : manager.GetTextValue(_Key);
}

void LabelWriter::WriteKey(const TextKey& key, Arguments arguments) const {
    if (!_Label)
        return;
    if (!key._Name && key._Key == LocalizationKeyEnum::None)
        return _Label.SetText("[No Translation Assigned]");
    if (key._Name && key._Name->empty()) {
        _Label.SetText("");
        return Log::Warning("[GetLocalizationText] key is empty.");
    }

    // Only a lookup by name can come back empty.
    const std::string found = key.Translation();
    // A name without a translation is shown itself, with the arguments filled in.
    const std::string text = FormatComposite(found.empty() ? *key._Name : found, arguments);
    Show(IsUpperCase() ? LocalizationManager::Instance().GetCulture().ToUpper(text) : text);
}

void LabelWriter::WriteLiteral(std::string_view literal, Arguments arguments) const {
    if (!_Label)
        return;
    const std::string text = FormatComposite(literal, arguments);
    // Literals follow the device's culture, while translated text follows the localization
    // manager's.
    Show(IsUpperCase() ? World::Get<Device>().Culture().ToUpper(text) : text);
}

const LabelWriter& LabelWriter::TakeOver() const {
    _Label.Set("textKey", "");
    _Label.Set("textPattern", "");
    return *this;
}

// The writer's own setting, when present, overrides the label's property.
bool LabelWriter::IsUpperCase() const {
    return _ToUpper ? *_ToUpper : _Label.GetBool("upperCase");
}

void LabelWriter::Show(std::string text) const {
    // Upper-casing has turned a written line break into backslash and N.
    if (IsUpperCase())
        text = ReplaceAll(std::move(text), "\\N", "\n");
    _Label.SetRightToLeft(LocalizationManager::Instance().IsLanguageRTL());
    _Label.SetRichText(ReplaceAll(std::move(text), "\\n", "\n"));
    if (_Font)
        UpdateLocalizedFont(_Label, *_Font);
}

// Tries the requested variant, then BOLD. The error is logged both without font data and when the
// family has neither.
void UpdateLocalizedFont(const Label& label, FontKeyEnum font) {
    if (!label)
        return;
    if (const std::optional<FontData>& data = LocalizationManager::Instance().CurrentFontData())
        for (const FontKeyEnum variant : {font, FontKeyEnum::BOLD})
            if (std::ranges::count(data->Variants, variant) > 0)
                return label.SetFont(data->Family, static_cast<int>(variant));
    Log::Error("Font data not initialized!");
}

// Reverses each run of digits in place: "ab12 345" becomes "ab21 543". ReverseString on that
// result gives "345 12ba", with the numbers readable again.
std::string ReverseNumbers(std::string_view text) {
    // Decoded first, because reversing UTF-8 bytes would break characters longer than one byte.
    std::u32string characters = DecodeUtf8(text);
    for (auto run = characters.begin(); run != characters.end();) {
        run = std::find_if(run, characters.end(), IsDecimalDigit);
        const auto end = std::find_if_not(run, characters.end(), IsDecimalDigit);
        std::reverse(std::exchange(run, end), end);
    }
    return EncodeUtf8(characters);
}

std::string ReverseString(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    std::ranges::reverse(characters);
    return EncodeUtf8(characters);
}

} // namespace spades
