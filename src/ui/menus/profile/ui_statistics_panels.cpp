/*
 * Lists the player's statistics in fold-out panels, one for each game mode and one for levels. The
 * constructor makes each panel foldable. Show then walks the tables of panels and lines, reads
 * each number from the app store's statistics or the level manager, and passes it to ShowLine.
 * Lines stay in their panel once made, so a later Show only rewrites their values.
 */
#include "ui/menus/profile/ui_statistics_panels.h"

#include "app/store/spades_store.h"
#include "foundation/localization/localization.h"
#include "progression/levels/level_manager.h"
#include "ui/widgets/ui_fold_out.h"

namespace spades {
namespace {

constexpr const char* kLevelPanel = "LevelPanel";
// The names have to match the parts of the layout, since Show looks each panel up by its name.
constexpr std::pair<const char*, EGameMode> kModePanels[] = {{"RelaxedPanel", EGameMode::Relaxed},
                                                             {"CompetitivePanel", EGameMode::Competitive},
                                                             {"OnlinePanel", EGameMode::Multiplayer}};

// Each line pairs a caption with the member that holds its number, so a new int statistic needs
// only an entry here. Lines are made in this order the first time a panel is filled.
constexpr std::pair<Text, int GameModeStats::*> kModeLines[] = {
    {Text::GAMES_WON, &GameModeStats::GamesWon},
    {Text::GAMES_LOST, &GameModeStats::GamesLost},
    {Text::ROUNDS_COMPLETED, &GameModeStats::RoundsCompleted},
    {Text::HIGH_SCORE_GAME, &GameModeStats::HighestScore},
    {Text::AVG_SCORE_GAME, &GameModeStats::AvgScore},
    {Text::CUR_WIN_STREAK, &GameModeStats::CurWinStreak},
    {Text::LONG_WIN_STREAK, &GameModeStats::LongestWinStreak},
    {Text::TEAM_BIDS_MET, &GameModeStats::TeamsBidsMet},
    {Text::OPO_BIDS_MET, &GameModeStats::OpponentBidsMet},
    {Text::NIL_SUCCESSES, &GameModeStats::NilsSuccesses},
    {Text::PARTNER_NIL_SUCCESSES, &GameModeStats::PartnerNilSuccesses},
    {Text::OPO_NIL_SUCCESSES, &GameModeStats::OpponentNilSuccesses},
    {Text::SHUTOUTS, &GameModeStats::Shutouts},
    {Text::MOST_ROUNDS_GAME, &GameModeStats::MostRoundsPerGame},
    {Text::AVG_ROUNDS_GAME, &GameModeStats::AvgRoundsPerGame}};

// The line is made when it is first shown.
void ShowLine(const Node& panel, Text key, int value) {
    const std::string name = TextOf(key);
    Node line = panel.Find(name);
    if (!line) {
        // The new line takes the name that Find looks for, so the next call meets it again instead
        // of adding a second one. The component is added once, here, and fetched below on each
        // call.
        line = panel.Spawn("line", panel.Part("Rows"));
        line.SetName(name);
        line.Add<UIStatisticElement>();
    }
    line.GetComponent<UIStatisticElement>()->SetStat(key, FontKeyEnum::BOLD, value);
}

} // namespace

void UIStatisticElement::SetStat(Text key, FontKeyEnum font, int value) const {
    SetLocalizedText(_Name, key, font, false);
    _Value.SetText(value);
}

UIStatisticsPanels::UIStatisticsPanels(const Node& scrollView) {
    // Panels are recognised by having a "line" property, the same template that ShowLine spawns
    // from, so a panel without it would not fold.
    for (const Node& panel : Self().PartsWithProperty("line"))
        _Panels.push_back(&panel.Add<UIFoldOut>(scrollView));
}

void UIStatisticsPanels::Show() const {
    for (const auto& [name, mode] : kModePanels) {
        const Node panel = Part(name);
        // A mode without statistics adds or changes no lines, and the loop goes on to the next.
        if (const GameModeStats* stats = SpadesStore::Instance()->StatsData().GetStats(mode))
            for (const auto& [key, count] : kModeLines)
                ShowLine(panel, key, stats->*count);
    }

    const LevelManager& levels = LevelManager::Instance();
    // The level panel is filled outside the loop because its numbers come from the level manager
    // and belong to no mode.
    const Node panel = Part(kLevelPanel);
    ShowLine(panel, Text::LEVEL, levels.CurrentLvl());
    ShowLine(panel, Text::TO_NEXT_LVL, levels.XpToNextLvl());
    ShowLine(panel, Text::TOTAL, levels.GetTotalEarnedXP());
}

void UIStatisticsPanels::FoldAll() const {
    for (const UIFoldOut* panel : _Panels)
        panel->Fold();
}

} // namespace spades
