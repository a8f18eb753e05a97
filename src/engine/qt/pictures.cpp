#include "engine/qt/pictures.h"

#include "engine/bundle.h"
#include "engine/qt/host.h"

#include <QCache>
#include <QSGImageNode>
#include <QThreadPool>
#include <future>
#include <malloc.h>
#include <unordered_map>
#include <utility>

namespace spades {
namespace {

// Pictures on the screen are held by their textures as well, so this bounds mostly those no screen shows any more.
constexpr qsizetype CacheBytes = 4 << 20;
// A new screen's pictures are painted side by side on this many threads, besides the main one.
constexpr int PaintingThreads = 3;

QCache<QString, QImage>& Cache() {
    static QCache<QString, QImage> cache(CacheBytes);
    return cache;
}

// Pictures being painted by the painting threads, by their keys in the cache.
std::unordered_map<QString, std::shared_future<QImage>>& Painting() {
    static std::unordered_map<QString, std::shared_future<QImage>> painting;
    return painting;
}

QThreadPool& Painters() {
    static QThreadPool pool;
    pool.setMaxThreadCount(PaintingThreads);
    return pool;
}

// Pictures come and go with screens, most of them larger than this. Each is given memory of its own, which goes back
// as soon as it is freed; otherwise the allocator raises this bound to the size of the largest picture freed, and the
// next ones are cut from heaps, one for each painting thread, that keep their gaps for good.
void GiveEachPictureItsOwnMemory() {
    constexpr int OwnMemoryAbove = 128 << 10;
    [[maybe_unused]] static const bool once = mallopt(M_MMAP_THRESHOLD, OwnMemoryAbove);
}

// Pictures painted ahead that no item has taken yet go into the cache, which gives back the oldest, so that those of
// an item that was hidden or resized before it was drawn are not held for good.
void KeepPainted() {
    for (auto painting = Painting().begin(); painting != Painting().end();) {
        if (painting->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++painting;
            continue;
        }
        const QImage image = painting->second.get();
        Cache().insert(painting->first, new QImage(image), image.sizeInBytes());
        painting = Painting().erase(painting);
    }
}

} // namespace

void PreparePictureItem(QQuickItem& item) {
    item.setFlag(QQuickItem::ItemHasContents);
    QObject::connect(&Host::Get().Stage(), &QQuickItem::scaleChanged, &item, &QQuickItem::update);
    QObject::connect(&item, &QQuickItem::visibleChanged, &item, &QQuickItem::update);
}

double PixelDensity() {
    return Host::Get().Stage().scale() * Host::Get().Window().effectiveDevicePixelRatio();
}

QImage CachedPicture(const QString& key, const std::function<QImage()>& make) {
    GiveEachPictureItsOwnMemory();
    QCache<QString, QImage>& cache = Cache();
    if (QImage* image = cache.object(key))
        return *image;
    QImage image;
    if (const auto painting = Painting().find(key); painting != Painting().end()) {
        image = painting->second.get();
        Painting().erase(painting);
    } else {
        image = make();
    }
    // Pictures are painted from the bundles' files, whose pages are no longer needed once painted.
    Bundle::LetGoOfPages();
    cache.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

void PaintAhead(const QString& key, std::function<QImage()> make) {
    GiveEachPictureItsOwnMemory();
    KeepPainted();
    if (Cache().contains(key) || Painting().contains(key))
        return;
    auto painted = std::make_shared<std::packaged_task<QImage()>>(std::move(make));
    Painting().emplace(key, painted->get_future().share());
    Painters().start([painted] { (*painted)(); });
}

QSGNode* PictureNode(QQuickItem& item, const QImage& picture) {
    QSGImageNode* node = item.window()->createImageNode();
    node->setTexture(item.window()->createTextureFromImage(picture));
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(picture.rect());
    node->setRect(item.boundingRect());
    return node;
}

} // namespace spades
