#include "progression/leagues/user_names.h"

#include "base/text.h"
#include "foundation/assets/asset_bundle_manager.h"
#include "foundation/time/time_keeper.h"
#include "platform/unicode.h"

namespace spades {
namespace {

constexpr char32_t kZeroWidthSpace = 0x200B;
constexpr int kShortestName = 3;
constexpr int kLongestName = 16;
// Twice what a player may choose, for names that other players' devices or the back-end made.
constexpr size_t kLongestKeptName = 2 * kLongestName;
// What ill-formed text turns into once it is cleaned.
constexpr std::string_view kReplacementCharacter = "\uFFFD";

std::vector<std::string> WordsOf(const std::string& assetName) {
    std::string text = AssetBundleManager::Instance().LoadText(DataConstants::GameBundle, assetName);
    std::ranges::replace_if(
        text, [](char c) { return c == '\r' || c == '\t'; }, '\n');
    std::vector<std::string> words = Split(text, '\n');
    std::erase(words, "");
    return words;
}

const std::string& PickOne(const std::vector<std::string>& words, SeededRandom& random) {
    return words.at(random.Next(static_cast<int>(words.size())));
}

// Characters that change the direction of the text around them, that break its line, or that show nothing at all: a
// name could turn the rest of its line around with them, spill out of its row, or pass for another. The joiners stay,
// since scripts and emoji need them.
bool IsInvisibleFormat(char32_t c) {
    return c == 0x00AD || c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x2028 && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x2064) || (c >= 0x2066 && c <= 0x206F) || c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB);
}

} // namespace

std::string CleanUserName(std::string_view name) {
    std::u32string characters = DecodeUtf8(name);
    std::erase_if(characters, [](char32_t c) { return IsControl(c) || c == kZeroWidthSpace || IsInvisibleFormat(c); });
    if (characters.size() > kLongestKeptName)
        characters.resize(kLongestKeptName);
    while (!characters.empty() && IsWhiteSpace(characters.back()))
        characters.pop_back();
    characters.erase(characters.begin(), std::ranges::find_if_not(characters, IsWhiteSpace));
    return EncodeUtf8(characters);
}

bool IsWellFormedUserName(std::string_view name) {
    const int length = CountCharacters(name);
    return length >= kShortestName && length <= kLongestName &&
           name.find(kReplacementCharacter) == std::string_view::npos && CleanUserName(name) == name;
}

std::optional<UserNamesDB> UserNamesDB::Load() {
    auto names = TryLoadData<UserNamesDB>(DataConstants::GameBundle, "UserNamesDB");
    if (names)
        names->ProcessData();
    return names;
}

void UserNamesDB::ProcessData() {
    _Adjectives = WordsOf(_AdjectivesAsset);
    _Animals = WordsOf(_AnimalsAsset);
}

std::string UserNamesDB::GetRandomName() const {
    SeededRandom random(TimeKeeper::SeedFromNow());
    const std::string& adjective = PickOne(_Adjectives, random);
    return adjective + " " + PickOne(_Animals, random);
}

UserNameFilterDB UserNameFilterDB::Load() {
    return TryLoadData<UserNameFilterDB>(DataConstants::GameBundle, "UserNameFilterDB").value_or(UserNameFilterDB{});
}

bool UserNameFilterDB::IsNameValid(std::string_view userName) const {
    return std::ranges::none_of(_ProfanityWords,
                                [&](const std::string& word) { return ContainsFolded(userName, word); });
}

} // namespace spades
