#pragma once

#include "base/udictionary.h"
#include "foundation/localization/localization_keys.h"

namespace spades {

// One language. Its texts are in a file of their own, named after its code, and are read when it is chosen.
struct LocalizationData {
    bool IsDisabled = false;
    bool IsRTL = false;
    std::string LanguageName;
    // Empty means the database's default.
    std::string FontAssetName;
    SPADES_RECORD(IsDisabled, IsRTL, LanguageName, FontAssetName)
};

// Every language by its lower-case code, in the order in which they are offered.
struct LocalizationDatabase {
    UDictionary<std::string, LocalizationData> Localizations;
    std::string FontBundleName;
    std::string DefaultFontData;
    SPADES_RECORD(Localizations, FontBundleName, DefaultFontData)
};

// The font of one script. Labels draw the strokes and shadows themselves, so all variants share one family.
struct FontData {
    std::string Family;
    std::vector<FontKeyEnum> Variants = EnumValues<FontKeyEnum>();
    SPADES_RECORD(Family, Variants)
};

} // namespace spades
