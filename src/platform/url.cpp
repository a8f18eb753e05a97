/*
 * Judges web and IPv4 addresses with Qt's parsers: plain http passes only for this machine, and
 * origins compare by scheme, host and port.
 */
#include "platform/url.h"

#include "platform/qt_text.h"

#include <QHostAddress>
#include <QUrl>

#include <tuple>

namespace spades {

namespace {

constexpr int kHttpPort = 80;
constexpr int kHttpsPort = 443;

std::tuple<QString, QString, int> OriginOf(std::string_view text) {
    const QUrl url(ToQText(text));
    return {url.scheme(), url.host(), url.port(url.scheme() == "https" ? kHttpsPort : kHttpPort)};
}

} // namespace

bool IsPermittedUrl(std::string_view url) {
    const QUrl parsed(ToQText(url));
    const QString host = parsed.host();
    if (!parsed.isValid() || host.isEmpty())
        return false;
    const bool loopback = host == "localhost" || QHostAddress(host).isLoopback();
    return parsed.scheme() == "https" || (parsed.scheme() == "http" && loopback);
}

bool IsSameOrigin(std::string_view first, std::string_view second) {
    return OriginOf(first) == OriginOf(second);
}

bool IsIPv4Address(std::string_view text) {
    const QHostAddress address(ToQText(text));
    // Must print back exactly as given, which turns away shorthand such as "127.1".
    return address.protocol() == QAbstractSocket::IPv4Protocol && address.toString() == ToQText(text);
}

} // namespace spades
