/*
 * Runs each wanted shot in a Driver of its own, saves a picture of where it ends, and gathers
 * layout faults and complaints into one list. main chooses the shots by name; Take does the
 * staging, the check, the picture and the shutdown, in that order. The exit status is nonzero if a
 * picture had faults or if none was taken.
 */
#include "base/text.h"
#include "shots/shot.h"

#include <filesystem>
#include <iostream>

namespace spades {
namespace {

// What is wrong with the picture.
std::vector<std::string> Take(const Options& options, Shot::Staging stage, const std::string& path) {
    Driver app(options);
    std::vector<std::string> faults;
    // A failure in the staging is logged and goes no further, so the picture still shows how far
    // it got, and the other shots still run.
    TryOrLog([&] {
        stage(app);
        faults = Probe::LayoutFaults();
    });
    // The staging may have failed before there was a world to picture.
    if (World::Exists())
        TryOrLog([&] { Probe::SavePicture(path); });
    // Quits before the complaints are collected, so that those made while shutting down count too.
    app.Quit();
    std::ranges::move(app.TakeComplaints(), std::back_inserter(faults));
    return faults;
}

} // namespace
} // namespace spades

int main(int argc, char** argv) {
    using namespace spades;

    std::string folder;
    std::string only;
    Options options;
    CommandLine commandLine("spades-shots", "Takes a picture of every screen, and checks that its texts fit.");
    commandLine.AddArgument("OUT_DIR", "the folder for the pictures", folder);
    commandLine.AddText("--only", "TEXTS", "only pictures whose name contains one of these, as in Bid,Store", only);
    if (const auto status = ReadOptions(commandLine, argc, argv, options))
        return *status;

    Log::SetQuiet(true);
    std::error_code reportedWhenWriting;
    std::filesystem::create_directories(folder, reportedWhenWriting);
    // Each picture starts from nothing, and nobody's saved game is played on.
    options.DataDir.clear();

    int taken = 0;
    int faulty = 0;
    for (const auto& [name, stage] : Shot::All()) {
        const auto isWanted = [&name = name](const std::string& piece) {
            return name.find(piece) != std::string::npos;
        };
        // With Bid,Store a name needs to contain just one of the two.
        if (!only.empty() && std::ranges::none_of(Split(only, ','), isWanted))
            continue;
        const std::vector<std::string> faults = Take(options, stage, Format("{0}/{1}.png", folder, name));
        for (const std::string& fault : faults)
            std::cerr << name << ": " << fault << '\n';
        ++taken;
        // The comparison adds 0 or 1, so a picture with several faults still counts once.
        faulty += !faults.empty();
    }
    std::cout << taken << " pictures, " << faulty << " with faults\n";
    return taken == 0 || faulty > 0;
}
