#pragma once

#include <QPointer>
#include <QQuickItem>

namespace spades {

// The root of everything drawn, in canvas units, scaled to the window. Templates know it as `Stage`.
class StageItem : public QQuickItem {
    Q_OBJECT
    // Canvas units per table unit.
    Q_PROPERTY(double worldUnit READ WorldUnit NOTIFY heightChanged)
    // 0 for 4:3, 1 for 16:9 and 2 for 18:9, to index a list of three values with.
    Q_PROPERTY(int shape MEMBER _Shape NOTIFY shapeChanged)
    Q_PROPERTY(QString fontFamily MEMBER _FontFamily NOTIFY fontFamilyChanged)
    // The window's pixels per canvas unit.
    Q_PROPERTY(double pixelDensity READ PixelDensity NOTIFY scaleChanged)

public:
    using QQuickItem::QQuickItem;

    void FitInto(QSizeF window);
    double WorldUnit() const;
    double PixelDensity() const;

    // Gathers all that is drawn beneath that sorting order into one item, in the same place, so that it can be drawn
    // as one picture while nothing there moves. Only one such hold at a time: null while another stands.
    QQuickItem* HoldBeneath(int order);
    // Puts back what the hold gathered, and what came beneath it meanwhile.
    void ReleaseBeneath(QQuickItem* held);
    // Its children, with what a hold gathers in the hold's place, beneath the rest: all of it belongs to the stage.
    QList<QQuickItem*> ChildrenAsGathered() const;
    // Where the carrier of what is drawn at that sorting order belongs: the stage, or the hold beneath which it falls.
    QQuickItem& CarrierParent(int order);

Q_SIGNALS:
    void shapeChanged();
    void fontFamilyChanged();

private:
    int _Shape = 1;
    QPointer<QQuickItem> _Beneath;
    int _BeneathOrder = 0;
    QString _FontFamily = "Quicksand";
};

// An empty scene object, always as large as its parent.
class FillerItem : public QQuickItem {
public:
    explicit FillerItem(QQuickItem* parent);

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void Fill(QQuickItem* parent);

    QMetaObject::Connection _Following[2];
};

} // namespace spades
