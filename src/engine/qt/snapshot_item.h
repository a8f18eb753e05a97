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
    // Whether the source draws its picture the right way up (with no mirroring), rather than as it does by default.
    Q_PROPERTY(bool upright MEMBER _Upright)

public:
    explicit SnapshotItem(QQuickItem* parent = nullptr);

    QQuickItem* Source() const { return _Source; }
    void SetSource(QQuickItem* source);

Q_SIGNALS:
    void sourceChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    // The picture covers all beneath it, as a hold's does.
    void SetOpaque() { _Opaque = true; }
    void SetUpright() { _Upright = true; }
    // Each time the picture is drawn anew.
    virtual void PictureDrawn() {}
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
    bool _Upright = false;
    bool _Opaque = false;
};

// `Beneath`: while `held`, shows all that is drawn beneath its screen from one picture, which is drawn again only in a
// frame in which something there changed, and then in that same frame. A sheet holds it while it opens or closes, when
// the table beneath its fading dimming would otherwise be drawn again in every frame; once no longer held, it lets go
// at the first change beneath, or when the screen is hidden. Nothing beneath moves: the stage gathers it into one item
// of its own size for as long as the hold lasts, and puts it back after. One hold at a time: a sheet opened over a
// holding one draws what is beneath it itself.
class BeneathItem : public SnapshotItem {
    Q_OBJECT
    Q_PROPERTY(bool held READ IsHeld WRITE SetHeld NOTIFY heldChanged)

public:
    explicit BeneathItem(QQuickItem* parent = nullptr) : SnapshotItem(parent) {
        SetOpaque();
        SetUpright();
    }
    ~BeneathItem() override;

    bool IsHeld() const { return _Wanted; }
    void SetHeld(bool held);

Q_SIGNALS:
    void heldChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void PictureDrawn() override;

private:
    // As the frame is drawn: holds, lets go, or holds again at another order.
    void Arrange();
    void Release();

    bool _Wanted = false;
    int _Order = 0;
    // Drawings of the picture since the hold began: after the first, each follows a change beneath.
    int _Drawings = 0;
    QMetaObject::Connection _Synchronising;
    QPointer<QQuickItem> _Held;
    QPointer<QQuickItem> _Picture;
};

} // namespace spades
