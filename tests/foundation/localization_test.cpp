/*
 * Checks how texts are looked up, filled and put on labels, and how labels and callbacks follow a
 * change of language. All tests but the first build a small language table through SmallManager.
 * Localize and SetLocalizedText take no manager but follow the language set on that one, so the
 * tests create it before calling them. Logged messages gather in _Complaints, which is compared as
 * a whole, so one message too many fails as well.
 */
#include "engine/probe.h"
#include "foundation/assets/asset_bundle_manager.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localization_auto_updater.h"
#include "foundation/localization/localization_manager.h"
#include "support/world_test.h"

namespace spades {
namespace {

using testing::ElementsAre;

class LocalizationTest : public WorldTest {
protected:
    // English, and languages that have no texts at all.
    static LocalizationManager& SmallManager() {
        return Node::Create("Manager").Add<LocalizationManager>(FromJson<LocalizationDatabase>(R"({
            "FontBundleName": "fonts", "DefaultFontData": "Latin", "Localizations": {
                "en": {"LanguageName": "English"}, "de": {"IsDisabled": true},
                "he": {"IsRTL": true, "FontAssetName": "Arabic"}, "az": {"FontAssetName": "Missing"}}})"));
    }

    static Label NewLabel() { return Instantiate("kit", "Label"); }
};

TEST_F(LocalizationTest, TheKeysAreThoseOfTheEnglishTextsAndEveryLanguageHasItsFont) {
    std::vector<std::string> keys;
    for (const Text key : EnumValues<Text>())
        if (key != Text::None)
            keys.push_back(ToString(key));
    const auto english = LoadData<UDictionary<std::string, std::string>>("texts", "en");
    // Works in both directions: a text without an enum value fails just like an enum value without
    // a text.
    EXPECT_THAT(english.Keys(), testing::UnorderedElementsAreArray(keys));
    static_assert(static_cast<int>(Text::PLAY) == 1746678542 && static_cast<int>(Text::BID) == -598347399);

    LocalizationManager& manager = LocalizationManager::Instance();
    for (const auto& language : manager.GetSupportedLanguages()) {
        manager.ChangeLanguage(language.Code);
        EXPECT_TRUE(manager.CurrentFontData()) << language.Code;
    }
}

TEST_F(LocalizationTest, UnknownAndDisabledLanguagesMeanEnglishAndOnlyAnotherCodeNotifies) {
    LocalizationManager& manager = SmallManager();
    std::vector<std::string> applied;
    manager.RegisterCallback(manager, [&] { applied.push_back(manager.CurrentLanguageCode()); });
    // Seven calls give five notifications. "en" and "EN" together count once, and so do "HE" and
    // "he". The last three each fall back to English and notify every time, because the code asked
    // for differs from the current one even when the result does not.
    for (const char* code : {"en", "EN", "HE", "he", "xx", "de", ""})
        manager.ChangeLanguage(code);
    EXPECT_THAT(applied, ElementsAre("en", "he", "en", "en", "en"));
    EXPECT_EQ(manager.GetSupportedLanguages().size(), 3u);
    EXPECT_FALSE(manager.IsLanguageSupported("de") || manager.IsLanguageSupported("EN"));
}

TEST_F(LocalizationTest, ArgumentsFillATextAndGapsStayVisible) {
    LocalizationManager& manager = SmallManager();
    EXPECT_EQ(Localize(Text::LEVEL_X), "Level {0}");
    EXPECT_EQ(Localize("LEVEL_X", 12), "Level 12");
    EXPECT_EQ(Localize(Text::LEVEL_X, Text::GOLD), "Level Gold");
    manager.ChangeLanguage("he");
    // Hebrew has no texts here, so the key shows in brackets. A value without a name, such as 7,
    // shows its number.
    EXPECT_EQ(Localize(Text::PLAY) + Localize("NO_SUCH") + Localize(static_cast<Text>(7)), "[PLAY][NO_SUCH][7]");

    const Label label = NewLabel();
    SetLocalizedText(label, Text::None);
    EXPECT_EQ(label.Text(), "[No Translation Assigned]");
    SetLocalizedText(label, "");
    EXPECT_EQ(label.Text(), "");
    // A label that refers to nothing is passed over: two calls with an empty key leave a single
    // complaint.
    SetLocalizedText(Label(), "");
    EXPECT_THAT(_Complaints, ElementsAre("[GetLocalizationText] key is empty."));
}

TEST_F(LocalizationTest, SettersApplyCaseBreaksDirectionAndFontButLeaveDigitsInOrder) {
    LocalizationManager& manager = SmallManager();
    const Label label = NewLabel();
    manager.ChangeLanguage("he");
    // The text holds a backslash and an n as two characters, which the setter turns into a line
    // break. The 12 must not come out as 21, although the label runs from right to left.
    SetLocalizedTextLiteral(label, "line\\n{0}", FontKeyEnum::BOLD_STROKE_2, true, 12);
    EXPECT_EQ(label.Text(), "LINE\n12");
    EXPECT_TRUE(label.IsRightToLeft());
    EXPECT_EQ(label.GetString("family") + TextOf(label.GetInt("variant")), "DejaVu Sans2");
    UpdateLocalizedFont(label, static_cast<FontKeyEnum>(99));
    EXPECT_EQ(label.GetInt("variant"), 0);

    // Keyed texts follow the language's rules of case, here a dotted capital I, and literal ones the device's.
    manager.ChangeLanguage("az");
    // The font of az cannot be loaded, which is logged, but the text is still set.
    SetLocalizedText(label, "bid", FontKeyEnum::BOLD, true);
    EXPECT_EQ(label.Text(), "[BİD]");
    EXPECT_THAT(_Complaints, ElementsAre("Font data not initialized!"));
    SetLocalizedTextLiteral(label, "bid", FontKeyEnum::BOLD, true);
    EXPECT_EQ(label.Text(), "BID");

    // Each run of digits is turned round in its own place, so 345 becomes 543 and the letters stay
    // put.
    EXPECT_EQ(ReverseNumbers("a12b345 ١٢"), "a21b543 ٢١");
    // The é takes two bytes in UTF-8, so reversing byte by byte would break it.
    EXPECT_EQ(ReverseString("aéz"), "zéa");
}

TEST_F(LocalizationTest, TemplatesMadeBeforeAndAfterTheManagerAreTranslatedAtOnce) {
    const Node early = Instantiate("ads", "FullScreenPlaceholder");
    SmallManager();
    for (const Node& advert : {early, Instantiate("ads", "FullScreenPlaceholder")})
        EXPECT_THAT(Probe::Texts(advert), testing::Contains(Localize(Text::AD_PLACEHOLDER)));
}

TEST_F(LocalizationTest, ATemplatesLabelsFollowTheLanguageUntilCodeTakesThemOver) {
    LocalizationManager& manager = SmallManager();
    const Node root = Node::Create("Root");
    // The map orders its names by address, so no property may depend on being set before another.
    const auto labelWith = [&](std::map<const char*, const char*> properties) {
        const Label label = Instantiate("kit", "Label", root);
        for (const auto& [name, value] : properties)
            label.Set(name, value);
        return label;
    };
    const Label level = labelWith({{"textKey", "LEVEL_X"}, {"textParams", "5"}});
    const Label joined = labelWith({{"textPattern", "{0}:"}, {"textKeys", "X"}});
    const Label taken = labelWith({{"textKey", "GOLD"}});
    const Label gone = labelWith({{"textKey", "GOLD"}});
    level.Set("upperCase", true);
    LocalizationAutoUpdater::AttachToLabels(root);
    EXPECT_THAT((std::vector{level.Text(), joined.Text(), taken.Text()}), ElementsAre("LEVEL 5", "[X]:", "Gold"));

    // Setting a text from code ends the label's tie to its template key. Otherwise the switch to
    // Hebrew would replace "Silver" with a key in brackets.
    SetLocalizedText(taken, Text::SILVER);
    // Destroyed while still attached, so the language change below has to cope with a label that
    // is gone.
    gone.DestroyImmediately();
    manager.ChangeLanguage("he");
    EXPECT_THAT((std::vector{level.Text(), joined.Text(), taken.Text()}), ElementsAre("[LEVEL_X]", "[X]:", "Silver"));
    EXPECT_EQ(level.GetString("family"), "DejaVu Sans");
}

} // namespace
} // namespace spades
