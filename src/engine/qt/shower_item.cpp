#include "engine/qt/shower_item.h"

#include <cmath>

namespace spades {
namespace {

QQuickItem* PaperOf(const QQuickItem& piece) {
    for (QQuickItem* part : piece.childItems())
        if (part->objectName() == QLatin1StringView("Paper"))
            return part;
    return nullptr;
}

} // namespace

void ShowerItem::SetAge(double age) {
    if (age == _Age)
        return;
    _Age = age;
    if (!_Pieces.empty() && !std::exchange(_Unplaced, true))
        polish();
    Q_EMIT ageChanged();
}

void ShowerItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // A Repeater puts each piece after the one before it, so the children keep the model's order.
    if (change == ItemChildAddedChange && !data.item->inherits("QQuickRepeater")) {
        _Pieces.push_back({data.item, nullptr});
        Place(static_cast<int>(_Pieces.size()) - 1);
    } else if (change == ItemChildRemovedChange) {
        std::erase_if(_Pieces, [&](const Piece& piece) { return !piece.Item || piece.Item == data.item; });
    }
}

void ShowerItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        PlaceAll();
}

void ShowerItem::updatePolish() {
    if (_Unplaced)
        PlaceAll();
}

void ShowerItem::PlaceAll() {
    _Unplaced = false;
    for (int index = 0; index < static_cast<int>(_Pieces.size()); ++index)
        Place(index);
}

void ShowerItem::Place(int index) {
    Piece& piece = _Pieces[index];
    if (!piece.Item)
        return;
    if (!piece.Paper)
        piece.Paper = PaperOf(*piece.Item);
    // Multiples of irrational numbers scatter the pieces evenly, and alike in every run.
    const double lane = std::fmod(index * 0.618034, 1);
    const double lag = std::fmod(index * 0.754878, 1);
    const double pace = 0.8 + 0.5 * std::fmod(index * 0.569840, 1);
    // In heights of the shower. It stands still beyond the edges.
    const double fallen = std::max(0.0, std::min(1.1, 2 * _Age * pace - 1.2 * lag));
    const double swing = fallen * 7 + (index + 8.4 * lag);
    const double spin = index % 2 ? 40 : -40;
    piece.Item->setPosition({lane * width() + 40 * std::sin(swing), height() * fallen - 60});
    piece.Item->setRotation(swing * spin);
    if (piece.Paper)
        piece.Paper->setHeight(4 + 16 * std::abs(std::cos(swing * 1.5)));
}

} // namespace spades
