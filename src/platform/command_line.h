#pragma once

#include "base/error.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace spades {

// A bad option or setting. The message is one line that names it.
class UsageError : public Error {
public:
    using Error::Error;
};

// The options and arguments of one program, from which come both the parser and the help text. A value follows its
// option as the next argument or after "=". The variables handed over must outlive the parsing.
class CommandLine {
public:
    // Takes the value, or returns false to refuse it.
    using Reader = std::function<bool(const std::string& value)>;

    CommandLine(std::string program, std::string summary);

    // A name that starts with "--" is an option. Any other, such as "OUT_DIR", is an argument that must be given, and
    // has no `valueName`. `expected` ends the sentence "expected ..." of a refusal.
    void Add(std::string name, std::string valueName, std::string help, std::string expected, Reader reader);
    void AddFlag(std::string name, std::string help, bool& given);
    void AddText(std::string name, std::string valueName, std::string help, std::string& value);
    void AddInteger(std::string name, std::string valueName, std::string help, int& value, int least, int most);
    void AddChoice(std::string name, std::vector<std::string> choices, std::string help, std::string& value);
    void AddArgument(std::string name, std::string help, std::string& value);

    // Reads the arguments that follow the program's name. Throws UsageError.
    void Parse(std::span<const std::string> arguments) const;

    const std::string& Program() const { return _Program; }
    std::string Help() const;

private:
    struct Entry {
        std::string Name;
        std::string ValueName;
        std::string Help;
        std::string Expected;
        Reader Read;

        bool IsOption() const { return Name.starts_with("--"); }
        void Take(const std::string& value) const;
    };

    const Entry& FindOption(const std::string& name) const;

    std::string _Program;
    std::string _Summary;
    std::vector<Entry> _Entries;
};

// Reads a whole text as a decimal number within the bounds; leaves `value` alone when it is not one.
bool ReadBoundedInteger(std::string_view text, int least, int most, int& value);

} // namespace spades
