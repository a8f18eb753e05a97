#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

// For this folder's source files only: public headers never include it.
namespace spades {

inline QByteArray ToQBytes(std::string_view bytes) {
    return {bytes.data(), static_cast<qsizetype>(bytes.size())};
}

inline QString ToQText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace spades
