#include "engine/bundle.h"

#include "base/error.h"
#include "base/text.h"
#include "engine/qt/host.h"
#include "engine/qt/pictures.h"
#include "engine/qt/plate_item.h"
#include "engine/qt/scene_graph.h"
#include "engine/qt/sprite_item.h"
#include "engine/world.h"

#include <QDirIterator>
#include <QResource>
#include <QtEndian>
#include <fcntl.h>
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

} // namespace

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
