/*
 * Makes a uniquely named directory under the system's temporary one and removes the whole tree
 * when the object dies.
 */
#include "driver/temp_folder.h"

#include "base/error.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace spades {

TempFolder::TempFolder() : _Path(std::filesystem::temp_directory_path() / "spades-test-XXXXXX") {
    // mkdtemp overwrites the six X's in place, so _Path holds the real name from here on.
    if (!mkdtemp(_Path.data()))
        throw Error("Cannot create " + _Path);
}

TempFolder::~TempFolder() {
    // A destructor must not throw, so a failed removal ends up in this code and is dropped.
    std::error_code ignored;
    std::filesystem::remove_all(_Path, ignored);
}

std::string TempFolder::Write(const std::string& name, const std::string& content) const {
    const std::filesystem::path path = std::filesystem::path(_Path) / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

} // namespace spades
