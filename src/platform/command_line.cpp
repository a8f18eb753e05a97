/*
 * Parses program arguments straight into variables that the caller registers beforehand. Each Add
 * method stores an Entry whose reader checks one text and writes it through a reference, so those
 * variables must outlive the parsing. Parse matches options by name and other arguments by their
 * order of registration, and reports trouble by throwing UsageError. Help builds its text from the
 * same entries.
 */
#include "platform/command_line.h"

#include "base/text.h"

#include <fmt/format.h>

#include <algorithm>

namespace spades {

// On failure the value keeps what it held, so a default set by the caller survives. Both bounds
// are allowed.
bool ReadBoundedInteger(std::string_view text, int least, int most, int& value) {
    const std::optional<int> number = ParseInt(text);
    if (!number || *number < least || *number > most)
        return false;
    value = *number;
    return true;
}

CommandLine::CommandLine(std::string program, std::string summary)
    : _Program(std::move(program)), _Summary(std::move(summary)) {}

void CommandLine::Add(std::string name, std::string valueName, std::string help, std::string expected, Reader reader) {
    _Entries.push_back(
        {std::move(name), std::move(valueName), std::move(help), std::move(expected), std::move(reader)});
}

// Parse hands a bare flag an empty text, which sets it. A text after an equals sign, as in
// "--flag=yes", clears the variable and is refused.
void CommandLine::AddFlag(std::string name, std::string help, bool& given) {
    Add(std::move(name), "", std::move(help), "no value", [&given](const std::string& text) {
        given = text.empty();
        return given;
    });
}

// The valueName of an option must not be empty, because Parse takes an entry without one for a
// flag and does not read the next argument as its value.
void CommandLine::AddText(std::string name, std::string valueName, std::string help, std::string& value) {
    Add(std::move(name), std::move(valueName), std::move(help), "a text that is not empty",
        [&value](const std::string& text) {
            // The text is stored before it is judged, so a refused one still replaces the caller's
            // default.
            value = text;
            return !text.empty();
        });
}

void CommandLine::AddInteger(std::string name, std::string valueName, std::string help, int& value, int least,
                             int most) {
    Add(std::move(name), std::move(valueName), std::move(help),
        fmt::format("a whole number from {} to {}", least, most),
        [&value, least, most](const std::string& text) { return ReadBoundedInteger(text, least, most, value); });
}

void CommandLine::AddChoice(std::string name, std::vector<std::string> choices, std::string help, std::string& value) {
    // Has to be joined before the lambda below takes the choices over by move.
    const std::string listed = Join(choices, "|");
    Add(std::move(name), listed, std::move(help), "one of " + listed,
        [&value, choices = std::move(choices)](const std::string& text) {
            value = text;
            return std::ranges::find(choices, text) != choices.end();
        });
}

void CommandLine::AddArgument(std::string name, std::string help, std::string& value) {
    AddText(std::move(name), "", std::move(help), value);
}

// Arguments are taken from left to right, so a repeated option ends with its last value, and an
// error leaves the values before it already stored.
void CommandLine::Parse(std::span<const std::string> arguments) const {
    // Points at the next positional entry to be filled, or at the end when none is left. Every
    // positional entry is required: one still awaited after the loop is an error.
    auto awaited = std::ranges::find_if_not(_Entries, &Entry::IsOption);
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (!argument->starts_with('-')) {
            if (awaited == _Entries.end())
                throw UsageError(fmt::format("unexpected argument {:?}", *argument));
            awaited->Take(*argument);
            awaited = std::ranges::find_if_not(awaited + 1, _Entries.end(), &Entry::IsOption);
            continue;
        }

        const std::size_t equals = argument->find('=');
        // The split is at the first equals sign, so "--name=a=b" gives the value "a=b". Without
        // one, the length is npos and the whole argument is the name.
        const Entry& option = FindOption(argument->substr(0, equals));
        // A value may follow an equals sign or be the next argument. The next argument is refused
        // only if it starts with two dashes, so "--level -5" reads -5 as the value. When the
        // arguments run out, the throw also keeps the loop from advancing past the end.
        if (equals != std::string::npos)
            option.Take(argument->substr(equals + 1));
        else if (option.ValueName.empty())
            option.Take("");
        else if (++argument != arguments.end() && !argument->starts_with("--"))
            option.Take(*argument);
        else
            throw UsageError(fmt::format("{} needs a value: {}", option.Name, option.ValueName));
    }
    if (awaited != _Entries.end())
        throw UsageError(fmt::format("{} is missing", awaited->Name));
}

std::string CommandLine::Help() const {
    std::string usage = fmt::format("Usage: {} [options]", _Program);
    std::string lines;
    const auto addLine = [&lines](const std::string& name, const std::string& help) {
        // Pads names to 22 columns; a longer one is not cut but pushes its help text to the right.
        lines += fmt::format("  {:<22} {}\n", name, help);
    };
    for (const Entry& entry : _Entries) {
        if (!entry.IsOption())
            usage += " " + entry.Name;
        addLine(entry.Name + " " + entry.ValueName, entry.Help);
    }
    addLine("--help", "show this text");
    return fmt::format("{}\n{}\n\n{}", usage, _Summary, lines);
}

const CommandLine::Entry& CommandLine::FindOption(const std::string& name) const {
    const auto option = std::ranges::find(_Entries, name, &Entry::Name);
    if (option == _Entries.end())
        throw UsageError(fmt::format("unknown option {:?} (see --help)", name));
    return *option;
}

// Can be const, as Parse is, because the result goes to the caller's variable and not into the
// entry.
void CommandLine::Entry::Take(const std::string& value) const {
    if (!Read(value))
        throw UsageError(fmt::format("{}: expected {}, not {:?}", Name, Expected, value));
}

} // namespace spades
