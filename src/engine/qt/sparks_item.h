#pragma once

#include <QQuickItem>

namespace spades {

class SpriteItem;

// `Sparks`: the particles of a burst, as sprites that fly out from the item's place while `age` goes from 0 to 1. They
// are placed from here rather than each by bindings of its own, which cost a frame of a burst as much as all the rest,
// and only as the item is laid out for a picture: frames that are not drawn need no particle moved.
class SparksItem : public QQuickItem {
    Q_OBJECT
    // How many fly; none while the burst is over.
    Q_PROPERTY(int count READ Count WRITE SetCount NOTIFY changed)
    Q_PROPERTY(double age READ Age WRITE SetAge NOTIFY changed)
    // The distance of the farthest, and the size of the middling ones.
    Q_PROPERTY(double reach READ Reach WRITE SetReach NOTIFY changed)
    Q_PROPERTY(double size READ Size WRITE SetSize NOTIFY changed)
    Q_PROPERTY(QString picture READ Picture WRITE SetPicture NOTIFY changed)
    // Taken in turn.
    Q_PROPERTY(QVariantList colors READ Colors WRITE SetColors NOTIFY changed)

public:
    using QQuickItem::QQuickItem;

    int Count() const { return static_cast<int>(_Sparks.size()); }
    void SetCount(int count);
    double Age() const { return _Age; }
    void SetAge(double age);
    double Reach() const { return _Reach; }
    void SetReach(double reach);
    double Size() const { return _Size; }
    void SetSize(double size);
    const QString& Picture() const { return _Picture; }
    void SetPicture(const QString& picture);
    const QVariantList& Colors() const { return _Colors; }
    void SetColors(const QVariantList& colors);

Q_SIGNALS:
    void changed();

protected:
    void updatePolish() override;

private:
    enum class Redo { Dress, Place, Both };

    template <class T>
    void Change(T& field, const T& value, Redo redo);
    void Dress(int index);
    void Place(int index);

    std::vector<SpriteItem*> _Sparks;
    // Moved since they were last placed; looking for controls lays the scene out far more often than frames are drawn.
    bool _Unplaced = false;
    double _Age = 1;
    double _Reach = 220;
    double _Size = 44;
    QString _Picture;
    QVariantList _Colors;
};

} // namespace spades
