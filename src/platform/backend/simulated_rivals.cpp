/*
 * Generates a league group's rivals from a random sequence seeded by the week and the league, so
 * repeated calls rebuild the same group without storage. SimulateRivals draws names without
 * repeats from a fixed table, and WinsBy decides how many wins each has reached by the given
 * moment. The order and number of random draws are part of the result: changing either changes the
 * boards of weeks already played.
 */
#include "platform/backend/simulated_rivals.h"

#include "base/seeded_random.h"
#include "platform/unicode.h"

#include <algorithm>

namespace spades {
namespace {

struct Rival {
    std::string_view Name;
    std::string_view Country;
};

// Adding, removing or reordering entries changes which rivals are drawn, for past weeks too. The
// names also feed IsRivalName.
constexpr Rival kRivals[] = {
    {"AceOfMabel", "US"},   {"Nil Desperandum", "GB"},
    {"TrumpetTom", "US"},   {"Lucia_R", "IT"},
    {"BagLady52", "US"},    {"Henrik", "SE"},
    {"Marisol", "MX"},      {"Big Deal Dan", "CA"},
    {"Kofi", "GH"},         {"Pique Dame", "FR"},
    {"Rafa77", "ES"},       {"Oma Gerda", "DE"},
    {"TrickyVicky", "GB"},  {"Joao Pedro", "BR"},
    {"Haruto", "JP"},       {"Nana Jo", "US"},
    {"Priya S", "IN"},      {"DeuceWild", "AU"},
    {"Emre", "TR"},         {"Sanne", "NL"},
    {"Coach Reggie", "US"}, {"Minji", "KR"},
    {"BlindNilBill", "US"}, {"Zofia", "PL"},
    {"Tunde", "NG"},        {"Ines M", "PT"},
    {"CardSharon", "CA"},   {"Mateo", "AR"},
    {"Aoife", "IE"},        {"Uncle Lou", "US"},
    {"Somchai", "TH"},      {"QueenBea", "JM"},
    {"Lars K", "NO"},       {"Yasmin", "EG"},
    {"ShuffleUp", "NZ"},    {"Dewi", "ID"},
    {"Sgt Spade", "US"},    {"Camille", "FR"},
    {"Thabo", "ZA"},        {"NoBagsNate", "US"},
    {"Valentina", "CO"},    {"Mikko", "FI"},
    {"Miss Loretta", "US"}, {"Arjun", "IN"},
    {"Kartenfuchs", "DE"},  {"Linh", "VN"},
    {"OverbidOllie", "GB"}, {"Nikos", "GR"},
    {"Tia Rosa", "PR"},     {"Jasper", "BE"},
    {"Book Keeper", "US"},  {"Bia Lima", "BR"},
    {"Oksana", "UA"},       {"LateNightLee", "SG"},
    {"Giorgio", "IT"},      {"Maribel", "PH"},
    {"SevenSure", "US"},    {"Freja", "DK"},
    {"Omar", "MA"},         {"Porch Champ", "US"},
};

// The keenest rival of the lowest league wins this often in a week, and more in each league above.
constexpr int kMostWinsInLowestLeague = 12;
// The top league, number 5, thus has a limit of 12 + 5 * 6 = 42.
constexpr int kMoreWinsPerLeague = 6;

// Everyone enters with one win, and makes the others at random moments of the week. Few are keen.
int WinsBy(double shareOfWeek, int mostWins, SeededRandom& random) {
    const double keenness = random.NextDouble();
    // Squaring pulls most values down: a keenness of 0.5 with a limit of 12 gives 3 later wins,
    // not 6.
    const int laterWins = static_cast<int>(keenness * keenness * mostWins);
    int wins = 1;
    // Each draw is the moment of one win, as a share of the week. The loop draws for wins still to
    // come as well; stopping early would shift the sequence for the rivals after this one and
    // alter their names and points as time passes.
    for (int i = 0; i < laterWins; ++i)
        wins += random.NextDouble() < shareOfWeek;
    return wins;
}

} // namespace

std::vector<LeaguePlayerJSON> SimulateRivals(int count, int league, DateTime weekStart, DateTime now) {
    SeededRandom random(NameHash(std::to_string(weekStart.Ticks()) + "/" + std::to_string(league)));
    // Thursday noon gives 3.5 / 7 = 0.5. The share is not clamped: past the week's end it exceeds
    // 1 and every win counts, and before its start it is negative and leaves the entry win alone.
    const double shareOfWeek = (now - weekStart).TotalDays() / 7;
    const int mostWins = kMostWinsInLowestLeague + league * kMoreWinsPerLeague;

    std::vector<Rival> pool(std::begin(kRivals), std::end(kRivals));
    std::vector<LeaguePlayerJSON> rows;
    // A count above the size of the table gives fewer rows, not repeated names.
    while (std::ssize(rows) < count && !pool.empty()) {
        const auto rival = pool.begin() + random.Next(static_cast<int>(pool.size()));
        rows.push_back({.points = kLeaguePointsOfAWin * WinsBy(shareOfWeek, mostWins, random),
                        .user = std::string(rival->Name),
                        .country = std::string(rival->Country)});
        // Comes last because the row above still reads through this iterator, which erasing
        // invalidates.
        pool.erase(rival);
    }
    return rows;
}

bool IsRivalName(std::string_view nickname) {
    // Names are compared folded, not byte for byte, so a nickname can match without being spelt
    // identically.
    return std::ranges::any_of(kRivals, [&](const Rival& rival) { return EqualsFolded(rival.Name, nickname); });
}

} // namespace spades
