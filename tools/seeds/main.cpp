// spades-seeds: prepares the seeds that rounds are dealt from.

#include "game/bots/bot_tree.h"
#include "game/seeds/seed_tools.h"
#include "platform/files.h"
#include "seed_survey.h"

#include <iostream>

namespace spades {
namespace {

constexpr int kUsageExitStatus = 2;
constexpr std::string_view kUsage = R"(usage: spades-seeds COMMAND
  analyze                    list the seeds whose first hand holds the four top spades, with sound bids
  import JSON_FILE OUT_DIR   sort a list of analysed seeds by difficulty and play order into OUT_DIR/results.txt
  tables BUNDLE_DIR          play every seed with the bots of BUNDLE_DIR/BotTree.json, and write MetricsDB.json and
                             CampaignDB.json beside it; run it on assets/game whenever the bots change
)";

std::string ReadText(const std::string& path) {
    const std::optional<std::string> text = Files::Read(path);
    if (!text)
        throw Error("cannot read " + path);
    return *text;
}

std::string AssetPath(const std::string& folder, std::string_view name) {
    return Format("{0}/{1}.json", folder, name);
}

// One list or round to a line, so that a change reads well in a diff.
template <class Table>
void WriteTable(const std::string& folder, const Table& table) {
    // The pattern has no closing quote, so it matches an object whose first key merely begins with
    // Seed, such as Seed or Seeds.
    Files::Replace(AssetPath(folder, Table::kAssetName), ReplaceAll(ToJson(table), "{\"Seed", "\n{\"Seed") + '\n');
}

int Run(const std::vector<std::string>& arguments) {
    // The parameter count leaves out the command itself: import with its two paths arrives as
    // three arguments, and 2 + 1 is 3. A wrong count matches no branch and ends in the usage text.
    // The size is tested first, so arguments[0] is not read from an empty list.
    const auto is = [&](std::string_view command, size_t parameters) {
        return arguments.size() == parameters + 1 && arguments[0] == command;
    };
    if (is("analyze", 0)) {
        for (int seed : DeckAnalyzer::Analyze())
            std::cout << "Seed: " << seed << '\n';
    } else if (is("import", 2)) {
        Files::Replace(arguments[2] + "/results.txt", DifficultyImporter::LoadData(ReadText(arguments[1])));
    } else if (is("tables", 1)) {
        // The survey plays its rounds in the constructor, so both tables below come from one set
        // of results, and a bot tree that cannot be read throws before either table is written.
        const SeedSurvey survey(FromJson<BehaviourGraph>(ReadText(AssetPath(arguments[1], BotTree::AssetName))));
        WriteTable(arguments[1], survey.MakeMetrics());
        WriteTable(arguments[1], survey.MakeCampaign());
    } else if (is("--help", 0)) {
        std::cout << kUsage;
    } else {
        // Help that was asked for goes to standard output with status 0; here the same text is an
        // error message.
        std::cerr << kUsage;
        return kUsageExitStatus;
    }
    return 0;
}

} // namespace
} // namespace spades

int main(int argc, char** argv) {
    // Failures in Run arrive as exceptions and give status 1, which sets them apart from a
    // mistyped command with its 2.
    try {
        return spades::Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << "spades-seeds: " << error.what() << '\n';
        return 1;
    }
}
