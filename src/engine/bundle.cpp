#include "engine/bundle.h"

#include "base/error.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/qt/host.h"
#include "engine/qt/pictures.h"
#include "engine/qt/plate_item.h"
#include "engine/qt/scene_graph.h"
#include "engine/qt/sprite_item.h"
#include "engine/world.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QResource>
#include <QVersionNumber>
#include <QtEndian>
#include <fcntl.h>
#include <mutex>
#include <qqmlprivate.h>
#include <span>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace spades {
namespace {

// How long the pictures painted for a screen to come are kept for it at most, which is what start-up may take after
// painting them, remote configuration and the first advert included.
constexpr double PicturesAheadSeconds = 5;

// A packed folder's header: its mark, its version, where its tree, data and names begin, and its flags.
constexpr std::size_t HeaderBytes = 24;

// The bundle's bytes, mapped read-only for the rest of the run; empty when the file is not a whole bundle.
std::span<const uchar> MapBundle(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return {};
    struct stat status {};
    void* mapped = MAP_FAILED;
    if (fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_size >= static_cast<off_t>(HeaderBytes))
        mapped = mmap(nullptr, status.st_size, PROT_READ, MAP_PRIVATE, file, 0);
    close(file);
    if (mapped == MAP_FAILED)
        return {};
    const std::span bytes(static_cast<const uchar*>(mapped), static_cast<std::size_t>(status.st_size));
    const auto within = [&](std::size_t at) { return qFromBigEndian<quint32>(bytes.data() + at) < bytes.size(); };
    if (std::string_view(reinterpret_cast<const char*>(bytes.data()), 4) == "qres" && within(8) && within(12) &&
        within(16))
        return bytes;
    munmap(mapped, bytes.size());
    return {};
}

// Reading a page of the file maps the run of pages cached with it, up to two megabytes of a bundle, and those count
// toward the game's memory until it ends. The mapping is never written, so whatever is read later comes back from the
// file; this is safe while other threads read it too.
void LetGo(std::span<const uchar> bundle) {
    if (!bundle.empty())
        madvise(const_cast<uchar*>(bundle.data()), bundle.size(), MADV_DONTNEED);
}

// The kit is mounted under the name of its QML module.
QString MountPoint(std::string_view bundle) {
    return bundle == "kit" ? QStringLiteral(":/Kit") : ":/" + ToQt(bundle);
}

// Along the items rather than the objects, as what a repeater makes belongs to its model. A hidden item's pictures are
// painted too where `hidden` says so.
void PaintSpritesAhead(QQuickItem* root, bool hidden) {
    if (!World::Current().PaintsAhead())
        return;
    for (std::vector<QQuickItem*> items{root}; !items.empty();) {
        QQuickItem* item = items.back();
        items.pop_back();
        if (!hidden && !item->isVisible())
            continue;
        if (const auto* sprite = qobject_cast<const SpriteItem*>(item))
            sprite->PaintAhead();
        else if (const auto* plate = qobject_cast<const PlateItem*>(item))
            plate->PaintAhead();
        const QList<QQuickItem*> children = item->childItems();
        items.insert(items.end(), children.begin(), children.end());
    }
}

// A bundle's compiled templates, each under the path of its source. They are read from their own file, which is not
// left mounted: Qt looks through every mounted file for each path it is asked for, and would keep their pages in
// memory.
struct CompiledFiles {
    struct Unit {
        std::span<const uchar> bytes;
        std::span<const uchar> file;
        QDateTime made;
    };
    std::mutex lock;
    std::map<QString, Unit> bySource;
    std::vector<std::span<const uchar>> files;
};

CompiledFiles& AllCompiledFiles() {
    static CompiledFiles files;
    return files;
}

// What a compiled template's unit begins with: its mark, the version of Qt that made it, its size, the checksum of what
// follows the checksum, and the flags, the one word after it that packing it changed. Where a part of it does not fit,
// the unit is not used.
constexpr std::string_view UnitMark = "qv4cdata";
constexpr std::size_t UnitQtVersionAt = 12;
constexpr std::size_t UnitSizeAt = 24;
constexpr std::size_t UnitChecksumAt = 76;
constexpr std::size_t UnitChecksumEnd = UnitChecksumAt + 16;
constexpr std::size_t UnitFlagsAt = 108;
constexpr std::size_t UnitHeaderBytes = UnitFlagsAt + 4;
// The flags a unit is stored with, though it was summed without them: that its data is not Qt's to free, and that its
// types are still to be completed.
constexpr quint32 UnitStoredFlags = 0x2 | 0x20;

// The templates whose units the bundles carried, and those whose unit did not fit, for as long as the game runs, as Qt
// keeps the pointers it was given. Qt asks from the main thread and from its loading thread.
struct Units {
    struct Unit {
        QQmlPrivate::CachedQmlUnit served{};
        std::unique_ptr<quint64[]> copy;
    };
    std::mutex lock;
    std::map<QString, Unit> byUrl;
    std::vector<std::string> asked;
};

Units& UnitsServed() {
    static Units units;
    return units;
}

// Whether the unit was made from this source when the bundle was packed, after the source last changed by the times the
// bundle stores of both, and is whole. Qt itself then checks it once more.
bool UnitFits(const CompiledFiles::Unit& unit, const QResource& source) {
    if (unit.bytes.size() < UnitHeaderBytes || unit.made < source.lastModified())
        return false;
    const auto* bytes = reinterpret_cast<const char*>(unit.bytes.data());
    const quint32 size = qFromLittleEndian<quint32>(bytes + UnitSizeAt);
    // Qt checks the version too, but a unit it refused would be counted here as served.
    static const QVersionNumber qt = QVersionNumber::fromString(QLatin1String(qVersion()));
    const quint32 version = (qt.majorVersion() << 16) | (qt.minorVersion() << 8) | qt.microVersion();
    if (std::string_view(bytes, UnitMark.size()) != UnitMark || size < UnitHeaderBytes || size > unit.bytes.size() ||
        qFromLittleEndian<quint32>(bytes + UnitQtVersionAt) != version)
        return false;
    QCryptographicHash sum(QCryptographicHash::Md5);
    sum.addData(QByteArrayView(bytes + UnitChecksumEnd, UnitFlagsAt - UnitChecksumEnd));
    const quint32 flags = qToLittleEndian(qFromLittleEndian<quint32>(bytes + UnitFlagsAt) & ~UnitStoredFlags);
    sum.addData(QByteArrayView(reinterpret_cast<const char*>(&flags), sizeof flags));
    sum.addData(QByteArrayView(bytes + UnitHeaderBytes, size - UnitHeaderBytes));
    return sum.result() == QByteArrayView(bytes + UnitChecksumAt, UnitChecksumEnd - UnitChecksumAt);
}

// Qt asks this for every template it loads. A template of a bundle is served its unit from the bundle, and nothing is
// read from anywhere else; without a fitting unit Qt compiles the template from its source, as it always could.
const QQmlPrivate::CachedQmlUnit* CompiledUnitOf(const QUrl& url) {
    if (url.scheme() != QLatin1String("qrc") || !url.path().endsWith(QLatin1String(".qml")))
        return nullptr;
    Units& units = UnitsServed();
    const std::lock_guard locked(units.lock);
    const QString key = url.toString();
    if (const auto found = units.byUrl.find(key); found != units.byUrl.end())
        return found->second.served.qmlData ? &found->second.served : nullptr;
    units.asked.push_back(key.toStdString());
    Units::Unit& served = units.byUrl[key];
    const QString path = ':' + url.path();
    CompiledFiles::Unit unit;
    {
        CompiledFiles& files = AllCompiledFiles();
        const std::lock_guard lockedFiles(files.lock);
        const auto found = files.bySource.find(path);
        if (found == files.bySource.end())
            return nullptr;
        unit = found->second;
    }
    if (!UnitFits(unit, QResource(path))) {
        Log::Warning(
            Format("The compiled form of {0} does not fit it, so it is compiled from its source", key.toStdString()));
        return nullptr;
    }
    // Qt makes its own unit from this one as it completes the template's types, so read in place its pages are let go
    // with the bundles' others, and come back only if Qt reads them again. One whose fields do not align is copied.
    const uchar* data = unit.bytes.data();
    if (reinterpret_cast<quintptr>(data) % alignof(quint64) != 0) {
        served.copy = std::make_unique_for_overwrite<quint64[]>((unit.bytes.size() + 7) / 8);
        std::memcpy(served.copy.get(), data, unit.bytes.size());
        data = reinterpret_cast<const uchar*>(served.copy.get());
    }
    LetGo(unit.file);
    served.served.qmlData = reinterpret_cast<const QV4::CompiledData::Unit*>(data);
    return &served.served;
}

} // namespace

void Bundle::ServeCompiledTemplates() {
    static std::once_flag registered;
    std::call_once(registered, [] {
        QQmlPrivate::RegisterQmlUnitCacheHook hook{0, &CompiledUnitOf};
        QQmlPrivate::qmlregister(QQmlPrivate::QmlUnitCacheHookRegistration, &hook);
    });
}

std::size_t Bundle::ServeCompiledTemplates(std::span<const uchar> file, std::string_view mountedAt, bool mapped) {
    const QString mountPoint = ToQt(mountedAt);
    const QString mount = "/compiled" + mountPoint;
    if (!QResource::registerResource(file.data(), mount))
        return 0;
    CompiledFiles& files = AllCompiledFiles();
    const std::lock_guard locked(files.lock);
    std::size_t served = 0;
    for (QDirIterator units(':' + mount, QDir::Files, QDirIterator::Subdirectories); units.hasNext();) {
        const QString path = units.next();
        const QResource unit(path);
        if (!path.endsWith(QLatin1String(".qmlc")) || unit.compressionAlgorithm() != QResource::NoCompression)
            continue;
        files.bySource[':' + mountPoint + path.mid(mount.size() + 1).chopped(1)] = {
            std::span(unit.data(), static_cast<std::size_t>(unit.size())), mapped ? file : std::span<const uchar>(),
            unit.lastModified()};
        ++served;
    }
    QResource::unregisterResource(file.data(), mount);
    // A file with nothing to serve is unmapped by its opener.
    if (mapped && served > 0) {
        files.files.push_back(file);
        LetGo(file);
    }
    return served;
}

Bundle::Templates Bundle::TemplatesLoaded() {
    Units& units = UnitsServed();
    const std::lock_guard locked(units.lock);
    Templates templates;
    for (const std::string& url : units.asked)
        (units.byUrl.at(QString::fromStdString(url)).served.qmlData ? templates.compiled : templates.fromSource)
            .push_back(url);
    return templates;
}

std::string PlatformUtility::GetPlatformForAssetBundles(RuntimePlatform platform) {
    constexpr const char* Folders[] = {"OSX", "Windows", "Linux", "iOS", "Android", "WebGL", ""};
    return Folders[static_cast<int>(platform)];
}

std::string PlatformUtility::GetPlatformName() {
    return GetPlatformForAssetBundles(Current);
}

std::string Asset::Bytes() const {
    QFile file(ToQt(_Path));
    std::string bytes = file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    LetGo(_Bundle);
    return bytes;
}

Node Asset::Instantiate(const Node& parent, Pictures pictures) const {
    const QString path = ToQt(_Path);
    const auto paintAhead = [](QQuickItem& item) { PaintSpritesAhead(&item, false); };
    return Objects().Instantiate(Host::Get().Template(path), nullptr, QFileInfo(path).baseName(), parent,
                                 pictures == Pictures::AsMade ? paintAhead : std::function<void(QQuickItem&)>());
}

void Asset::CompileAhead() const {
    Host::Get().CompileAhead(ToQt(_Path));
}

struct Bundle::Index : std::map<std::string, std::string, std::less<>> {};

std::string Bundle::PathOf(std::string_view name) {
    static const std::string assets =
        QDir::cleanPath(QFileInfo(QFile::symLinkTarget("/proc/self/exe")).path() + "/../assets").toStdString();
    return Format("{0}/{1}/{2}/{3}", assets, Directory, PlatformUtility::GetPlatformName(), name);
}

std::map<std::string, Bundle, std::less<>>& Bundle::Mapped() {
    static std::map<std::string, Bundle, std::less<>> mapped;
    return mapped;
}

void Bundle::LetGoOfPages() {
    for (const auto& [name, bundle] : Mapped())
        LetGo(bundle._Bytes);
    CompiledFiles& compiled = AllCompiledFiles();
    const std::lock_guard locked(compiled.lock);
    for (const std::span<const uchar> file : compiled.files)
        LetGo(file);
}

const Bundle* Bundle::Open(std::string_view name) {
    std::map<std::string, Bundle, std::less<>>& mapped = Mapped();
    if (const auto found = mapped.find(name); found != mapped.end())
        return &found->second;
    const std::span<const uchar> bytes = MapBundle(PathOf(name));
    if (bytes.empty() || !QResource::registerResource(bytes.data())) {
        if (!bytes.empty())
            munmap(const_cast<uchar*>(bytes.data()), bytes.size());
        return nullptr;
    }

    Bundle& bundle = mapped[std::string(name)];
    bundle._Index = std::make_shared<Index>();
    const QString root = MountPoint(name);
    for (QDirIterator files(root, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const std::string path = files.next().toStdString();
        const std::string inside = path.substr(root.size() + 1);
        // A picture often shares its name with the data or template that uses it; the bare name means that one.
        for (const std::string& key : {inside, inside.substr(inside.rfind('/') + 1)})
            for (const std::string& spelling : {key, key.substr(0, key.rfind('.'))})
                if (std::string& entry = (*bundle._Index)[spelling]; entry.empty() || entry.ends_with(".svg"))
                    entry = path;
    }
    // Listing a file reads the start of its data, so the index alone would keep nearly all of a bundle in memory, every
    // sound among it even with sound off.
    bundle._Bytes = bytes;
    LetGo(bytes);
    // Its compiled templates, where they can be read; without them Qt compiles its templates itself.
    if (const std::span<const uchar> compiled = MapBundle(PathOf(name) + ".compiled");
        !compiled.empty() && ServeCompiledTemplates(compiled, {}, true) == 0)
        munmap(const_cast<uchar*>(compiled.data()), compiled.size());
    return &bundle;
}

std::optional<Asset> Bundle::Find(std::string_view name) const {
    const auto found = _Index->find(name);
    return found == _Index->end() ? std::nullopt : std::optional(Asset(found->second, _Bytes));
}

namespace {

Asset TemplateOrError(std::string_view bundle, std::string_view name) {
    const Bundle* open = Bundle::Open(bundle);
    if (!open)
        throw Error(Format("There is no bundle \"{0}\" at {1}", bundle, Bundle::PathOf(bundle)));
    std::optional<Asset> asset = open->Find(std::string(name) + ".qml");
    if (!asset)
        throw Error(Format("The bundle \"{0}\" has no template \"{1}\"", bundle, name));
    return *std::move(asset);
}

std::optional<Asset> FindTemplate(std::string_view bundle, std::string_view name) {
    const Bundle* open = Bundle::Open(bundle);
    return open ? open->Find(std::string(name) + ".qml") : std::nullopt;
}

} // namespace

Node Instantiate(std::string_view bundle, std::string_view name, const Node& parent) {
    return TemplateOrError(bundle, name).Instantiate(parent);
}

Node InstantiatePaintingAhead(std::string_view bundle, std::string_view name, const Node& parent) {
    return TemplateOrError(bundle, name).Instantiate(parent, Asset::Pictures::AsMade);
}

void CompileAhead(std::string_view bundle, std::string_view name) {
    if (const std::optional<Asset> asset = FindTemplate(bundle, name))
        asset->CompileAhead();
}

void PaintPicturesAhead(const Node& node) {
    if (QQuickItem* item = ItemOf(node))
        PaintSpritesAhead(item, false);
}

void PaintPicturesAhead(std::string_view bundle, std::string_view name) {
    const std::optional<Asset> asset = FindTemplate(bundle, name);
    if (!asset)
        return;
    QQmlComponent& component = Host::Get().Template(ToQt(asset->Path()));
    std::unique_ptr<QObject> made(component.isReady() ? component.beginCreate(Host::Get().RootContext()) : nullptr);
    auto* screen = qobject_cast<QQuickItem*>(made.get());
    if (!screen) {
        if (made)
            component.completeCreate();
        return;
    }
    // Hidden before it is complete, so that none of its clips starts, nor plays a sound.
    screen->setVisible(false);
    component.completeCreate();
    screen->setSize(Host::Get().Stage().size());
    PaintAheadFor(PicturesAheadSeconds, [screen] { PaintSpritesAhead(screen, true); });
}

bool HasSprite(std::string_view sprite) {
    if (sprite.starts_with("emoji:"))
        return true;
    const size_t slash = sprite.find('/');
    const Bundle* bundle = slash == std::string_view::npos ? nullptr : Bundle::Open(sprite.substr(0, slash));
    return bundle && bundle->Find(std::string(sprite.substr(slash + 1)) + ".svg");
}

} // namespace spades
