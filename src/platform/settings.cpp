/*
 * Reads the settings file into a Settings object and reports whatever is wrong as a UsageError.
 * Loading hands the text to parsing, which walks the JSON and the record together and then checks
 * the values as a whole. Keys that are left out keep their defaults, and a missing file gives the
 * defaults alone.
 */
#include "platform/settings.h"

#include "platform/command_line.h"
#include "platform/files.h"
#include "platform/unicode.h"
#include "platform/url.h"

#include <fmt/format.h>

namespace spades {

namespace {

constexpr int kHighestPort = 65535;

void Require(bool holds, std::string_view setting, std::string_view expected) {
    if (!holds)
        throw UsageError(fmt::format("setting {}: expected {}", setting, expected));
}

// Stricter than reading a save file: a person typed this one, and a misspelt name must not pass in silence.
template <class T>
void ReadSetting(const Json& in, const std::string& path, T& value) {
    // A record calls this function again for each member given, and any other type is read as a
    // single value.
    if constexpr (Record<T>) {
        Require(json::IsObject(in), path, "an object");
        json::ForEachMember(in, [&](const std::string& key, const Json& given) {
            // The root's path is empty, so its members are called "Backend" and theirs
            // "Backend.Url" in messages.
            const std::string memberPath = path.empty() ? key : path + "." + key;
            // Starts again at the first name for each key and moves on with each member tried.
            // This relies on KeysOfRecord and VisitMembers keeping the same order; otherwise a
            // value would land in the wrong member.
            const std::string* name = T::KeysOfRecord().Names.data();
            const auto readIfNamed = [&](auto& member) {
                // ReadSetting gives no value, so the comma supplies the true that marks the key as
                // found.
                return *name++ == key && (ReadSetting(given, memberPath, member), true);
            };
            value.VisitMembers([&](auto&... member) {
                // The fold stops at the first member whose name matches. If it runs through them
                // all, the key belongs to none and is refused.
                if (!(readIfNamed(member) || ...))
                    throw UsageError(fmt::format("unknown setting {:?}", memberPath));
            });
        });
    } else {
        // Null is let through only for an optional member.
        Require(!json::IsNull(in) || detail::IsOptional<T>, path, "a value, not null");
        try {
            Read(in, value);
        } catch (const JsonError& error) {
            throw UsageError(fmt::format("setting {}: {}", path, error.what()));
        }
        // Covers plain numbers wherever they stand. An optional number is another type and is not
        // tested here, so CheckValues tests the battery from 0 upwards.
        if constexpr (std::is_same_v<T, int> || std::is_same_v<T, double>)
            Require(value >= 0, path, "a number that is not negative");
    }
}

void CheckValues(const Settings& settings) {
    constexpr std::string_view kWebAddress = "an https:// address, or an http:// address on this machine";
    const std::string& url = settings.Backend.Url;
    const int status = settings.Backend.FailWithStatus;
    // A battery level that was not given counts as 0, which passes the range check.
    const int battery = settings.Device.BatteryPercent.value_or(0);
    const SyncServerSettings& sync = settings.SyncServer;

    Require(MatchesPattern(settings.App.Id, R"(^[A-Za-z0-9._-]+\z)"), "App.Id", "letters, digits, dots and dashes");
    Require(IsPermittedUrl(settings.App.WebHost), "App.WebHost", kWebAddress);
    Require(IsPermittedUrl(settings.App.StorePage), "App.StorePage", kWebAddress);
    Require(MatchesPattern(settings.App.ContactAddress, R"(^[\w.+-]+@[\w.-]+\z)"), "App.ContactAddress",
            "an e-mail address");
    Require(MatchesPattern(settings.App.DeveloperAccessCode, R"(^\*[0-9]{5}#\z)"), "App.DeveloperAccessCode",
            "a star, five digits and a hash");
    // The group is optional, so an empty country passes, as does "de"; "deu" does not.
    Require(MatchesPattern(settings.Device.Country, R"(^([A-Za-z]{2})?\z)"), "Device.Country",
            "a two-letter country code");
    Require(battery >= 0 && battery <= 100, "Device.BatteryPercent", "a number from 0 to 100");
    Require(url.empty() || IsPermittedUrl(url), "Backend.Url", kWebAddress);
    // 0, 404 and 599 pass; 200 and 600 are refused.
    Require(status == 0 || (status >= 400 && status <= 599), "Backend.FailWithStatus",
            "0, or a status from 400 to 599");
    Require(IsIPv4Address(sync.BindAddress), "SyncServer.BindAddress", "an IPv4 address");
    Require(IsIPv4Address(sync.AnnounceAddress), "SyncServer.AnnounceAddress", "an IPv4 address");
    // A banner changed more often would be changed in every frame.
    Require(settings.Ads.BannerRefreshSeconds >= 1, "Ads.BannerRefreshSeconds", "at least one second");
    // 65535 passes and 65536 is refused.
    Require(sync.Port <= kHighestPort, "SyncServer.Port", "a port number");
    Require(sync.AnnouncePort <= kHighestPort, "SyncServer.AnnouncePort", "a port number");
}

} // namespace

Settings ParseSettings(std::string_view text) {
    Settings settings;
    try {
        WithParsedJson(text, [&](const Json& in) {
            if (!json::IsObject(in))
                throw JsonError("expected an object");
            ReadSetting(in, "", settings);
        });
    } catch (const JsonError& error) {
        // Malformed JSON becomes the same kind of error as a bad setting, so callers need to catch
        // only one. A UsageError from ReadSetting passes this handler untouched.
        throw UsageError(error.what());
    }
    // Runs after the reading, so defaults that the text did not replace are checked too.
    CheckValues(settings);
    return settings;
}

Settings LoadSettings(const std::string& dataFolder) {
    const std::string path = fmt::format("{}/{}", dataFolder, SettingsFileName);
    std::optional<std::string> text;
    try {
        text = Files::Read(path);
    } catch (const Error& error) {
        throw UsageError(error.what());
    }
    // No file is no error. The defaults are returned as they are, without CheckValues.
    if (!text)
        return {};
    try {
        return ParseSettings(*text);
    } catch (const UsageError& error) {
        // Puts the file's path in front, since ParseSettings knows only the text.
        throw UsageError(fmt::format("{}: {}", path, error.what()));
    }
}

} // namespace spades
