#pragma once

#include <string>

namespace spades {

// A new, empty folder that is deleted with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return _Path; }
    // Creates the sub-folders that the name needs, and returns the file's path.
    std::string Write(const std::string& name, const std::string& content) const;

private:
    std::string _Path;
};

} // namespace spades
