#pragma once

#include "engine/behaviour/behaviour_graph.h"
#include "game/rules/round.h"
#include "game/rules/seats.h"
#include "game/seeds/seed_tables.h"

namespace spades {

// Every seed, played as a game's first round by bots in all four seats, from each of the human's four places. Card
// sorting and the sandbag penalty both change how bots play, so a seed is listed only for what holds however those
// two are set.
class SeedSurvey {
public:
    explicit SeedSurvey(const BehaviourGraph& botTree);

    MetricsDB MakeMetrics() const;
    CampaignDB MakeCampaign() const;

private:
    using Property = std::function<bool(const Round&)>;
    using Outcomes = std::vector<Round>;

    std::vector<int> SeedsWith(int playOrder, const Property& property) const;
    SeedsByOrder ListsWith(const Property& property) const;

    // By play order, then by seed, each less one.
    std::array<std::vector<Outcomes>, SeatCount> _Outcomes;
};

} // namespace spades
