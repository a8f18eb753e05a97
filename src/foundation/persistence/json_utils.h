#pragma once

#include "base/log.h"
#include "base/record.h"
#include "platform/files.h"

// Plain, indented JSON files for people to read. Save files do not come this way.
namespace spades::JSONUtils {

// Spreads compact JSON over lines, with one tab for each level.
std::string FormatJson(std::string_view json);

// A file that is missing or cannot be read is logged, and gives the default value.
template <class T>
T LoadInfo(const std::string& path) {
    T info{};
    if (Files::Exists(path))
        TryOrLog([&] { info = FromJson<T>(Files::Read(path).value_or("")); });
    else
        Log::Error("File does not exist: " + path);
    return info;
}

template <class T>
void SaveInfo(const T& data, const std::string& path) {
    Files::Replace(path, FormatJson(ToJson(data)));
}

} // namespace spades::JSONUtils
