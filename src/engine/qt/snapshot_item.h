#pragma once

#include <QPointer>
#include <QQuickItem>

namespace spades {

// `Snapshot`: shows, over its own rectangle, the picture that a ShaderEffectSource (its `source`) draws of its item,
// in the very frame in which that picture is drawn. The software renderer's own node for such a source shows the
// picture a frame late, and so nothing at all in its first frame; give the source no size of its own, so that it
// draws nothing itself, and show it through a snapshot. While the snapshot is visible its picture is drawn in every
// frame in which the item changed, even at an opacity of 0, so that it is ready when it first shows.
class SnapshotItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* source READ Source WRITE SetSource NOTIFY sourceChanged)

public:
    explicit SnapshotItem(QQuickItem* parent = nullptr);

    QQuickItem* Source() const { return _Source; }
    void SetSource(QQuickItem* source);

Q_SIGNALS:
    void sourceChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    class Node;

    // Once the scene is synchronised, before it is drawn.
    void DrawPicture();

    QPointer<QQuickItem> _Source;
    QMetaObject::Connection _Synchronised;
    // Drawn since its node last looked: the node then has to be drawn again.
    bool _Drawn = false;
};

} // namespace spades
