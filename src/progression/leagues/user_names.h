#pragma once

#include "base/record.h"

namespace spades {

// Without control characters, zero-width spaces, direction controls, line separators and other invisible formatting,
// cut to at most 32 characters and without white space at either end. Typed names and those of the league's rivals
// pass here.
std::string CleanUserName(std::string_view name);

// A name of a length and a form that a player may choose: cleaned already, 3 to 16 characters, and well-formed text.
// Words are another matter, for UserNameFilterDB.
bool IsWellFormedUserName(std::string_view name);

// The asset "UserNamesDB": the words from which a new player's name is made. It names two text assets that hold them.
struct UserNamesDB {
    // Nothing when the asset is missing.
    static std::optional<UserNamesDB> Load();

    // An adjective and an animal. The draw is seeded from the time, and leaves the shared generator as it was.
    std::string GetRandomName() const;

    std::string _AdjectivesAsset;
    std::string _AnimalsAsset;
    std::vector<std::string> _Adjectives;
    std::vector<std::string> _Animals;
    SPADES_RECORD(_AdjectivesAsset, _AnimalsAsset)

private:
    void ProcessData();
};

// The asset "UserNameFilterDB". A word counts wherever it stands in a name, so the list leaves out short words that
// hide in harmless ones.
struct UserNameFilterDB {
    // Without the asset it objects to nothing.
    static UserNameFilterDB Load();

    bool IsNameValid(std::string_view userName) const;

    std::vector<std::string> _ProfanityWords;
    SPADES_RECORD(_ProfanityWords)
};

} // namespace spades
