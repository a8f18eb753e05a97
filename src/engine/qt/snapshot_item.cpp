#include "engine/qt/snapshot_item.h"

#include "engine/qt/host.h"

#include <QQmlComponent>
#include <QQmlEngine>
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

// The window's pixels over the item, which is in the stage's units.
QSize PixelsOf(const QQuickItem& item) {
    const double density = Host::Get().Stage().PixelDensity();
    return {qRound(item.width() * density), qRound(item.height() * density)};
}

// The picture of what a hold gathers, drawn at the window's resolution; given no size, it draws nothing itself.
QQuickItem* NewPictureOf(QQuickItem* held, QQuickItem& parent) {
    QQmlEngine* engine = qmlEngine(&parent);
    if (!engine)
        return nullptr;
    auto* component = engine->findChild<QQmlComponent*>("BeneathPicture", Qt::FindDirectChildrenOnly);
    if (!component) {
        component = new QQmlComponent(engine, engine);
        component->setObjectName("BeneathPicture");
        component->setData("import QtQuick\nShaderEffectSource { width: 0; height: 0; hideSource: true; "
                           "textureMirroring: ShaderEffectSource.NoMirroring }",
                           QUrl());
    }
    auto* picture = qobject_cast<QQuickItem*>(component->beginCreate(qmlContext(&parent)));
    if (!picture)
        return nullptr;
    picture->setParentItem(&parent);
    picture->setProperty("sourceItem", QVariant::fromValue(held));
    picture->setProperty("textureSize", PixelsOf(*held));
    component->completeCreate();
    return picture;
}

} // namespace

// Holds the picture's node, and hands it the picture again when it has changed since it was last drawn. The software
// renderer takes a picture for opaque, and leaves out what lies beneath it, when it first sees it before it is drawn;
// a shade less than full opacity, which draws it as at full opacity, keeps the renderer from that. A picture that does
// cover all beneath it is drawn at full opacity, which is cheaper.
class SnapshotItem::Node : public QSGOpacityNode {
public:
    Node(SnapshotItem& item, QSGImageNode* image, bool opaque) : _Item(&item), _Image(image) {
        setOpacity(opaque ? 1 : 0.999);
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
        if (QSGDynamicTexture* picture = PictureOf(_Source); picture && picture->updateTexture()) {
            _Drawn = true;
            PictureDrawn();
        }
}

BeneathItem::~BeneathItem() {
    Release();
}

void BeneathItem::SetHeld(bool held) {
    if (held == _Wanted)
        return;
    _Wanted = held;
    Q_EMIT heldChanged();
}

void BeneathItem::itemChange(ItemChange change, const ItemChangeData& data) {
    SnapshotItem::itemChange(change, data);
    if (change == ItemSceneChange) {
        Release();
        disconnect(_Synchronising);
        if (data.window)
            _Synchronising = connect(data.window, &QQuickWindow::beforeSynchronizing, this, &BeneathItem::Arrange,
                                     Qt::DirectConnection);
    } else if (change == ItemVisibleHasChanged && !isVisible()) {
        // A sheet kept for later, hidden, holds nothing.
        Release();
    }
}

void BeneathItem::PictureDrawn() {
    ++_Drawings;
}

void BeneathItem::Arrange() {
    // The sorting order of its screen, once the screen stands at it: its carrier, the stage's child, has it. A screen
    // is made beneath all else, and lifted to its order before it is first drawn.
    StageItem& stage = Host::Get().Stage();
    QQuickItem* carrier = this;
    while (carrier->parentItem() && carrier->parentItem() != &stage)
        carrier = carrier->parentItem();
    const int order = carrier->parentItem() == &stage ? static_cast<int>(std::ceil(carrier->z())) : 0;
    // Once no longer wanted, the hold lasts until something beneath changes: putting all back costs about as much as
    // drawing the table once more, and a frame that draws it anew pays for that anyway.
    const bool resized = _Held && _Picture && _Picture->property("textureSize").toSize() != PixelsOf(*_Held);
    if (_Held && (order != _Order || resized || (!_Wanted && _Drawings > 1)))
        Release();
    if (_Held || !_Wanted || !isVisible() || order < 1)
        return;
    _Held = stage.HoldBeneath(order);
    if (!_Held)
        return;
    _Order = order;
    _Drawings = 0;
    _Picture = NewPictureOf(_Held, *this);
    SetSource(_Picture);
}

void BeneathItem::Release() {
    SetSource(nullptr);
    delete _Picture.data();
    if (_Held)
        Host::Get().Stage().ReleaseBeneath(_Held);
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
        // By default the source draws its picture upside down, through a mirrored projection, and the node turns it
        // back; drawn the right way up, neither the drawing nor the showing takes the slower path of a mirrored one.
        if (!_Upright)
            image->setTextureCoordinatesTransform(QSGImageNode::MirrorVertically);
        node = new Node(*this, image, _Opaque);
    }
    QSGImageNode& image = node->Image();
    image.setTexture(picture);
    image.setRect(boundingRect());
    image.setSourceRect(QRectF(QPointF(), picture->textureSize()));
    return node;
}

} // namespace spades
