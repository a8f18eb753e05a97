#include "engine/bundle.h"

#include "base/error.h"
#include "base/text.h"
#include "engine/qt/host.h"
#include "engine/qt/scene_graph.h"

#include <QDirIterator>
#include <QResource>

namespace spades {
namespace {

// The kit is mounted under the name of its QML module.
QString MountPoint(std::string_view bundle) {
    return bundle == "kit" ? QStringLiteral(":/Kit") : ":/" + ToQt(bundle);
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
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

Node Asset::Instantiate(const Node& parent) const {
    const QString path = ToQt(_Path);
    return Objects().Instantiate(Host::Get().Template(path), nullptr, QFileInfo(path).baseName(), parent);
}

struct Bundle::Index : std::map<std::string, std::string, std::less<>> {};

std::string Bundle::PathOf(std::string_view name) {
    static const std::string assets =
        QDir::cleanPath(QFileInfo(QFile::symLinkTarget("/proc/self/exe")).path() + "/../assets").toStdString();
    return Format("{0}/{1}/{2}/{3}", assets, Directory, PlatformUtility::GetPlatformName(), name);
}

const Bundle* Bundle::Open(std::string_view name) {
    static std::map<std::string, Bundle, std::less<>> mapped;
    if (const auto found = mapped.find(name); found != mapped.end())
        return &found->second;
    if (!QResource::registerResource(ToQt(PathOf(name))))
        return nullptr;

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
    return &bundle;
}

std::optional<Asset> Bundle::Find(std::string_view name) const {
    const auto found = _Index->find(name);
    return found == _Index->end() ? std::nullopt : std::optional(Asset(found->second));
}

Node Instantiate(std::string_view bundle, std::string_view name, const Node& parent) {
    const Bundle* open = Bundle::Open(bundle);
    if (!open)
        throw Error(Format("There is no bundle \"{0}\" at {1}", bundle, Bundle::PathOf(bundle)));
    const std::optional<Asset> asset = open->Find(std::string(name) + ".qml");
    if (!asset)
        throw Error(Format("The bundle \"{0}\" has no template \"{1}\"", bundle, name));
    return asset->Instantiate(parent);
}

bool HasSprite(std::string_view sprite) {
    if (sprite.starts_with("emoji:"))
        return true;
    const size_t slash = sprite.find('/');
    const Bundle* bundle = slash == std::string_view::npos ? nullptr : Bundle::Open(sprite.substr(0, slash));
    return bundle && bundle->Find(std::string(sprite.substr(slash + 1)) + ".svg");
}

} // namespace spades
