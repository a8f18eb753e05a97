#pragma once

#include <optional>
#include <string>
#include <string_view>

// The format of every save file: the payload as Base64, each byte then shifted by an amount that depends on its place.
// It keeps progress from being read or edited as plain text; it is no cipher.
namespace spades::SaveFile {

// The shift alone, and its inverse.
std::string Encode(std::string bytes);
std::string Decode(std::string bytes);

// The payload, or the empty text when the file is missing or not in this format; the latter is logged, and its bytes
// kept as by KeepDamaged. A file that is there but cannot be read throws a DataFolderError and stops the world's run.
std::string Read(const std::string& path);
// Before a damaged file is replaced: logs why, and copies its bytes to the same path with kDamagedExtension added.
void KeepDamaged(const std::string& path, std::string_view reason);
// That copy is no save file.
inline constexpr std::string_view kDamagedExtension = ".damaged";

// Replaces the file as a whole. On failure the old file stays, the reason is logged and the answer is false.
// `debugMode` also leaves the payload in the clear beside it, with ".txt" added.
bool WriteNow(const std::string& path, std::string_view payload, bool debugMode = false);
// The same, logging nothing: why it failed, or nothing.
std::optional<std::string> FailureToWrite(const std::string& path, std::string_view payload, bool debugMode = false);
// The same, but together with the frame's other saves when the world has a SaveJournal, which then sees to failures.
bool Write(const std::string& path, std::string_view payload, bool debugMode = false);
// Waits for no frame to end: true once all that was saved so far is on the disk.
bool Flush();

bool Exists(const std::string& path);
// True also when there was no file.
bool Delete(const std::string& path);
// The same, but logs a failure.
void Clear(const std::string& path);

// Of "<name>.dat" in the data folder, or in that sub-folder of it, which is created.
std::string PathOf(std::string_view name);
std::string PathOf(std::string_view folder, std::string_view name);

} // namespace spades::SaveFile

// Save files for texts that the caller has serialised. Names are relative to the data folder, with their extension.
namespace spades::DynamicPersistentDataHelper {

bool SaveFile(std::string_view valueToSave, std::string_view fileName, bool debugMode = false);
std::string ReadFile(std::string_view fileName, bool debugMode = false);
bool HasFile(std::string_view fileName);
bool Delete(std::string_view fileName);

} // namespace spades::DynamicPersistentDataHelper
