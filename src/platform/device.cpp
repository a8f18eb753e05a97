/*
 * Settles at construction how this run behaves, by combining the options, the settings file and
 * the system's own report, and answers from that afterwards. Options override settings, and a run
 * that is not interactive gets fixed values in place of what the machine would say. The device id
 * is the one part made later: it stays empty until first asked for, and the methods that restore
 * its file do nothing about an id that is still empty.
 */
#include "platform/device.h"

#include "base/log.h"
#include "base/text.h"
#include "platform/digests.h"
#include "platform/files.h"
#include "platform/qt_text.h"
#include "platform/unicode.h"
#include "platform/url.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>

namespace spades {

namespace {

constexpr const char* kEmbeddedBackendUrl = "https://api.spades.example";
constexpr const char* kDeviceIdFileName = "device_id";
constexpr const char* kLoopback = "127.0.0.1";

std::string CultureNameFor(const Options& options) {
    // A language named in the options wins in both kinds of run.
    if (!options.Language.empty())
        return options.Language;
    return options.Interactive ? ReadSystemCultureName() : "en-US";
}

} // namespace

// Members are initialized in the order of their declaration, which this list relies on: the folder
// comes before the settings and the lock, and the language tag before the culture made from it.
Device::Device(spades::Options options)
    : _Options(std::move(options)),
      _DataFolder(_Options.DataFolder()),
      _Settings(LoadSettings(_DataFolder)),
      _Lock(_DataFolder),
      _LanguageTag(CultureNameFor(_Options)),
      _Culture(_LanguageTag.WithLikelyCountry()),
      _System(ReadSystemInfo()) {
    if (!_Options.BackendUrl.empty())
        _Settings.Backend.Url = _Options.BackendUrl;
    if (!_Options.Interactive) {
        _Settings.SyncServer.BindAddress = kLoopback;
        _Settings.SyncServer.AnnounceAddress = kLoopback;
        _Settings.SyncServer.Port = 0;
    }
}

std::string Device::BackendUrl() const {
    const std::string& url = _Settings.Backend.Url;
    // Cuts every trailing slash: in "a/b//" the last other character is at index 2, so 3
    // characters stay.
    return url.empty() ? kEmbeddedBackendUrl : url.substr(0, url.find_last_not_of('/') + 1);
}

std::string Device::CountryCode() const {
    return _Settings.Device.Country.empty() ? _Culture.CountryCode() : ToUpperAscii(_Settings.Device.Country);
}

// A missing file reads as an empty id, which fails the pattern just as a damaged one does; both
// are replaced by a new id on disk.
const std::string& Device::DeviceId() {
    if (!_DeviceId.empty())
        return _DeviceId;

    const std::string path = _DataFolder + "/" + kDeviceIdFileName;
    bool readable = true;
    try {
        _DeviceId = Files::Read(path).value_or("");
    } catch (const std::exception& error) {
        // This run goes by a new id, and leaves the file as it is.
        Log::Warning(Format("[Device] The device id is not used: {0}", error.what()));
        readable = false;
    }
    // The `\z` accepts nothing after the 36 characters, whereas `$` would let a final line break
    // through.
    if (!MatchesPattern(_DeviceId, R"(^[0-9a-f-]{36}\z)")) {
        _DeviceId = NewGuid();
        if (readable)
            StoreDeviceId();
    }
    return _DeviceId;
}

void Device::StoreDeviceId() const {
    // QSaveFile puts the new file in place only at commit, so a failed write leaves an earlier id
    // intact.
    QSaveFile file(ToQText(_DataFolder + "/" + kDeviceIdFileName));
    if (!file.open(QFile::WriteOnly) || file.write(ToQBytes(_DeviceId)) < 0 || !file.commit())
        Log::Warning("[Device] The device id could not be stored");
}

void Device::KeepDeviceId() const {
    if (!_DeviceId.empty() && !QFile::exists(ToQText(_DataFolder + "/" + kDeviceIdFileName)))
        StoreDeviceId();
}

void Device::TakeDataFolderAgain() {
    // The lock comes first: if it throws, nothing has been written to a folder that another copy
    // may hold.
    _Lock.TakeAgain();
    if (!_DeviceId.empty())
        StoreDeviceId();
}

std::string Device::NewGuid() {
    return GuidText(QRandomGenerator::system()->generate64(), QRandomGenerator::system()->generate64());
}

std::string Device::AppVersion() {
    return SPADES_VERSION;
}

float Device::BatteryLevel() const {
    // A percentage in the settings wins in both kinds of run; 80 gives 0.8.
    if (const std::optional<int> percent = _Settings.Device.BatteryPercent)
        return static_cast<float>(*percent) / 100.0F;
    return _Options.Interactive ? ReadBatteryLevel() : 1.0F;
}

void Device::OpenUrl(const std::string& url) {
    if (!IsPermittedUrl(url) && !url.starts_with("mailto:"))
        return Log::Warning("[Device] Refused to open an address that is neither a web page nor an e-mail");
    // Recorded before the attempt to open it, so the list also holds addresses that were not
    // opened.
    _OpenedUrls.push_back(url);
    if (_Options.Interactive && !OpenInSystemApplication(url))
        Log::Warning("[Device] No application could open the address");
}

} // namespace spades
