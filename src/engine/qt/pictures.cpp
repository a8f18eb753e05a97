#include "engine/qt/pictures.h"

#include "engine/qt/host.h"

#include <QCache>
#include <QSGImageNode>

namespace spades {
namespace {

constexpr qsizetype CacheBytes = 12 << 20;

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
    static QCache<QString, QImage> cache(CacheBytes);
    if (QImage* image = cache.object(key))
        return *image;
    QImage image = make();
    cache.insert(key, new QImage(image), image.sizeInBytes());
    return image;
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
