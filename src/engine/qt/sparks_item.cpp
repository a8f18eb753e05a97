/*
 * Keeps a set of child sprites and spreads them outward from the item's origin as the age grows.
 * Every setter but SetCount goes through Change, which restyles the sprites at once but leaves
 * moving them to the next polish, so several changes before it cost one pass. SetCount builds the
 * sprites anew, already styled and placed.
 */
#include "engine/qt/sparks_item.h"

#include "engine/qt/sprite_item.h"

#include <cmath>

namespace spades {
namespace {

// The golden angle spreads any number of them evenly, and alike in every run.
constexpr double kGoldenAngle = 2.39996;
constexpr double kSpin = 160;

// Three sizes in turn: a size of 44 gives 26.4, 35.2 and 44, then 26.4 again.
double Width(double size, int index) {
    return size * (0.6 + 0.2 * (index % 3));
}

} // namespace

void SparksItem::SetCount(int count) {
    count = std::max(count, 0);
    if (count == Count())
        return;
    // A new number of them starts over, as a burst does.
    for (SpriteItem* spark : std::exchange(_Sparks, {}))
        delete spark;
    for (int index = 0; index < count; ++index) {
        _Sparks.push_back(new SpriteItem(this));
        // Place centres a sprite by its width, so Dress has to set that first.
        Dress(index);
        Place(index);
    }
    _Unplaced = false;
    Q_EMIT changed();
}

void SparksItem::SetAge(double age) {
    Change(_Age, age, Redo::Place);
}

void SparksItem::SetReach(double reach) {
    Change(_Reach, reach, Redo::Place);
}

void SparksItem::SetSize(double size) {
    Change(_Size, size, Redo::Both);
}

void SparksItem::SetPicture(const QString& picture) {
    Change(_Picture, picture, Redo::Dress);
}

void SparksItem::SetColors(const QVariantList& colors) {
    Change(_Colors, colors, Redo::Dress);
}

template <class T>
void SparksItem::Change(T& field, const T& value, Redo redo) {
    if (field == value)
        return;
    field = value;
    if (redo != Redo::Place)
        for (int index = 0; index < Count(); ++index)
            Dress(index);
    // With no sprites nothing is marked, since SetCount places new ones from the current values.
    if (redo != Redo::Dress && Count() > 0 && !std::exchange(_Unplaced, true))
        polish();
    Q_EMIT changed();
}

void SparksItem::updatePolish() {
    if (std::exchange(_Unplaced, false))
        for (int index = 0; index < Count(); ++index)
            Place(index);
}

void SparksItem::Dress(int index) {
    SpriteItem& spark = *_Sparks[index];
    const double width = Width(_Size, index);
    spark.setSize({width, width});
    spark.setProperty("source", _Picture);
    if (!_Colors.empty())
        spark.setProperty("tint", _Colors[index % _Colors.size()]);
}

void SparksItem::Place(int index) {
    SpriteItem& spark = *_Sparks[index];
    const double angle = index * kGoldenAngle;
    // Between 0.45 of the reach and just under all of it: at 220, index 0 flies 99.
    const double distance = _Reach * (0.45 + 0.55 * std::fmod(index * 0.618, 1));
    // Fast at first, then slowing: an age of 0.5 gives 1 - 0.125, so 0.875 of the way.
    const double spread = 1 - std::pow(1 - _Age, 3);
    const double half = spark.width() / 2;
    spark.setPosition({std::cos(angle) * distance * spread - half, std::sin(angle) * distance * spread - half});
    spark.setRotation(_Age * (index % 2 ? kSpin : -kSpin));
}

} // namespace spades
