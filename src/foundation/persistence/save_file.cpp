#include "foundation/persistence/save_file.h"

#include "base/encoding.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/world.h"
#include "foundation/persistence/save_journal.h"
#include "platform/files.h"
#include "platform/folder_lock.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace spades {
namespace {

// Every save file ever written depends on these.
constexpr int kShifts[] = {3, 7, 1, 12, 5, 9, 2, 14};
constexpr const char* kClearTextExtension = ".txt";

std::string Shift(std::string bytes, int direction) {
    constexpr size_t Round = std::size(kShifts);
    std::array<char, Round> steps{};
    for (size_t k = 0; k < Round; ++k)
        steps[k] = static_cast<char>(direction * kShifts[k]);
    // A round of the pattern at a time, each byte added on its own within one word: a game in play is saved after
    // every card, and its file is large. The top bits are added apart, so that no carry crosses into the next byte.
    static_assert(Round == sizeof(std::uint64_t));
    constexpr std::uint64_t Tops = 0x8080808080808080;
    std::uint64_t pattern = 0;
    std::memcpy(&pattern, steps.data(), Round);
    const size_t whole = bytes.size() - bytes.size() % Round;
    for (size_t i = 0; i < whole; i += Round) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + i, Round);
        word = ((word & ~Tops) + (pattern & ~Tops)) ^ ((word ^ pattern) & Tops);
        std::memcpy(bytes.data() + i, &word, Round);
    }
    for (size_t i = whole; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(bytes[i] + steps[i - whole]);
    return bytes;
}

// The payload's Base64 letters, shifted as Encode shifts them.
std::string EncodedLetters(std::string_view payload) {
    static const SteppedBase64 letters(std::to_array(kShifts));
    return letters(payload);
}

// Nothing, or why the action failed.
template <class Action>
std::optional<std::string> FailureOf(Action action) {
    try {
        action();
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

const std::string* HeldPayload(const std::string& path) {
    const SaveJournal* journal = SaveJournal::Existing();
    return journal ? journal->Find(path) : nullptr;
}

std::optional<std::string> FailureToDelete(const std::string& path) {
    if (SaveJournal* journal = SaveJournal::Existing())
        journal->Drop(path);
    return FailureOf([&] { Files::Delete(path); });
}

// The next save replaces a damaged file with a fresh record, so what is left of the player's progress is kept beside it
// first, where a person can find it.
void KeepBytesOfDamaged(const std::string& path, std::string_view bytes, std::string_view reason) {
    const std::string copy = path + std::string(SaveFile::kDamagedExtension);
    const bool kept = !bytes.empty() && TryOrLog([&] { Files::Replace(copy, bytes); });
    Log::Error(Format("[PersistentDataHelper] The save file {0} is damaged ({1}), so a fresh record takes its place{2}",
                      path, reason, kept ? ". Its bytes are kept in " + copy : ""));
}

// A file that is there but cannot be read would pass for a missing one, and the next save would replace the player's
// progress with a fresh record. So the run ends instead, and the file stays as it is.
[[noreturn]] void RefuseUnreadable(const std::exception& failure) {
    const DataFolderError refusal(
        Format("{0}. Spades has changed nothing: let it read the file again, or choose another "
               "data folder with --data-dir.",
               failure.what()));
    if (World::Exists())
        World::Current().Stop(std::make_exception_ptr(refusal));
    throw refusal;
}

std::optional<std::string> ReadBytes(const std::string& path) {
    try {
        return Files::Read(path);
    } catch (const std::exception& failure) {
        RefuseUnreadable(failure);
    }
}

} // namespace

std::string SaveFile::Encode(std::string bytes) {
    return Shift(std::move(bytes), +1);
}

std::string SaveFile::Decode(std::string bytes) {
    return Shift(std::move(bytes), -1);
}

std::string SaveFile::Read(const std::string& path) {
    if (const std::string* held = HeldPayload(path))
        return *held;
    const std::optional<std::string> bytes = ReadBytes(path);
    if (!bytes)
        return "";
    std::optional<std::string> payload = bytes->empty() ? std::nullopt : FromBase64(Decode(*bytes));
    if (!payload)
        KeepBytesOfDamaged(path, *bytes, bytes->empty() ? "it is empty" : "it is not in the save format");
    return payload.value_or("");
}

void SaveFile::KeepDamaged(const std::string& path, std::string_view reason) {
    if (const std::optional<std::string> bytes = ReadBytes(path))
        KeepBytesOfDamaged(path, *bytes, reason);
}

bool SaveFile::Write(const std::string& path, std::string_view payload, bool debugMode) {
    SaveJournal* journal = SaveJournal::Existing();
    if (!journal || path.empty())
        return WriteNow(path, payload, debugMode);
    journal->Hold(path, payload);
    return !debugMode || WriteNow(path, payload, debugMode);
}

bool SaveFile::Flush() {
    SaveJournal* journal = SaveJournal::Existing();
    return !journal || journal->Commit();
}

bool SaveFile::Exists(const std::string& path) {
    return HeldPayload(path) || Files::Exists(path);
}

bool SaveFile::WriteNow(const std::string& path, std::string_view payload, bool debugMode) {
    const auto failure = FailureToWrite(path, payload, debugMode);
    if (failure)
        Log::Error("[PersistentDataHelper] " + *failure);
    return !failure;
}

std::optional<std::string> SaveFile::FailureToWrite(const std::string& path, std::string_view payload, bool debugMode) {
    return FailureOf([&] {
        if (path.empty())
            throw std::logic_error("A record that was not loaded has no file");
        Files::CreateFolderOf(path);
        if (debugMode)
            Files::Replace(path + kClearTextExtension, payload);
        Files::Replace(path, EncodedLetters(payload));
    });
}

bool SaveFile::Delete(const std::string& path) {
    return !FailureToDelete(path);
}

void SaveFile::Clear(const std::string& path) {
    if (const auto failure = FailureToDelete(path))
        Log::Error(Format("Unable to delete persistent data file with path: {0}\r\nReason: {1}", path, *failure));
}

std::string SaveFile::PathOf(std::string_view name) {
    return Files::InDataFolder(std::string(name) + ".dat");
}

std::string SaveFile::PathOf(std::string_view folder, std::string_view name) {
    std::string path = folder.empty() ? PathOf(name) : PathOf(Format("{0}/{1}", folder, name));
    Files::CreateFolderOf(path);
    return path;
}

bool DynamicPersistentDataHelper::SaveFile(std::string_view valueToSave, std::string_view fileName, bool debugMode) {
    return SaveFile::Write(Files::InDataFolder(fileName), valueToSave, debugMode);
}

std::string DynamicPersistentDataHelper::ReadFile(std::string_view fileName, bool debugMode) {
    std::string path = Files::InDataFolder(fileName);
    const auto clearText = debugMode ? Files::Read(path + kClearTextExtension) : std::nullopt;
    return clearText ? *clearText : SaveFile::Read(path);
}

bool DynamicPersistentDataHelper::HasFile(std::string_view fileName) {
    return SaveFile::Exists(Files::InDataFolder(fileName));
}

bool DynamicPersistentDataHelper::Delete(std::string_view fileName) {
    return SaveFile::Delete(Files::InDataFolder(fileName));
}

} // namespace spades
