#include "engine/qt/snapshot_item.h"

#include <QQuickWindow>
#include <QSGDynamicTexture>
#include <QSGImageNode>
#include <QSGTextureProvider>

namespace spades {
namespace {

// The source's picture, once it has one: only on the thread that draws the window.
QSGDynamicTexture* PictureOf(QQuickItem* source) {
    QSGTextureProvider* provider = source && source->isTextureProvider() ? source->textureProvider() : nullptr;
    return provider ? qobject_cast<QSGDynamicTexture*>(provider->texture()) : nullptr;
}

} // namespace

// Holds the picture's node, and hands it the picture again when it has changed since it was last drawn. The software
// renderer takes a picture for opaque, and leaves out what lies beneath it, when it first sees it before it is drawn;
// a shade less than full opacity, which draws it as at full opacity, keeps the renderer from that.
class SnapshotItem::Node : public QSGOpacityNode {
public:
    Node(SnapshotItem& item, QSGImageNode* image) : _Item(&item), _Image(image) {
        setOpacity(0.999);
        setFlag(UsePreprocess);
        appendChildNode(image);
    }

    QSGImageNode& Image() { return *_Image; }

    void preprocess() override {
        QSGDynamicTexture* picture = _Item ? PictureOf(_Item->_Source) : nullptr;
        bool drawn = picture && picture->updateTexture();
        if (_Item)
            drawn = std::exchange(_Item->_Drawn, false) || drawn;
        // Given again, so that the image node takes the new picture rather than its copy of the old one.
        if (drawn)
            _Image->setTexture(_Image->texture());
    }

private:
    QPointer<SnapshotItem> _Item;
    QSGImageNode* _Image;
};

SnapshotItem::SnapshotItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void SnapshotItem::SetSource(QQuickItem* source) {
    if (source == _Source)
        return;
    _Source = source;
    update();
    Q_EMIT sourceChanged();
}

void SnapshotItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange) {
        disconnect(_Synchronised);
        if (data.window)
            _Synchronised = connect(data.window, &QQuickWindow::afterSynchronizing, this, &SnapshotItem::DrawPicture,
                                    Qt::DirectConnection);
    }
}

void SnapshotItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    update();
}

void SnapshotItem::DrawPicture() {
    // Beneath an item at opacity 0 the renderer skips the node, which would draw the picture before it is shown; so
    // it is drawn here, where every node has been brought up to date and none is yet drawn.
    if (isVisible())
        if (QSGDynamicTexture* picture = PictureOf(_Source); picture && picture->updateTexture())
            _Drawn = true;
}

QSGNode* SnapshotItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    QSGTexture* picture = PictureOf(_Source);
    if (!picture || width() <= 0 || height() <= 0) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<Node*>(old);
    if (!node) {
        QSGImageNode* image = window()->createImageNode();
        image->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
        image->setTextureCoordinatesTransform(QSGImageNode::MirrorVertically);
        node = new Node(*this, image);
    }
    QSGImageNode& image = node->Image();
    image.setTexture(picture);
    image.setRect(boundingRect());
    image.setSourceRect(QRectF(QPointF(), picture->textureSize()));
    return node;
}

} // namespace spades
