#pragma once

#include <QPointer>
#include <QQuickItem>

namespace spades {

// `Shower`: places the pieces that its Repeater makes, so that they flutter down across it once while `age` goes from
// 0 to 1. A piece's part named "Paper", if it has one, shows its edge now and then as it swings. They are placed from
// here rather than each by bindings of its own, which cost a frame of the shower as much as all the rest, and only as
// the item is laid out for a picture: frames that are not drawn need no piece moved.
class ShowerItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(double age READ Age WRITE SetAge NOTIFY ageChanged)

public:
    using QQuickItem::QQuickItem;

    double Age() const { return _Age; }
    void SetAge(double age);

Q_SIGNALS:
    void ageChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void updatePolish() override;

private:
    struct Piece {
        QPointer<QQuickItem> Item;
        QPointer<QQuickItem> Paper;
    };

    void Place(int index);
    void PlaceAll();

    // In the order of the Repeater's model.
    std::vector<Piece> _Pieces;
    // Moved since they were last placed; looking for controls lays the scene out far more often than frames are drawn.
    bool _Unplaced = false;
    double _Age = 0;
};

} // namespace spades
