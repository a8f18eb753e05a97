#pragma once

#include "platform/command_line.h"

#include <functional>
#include <optional>
#include <string>

namespace spades {

// The exit status after a bad option or setting.
inline constexpr int UsageExitStatus = 2;

// The options that every program of the project takes.
struct Options {
    // Empty means the user's data folder.
    std::string DataDir;
    int Width = 540;
    int Height = 960;
    // The device's language, as in "de" or "pt-BR". Empty means the machine's own.
    std::string Language;
    // Empty means the setting Backend.Url, and the embedded back-end when that is empty too.
    std::string BackendUrl;
    std::string RemoteConfigFile;
    // A person sits in front of this run. No option sets it: the game's own `main` does. See Device.
    bool Interactive = false;

    std::string DataFolder() const;
};

// Adds the shared options to the program's own, reads the arguments and checks the settings file, without touching
// the disk otherwise. Throws UsageError.
void ParseOptions(CommandLine commandLine, std::span<const std::string> arguments, Options& options);

// The same for `main`. When the program should end instead, this prints the help text or the one-line error and
// returns the exit status. `tell` hears that line too:
//
//     CommandLine commandLine("spades-sim", "Plays games without a window.");
//     commandLine.AddInteger("--games", "N", "how many games to play", games, 0, 100'000);
//     if (const auto status = ReadOptions(commandLine, argc, argv, options))
//         return *status;
std::optional<int> ReadOptions(const CommandLine& commandLine, int argc, const char* const* argv, Options& options,
                               const std::function<void(const std::string& line)>& tell = {});

} // namespace spades
