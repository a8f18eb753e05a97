#include "engine/qt/pictures.h"

#include "engine/qt/host.h"

#include <QCache>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QThreadPool>
#include <future>
#include <unordered_map>
#include <utility>

namespace spades {
namespace {

constexpr qsizetype CacheBytes = 12 << 20;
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

// Once a frame is synchronised, what was painted ahead for it and not drawn was for an item that went away or changed
// size first. It goes into the cache with the rest, so that its bytes count toward the same budget instead of being
// held to the end; such a picture is rare, and seldom still being painted.
void SettlePaintedAhead() {
    for (auto& [key, painting] : std::exchange(Painting(), {})) {
        const QImage& image = painting.get();
        Cache().insert(key, new QImage(image), image.sizeInBytes());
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
    cache.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

void PaintAhead(const QString& key, std::function<QImage()> make) {
    [[maybe_unused]] static const bool settling = [] {
        // Every picture painted ahead for a frame is claimed as it is synchronised, if it is drawn at all.
        QObject::connect(&Host::Get().Window(), &QQuickWindow::afterSynchronizing, &SettlePaintedAhead);
        return true;
    }();
    if (Cache().contains(key) || Painting().contains(key))
        return;
    auto painted = std::make_shared<std::packaged_task<QImage()>>(std::move(make));
    Painting().emplace(key, painted->get_future().share());
    Painters().start([painted] { (*painted)(); });
}

std::size_t PicturesPaintedAhead() {
    return Painting().size();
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
