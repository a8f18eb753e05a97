/*
 * Gives a record its file name and tells whether its text has changed since it was last marked as
 * stored.
 */
#include "app/records/base_record.h"

#include "base/encoding.h"
#include "base/text.h"

namespace spades {
namespace {

// Existing files are named by this hash. Record names are ASCII.
std::uint32_t FileNameHash(std::string_view name) {
    // Even and odd characters feed separate lanes, and unsigned overflow wraps by design. Changing
    // any constant would orphan existing files.
    std::uint32_t lanes[] = {5381, 5381};
    for (size_t i = 0; i < name.size(); ++i)
        lanes[i % 2] = (lanes[i % 2] * 33) ^ static_cast<unsigned char>(name[i]);
    return lanes[0] + lanes[1] * 1566083941u;
}

size_t ChangeHash(std::string_view saveData) {
    return std::hash<std::string_view>()(saveData);
}

} // namespace

std::string BaseRecord::FileName() const {
    const std::uint32_t hash = FileNameHash(RecordName());
    std::string bytes;
    // Lowest byte first, whatever the machine's byte order.
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>(hash >> shift);
    const std::string letters = ReplaceAll(ToBase64(bytes), "=", "");
    // A slash would split the path.
    return (IsRemote() ? "RV_" : "LV_") + ReplaceAll(ReplaceAll(letters, "/", "3"), "+", "7");
}

bool BaseRecord::DiffersFromFile(std::string_view saveData) const {
    // An empty _LastHash is unequal to any hash.
    return _LastHash != ChangeHash(saveData);
}

void BaseRecord::MarkStored(std::string_view saveData) {
    _LastHash = ChangeHash(saveData);
}

} // namespace spades
