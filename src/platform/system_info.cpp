#include "platform/system_info.h"

#include "base/log.h"
#include "base/text.h"
#include "platform/qt_text.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QUrl>

#include <unistd.h>

#include <algorithm>

namespace spades {

namespace {

// A language tag as long as "zh-Hans-CN-x-private" is the longest that the settings have any business naming.
constexpr std::size_t kLongestCultureName = 32;

bool IsTagCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

QByteArray ReadFirstLine(const QString& path) {
    QFile file(path);
    return file.open(QFile::ReadOnly) ? file.readLine().trimmed() : QByteArray();
}

std::string OrElse(const QByteArray& text, const char* fallback) {
    return text.isEmpty() ? fallback : text.toStdString();
}

std::string ReadGraphicsVendor() {
    constexpr std::pair<const char*, const char*> PciVendors[] = {
        {"0x1002", "AMD"}, {"0x10de", "NVIDIA"}, {"0x8086", "Intel"}};
    const QByteArray id = ReadFirstLine("/sys/class/drm/card0/device/vendor");
    for (const auto& [vendorId, name] : PciVendors) {
        if (id == vendorId)
            return name;
    }
    return OrElse(id, "None");
}

} // namespace

SystemInfo ReadSystemInfo() {
    SystemInfo info;
    info.PlatformName = "Linux";
    info.Model = OrElse(ReadFirstLine("/sys/class/dmi/id/product_name"), "PC");
    info.DeviceName = QSysInfo::machineHostName().toStdString();
    info.OperatingSystem = QSysInfo::prettyProductName().toStdString();
    info.Processor = QSysInfo::currentCpuArchitecture().toStdString();
    info.ProcessorCount = QThread::idealThreadCount();
    info.MemoryMegabytes = static_cast<int>((qint64{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE)) >> 20);
    info.GraphicsVendor = ReadGraphicsVendor();
    const QString driver = QFile::symLinkTarget("/sys/class/drm/card0/device/driver");
    info.GraphicsDevice = OrElse(driver.section('/', -1).toUtf8(), "Software renderer");
    info.EngineVersion = std::string("Qt ") + qVersion();
    return info;
}

std::string ReadSystemCultureName() {
    // As the settings name it: Qt's system locale would add the country where the language is most spoken to a bare
    // "pt", and the game keeps a region only where the machine names one.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = qEnvironmentVariable(variable).toStdString();
        if (value.empty())
            continue;
        // "pt_BR.UTF-8" and "sr_RS@latin" name the language and region, then the character set or a variant.
        std::string name = value.substr(0, value.find_first_of(".@"));
        if (name == "C" || name == "POSIX")
            return "en-US";
        std::ranges::replace(name, '_', '-');
        const bool isTag =
            name.size() >= 2 && name.size() <= kLongestCultureName && std::ranges::all_of(name, IsTagCharacter);
        if (!isTag) {
            Log::Warning(Format("[Device] The language in {0} is not one: {1}", variable, value.substr(0, 40)));
            return "en-US";
        }
        return name;
    }
    const QLocale locale = QLocale::system();
    return locale.language() == QLocale::C ? "en-US" : locale.name().replace('_', '-').toStdString();
}

std::string DefaultDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() + "/spades";
}

float ReadBatteryLevel(const std::string& powerSupplyFolder) {
    const QDir supplies(ToQText(powerSupplyFolder));
    for (const QString& name : supplies.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString supply = supplies.filePath(name);
        // The batteries of a mouse or a headset are listed too, with the scope "Device".
        if (ReadFirstLine(supply + "/type") != "Battery" || ReadFirstLine(supply + "/scope") == "Device")
            continue;
        bool readable = false;
        const int percent = ReadFirstLine(supply + "/capacity").toInt(&readable);
        return readable ? static_cast<float>(std::clamp(percent, 0, 100)) / 100.0F : -1.0F;
    }
    return 1.0F;
}

bool OpenInSystemApplication(const std::string& url) {
    return QDesktopServices::openUrl(QUrl(ToQText(url)));
}

} // namespace spades
