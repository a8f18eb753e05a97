/*
 * Turns a command line into Options through readers that write straight into the caller's object.
 * The settings file is read last, because --data-dir may say where it lies, and only to find its
 * errors early: the loaded values are dropped. ReadOptions wraps this for a program's entry point
 * and turns a usage error into an exit status.
 */
#include "platform/options.h"

#include "platform/settings.h"
#include "platform/system_info.h"
#include "platform/unicode.h"
#include "platform/url.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

namespace spades {

namespace {

constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;

bool ReadSize(std::string_view text, Options& options) {
    // "540x960" splits into 540 and 960. "540" has no cross and is refused.
    const std::size_t cross = text.find('x');
    return cross != std::string_view::npos &&
           ReadBoundedInteger(text.substr(0, cross), kSmallestSide, kLargestSide, options.Width) &&
           ReadBoundedInteger(text.substr(cross + 1), kSmallestSide, kLargestSide, options.Height);
}

// Accepts a folder that exists or a path where nothing is yet, and refuses an existing plain file.
// The error_code overloads report trouble by returning false instead of throwing.
bool CanBeFolder(const std::string& path) {
    std::error_code error;
    return !path.empty() && (std::filesystem::is_directory(path, error) || !std::filesystem::exists(path, error));
}

// The reader holds a reference to the value, so the options must outlive the command line. The
// text is stored even when the check refuses it; the result alone tells whether it was valid. A
// plain function pointer accepts a lambda only if it captures nothing.
CommandLine::Reader StoreIf(bool (*isValid)(const std::string&), std::string& value) {
    return [isValid, &value](const std::string& text) {
        value = text;
        return isValid(text);
    };
}

bool IsLanguageTag(const std::string& text) {
    // "de", "pt-BR" and "zh-Hant-TW" match; "english" and an empty text do not. Unlike $, \z does
    // not let a final line break through.
    return MatchesPattern(text, R"(^[A-Za-z]{2,3}([-_][A-Za-z0-9]{2,8}){0,2}\z)");
}

void AddSharedOptions(CommandLine& commandLine, Options& options) {
    commandLine.Add("--data-dir", "DIR", "where progress and settings.json live (default: " + DefaultDataFolder() + ")",
                    "a folder", StoreIf(CanBeFolder, options.DataDir));
    // The defaults in the help are whatever the options hold at this moment, so a program that
    // sets its own size beforehand sees that size here.
    commandLine.Add("--size", "WxH",
                    fmt::format("the screen's size in pixels (default: {}x{})", options.Width, options.Height),
                    fmt::format("a size such as 540x960, each side from {} to {}", kSmallestSide, kLargestSide),
                    [&options](const std::string& text) { return ReadSize(text, options); });
    commandLine.Add("--language", "CODE", "the device's language, such as de or pt-BR (default: the system's)",
                    "a language code such as de or pt-BR", StoreIf(IsLanguageTag, options.Language));
    commandLine.Add("--backend-url", "URL", "the game server (default: a built-in one; nothing leaves this machine)",
                    "an https:// address, or an http:// address on this machine",
                    StoreIf([](const std::string& text) { return IsPermittedUrl(text); }, options.BackendUrl));
    commandLine.AddText("--remote-config", "FILE", "a JSON file of remote configuration values",
                        options.RemoteConfigFile);
}

} // namespace

std::string Options::DataFolder() const {
    return DataDir.empty() ? DefaultDataFolder() : DataDir;
}

void ParseOptions(CommandLine commandLine, std::span<const std::string> arguments, Options& options) {
    AddSharedOptions(commandLine, options);
    commandLine.Parse(arguments);
    LoadSettings(options.DataFolder());
}

std::optional<int> ReadOptions(const CommandLine& commandLine, int argc, const char* const* argv, Options& options,
                               const std::function<void(const std::string& line)>& tell) {
    // Skips the program's name. With an argc of 0 the minimum is 0 too, and the range is empty
    // instead of running backwards.
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    // Looked for before any parsing, so help is printed even beside a bad option or with a broken
    // settings file.
    if (std::ranges::any_of(arguments,
                            [](const std::string& argument) { return argument == "--help" || argument == "-h"; })) {
        // The caller's command line is const and knows only the program's own options, so the
        // shared ones join a copy. ParseOptions does the same with its by-value parameter.
        CommandLine whole = commandLine;
        AddSharedOptions(whole, options);
        fmt::print("{}", whole.Help());
        return 0;
    }
    try {
        ParseOptions(commandLine, arguments, options);
        // No status means that the program should carry on.
        return std::nullopt;
    } catch (const UsageError& error) {
        const std::string line = fmt::format("{}: {}", commandLine.Program(), error.what());
        fmt::print(stderr, "{}\n", line);
        if (tell)
            tell(line);
        return UsageExitStatus;
    }
}

} // namespace spades
