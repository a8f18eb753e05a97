#pragma once

#include "engine/ease.h"

#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QQmlProperty>
#include <QQuickItem>

namespace spades {

// `Track`: the values that one property takes at given times of a clip. Numbers glide from each value to the next;
// anything else switches.
class TrackItem : public QObject {
    Q_OBJECT
    // By default the item that holds the clip.
    Q_PROPERTY(QObject* target MEMBER _Target)
    Q_PROPERTY(QString property MEMBER _PropertyName)
    Q_PROPERTY(QList<double> times MEMBER _Times NOTIFY keysChanged)
    Q_PROPERTY(QVariantList values MEMBER _Values NOTIFY keysChanged)
    Q_PROPERTY(QString ease MEMBER _EaseName)
    // Makes the numbers a switch: whether each is above this. It turns in the step in which a track of the same numbers
    // passes it, and costs less than a binding that would compare that track's property at every step.
    Q_PROPERTY(double above MEMBER _Above)

public:
    explicit TrackItem(QObject* parent = nullptr);

    float End() const { return _Times.empty() ? 0 : static_cast<float>(_Times.last()); }
    void Prepare(QObject* holder);
    void Show(float time);

Q_SIGNALS:
    void keysChanged();

private:
    // The values as numbers, where they are, looked at once rather than at every step.
    void ReadNumbers();

    QObject* _Target = nullptr;
    QString _PropertyName;
    QList<double> _Times;
    QVariantList _Values;
    QString _EaseName = "OutQuad";
    double _Above = std::numeric_limits<double>::quiet_NaN();
    QQmlProperty _Property;
    Ease _Ease = Ease::OutQuad;
    QVariant _Shown;
    // What was written last, if it was a number (or a switch, as 0 or 1), compared without a variant.
    std::optional<double> _ShownNumber;
    std::vector<double> _Numbers;
    std::vector<bool> _IsNumber;
    bool _NumbersRead = false;
};

// `Clip`: a named animation of a template, stepped by the world's clock, so its length is known and runs repeat.
class ClipItem : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_CLASSINFO("DefaultProperty", "tracks")
    Q_PROPERTY(QString name MEMBER _Name)
    // Further names of the same clip.
    Q_PROPERTY(QStringList aliases MEMBER _Aliases)
    // By default the time of the last value.
    Q_PROPERTY(double length MEMBER _Length)
    // Plays whenever the item that holds it becomes active.
    Q_PROPERTY(bool autoPlay MEMBER _AutoPlay)
    Q_PROPERTY(bool loop MEMBER _Loop)
    // The clip to go on with.
    Q_PROPERTY(QString next MEMBER _Next)
    Q_PROPERTY(QString sound MEMBER _Sound)
    Q_PROPERTY(QQmlListProperty<spades::TrackItem> tracks READ Tracks)

public:
    using QObject::QObject;

    static ClipItem* Find(QQuickItem& holder, const QString& name);
    // The holder's own clips or, if it has none, those below it.
    static QList<ClipItem*> All(QQuickItem& holder);
    static void StepAll(float seconds);
    static bool AnyPlaying();

    Q_INVOKABLE void play();
    void Stop() { _Playing = false; }
    void ReturnToEntry();
    bool IsPlaying() const { return _Playing; }
    // Whether it was the last of its neighbours to start.
    bool IsCurrent() const { return _Current; }
    float Length() const;

    float Speed = 1;

private:
    QQmlListProperty<TrackItem> Tracks() { return {this, &_Tracks}; }
    QList<ClipItem*> Neighbours() const;
    void classBegin() override {}
    void componentComplete() override;
    void Step(float seconds);

    QString _Name;
    QStringList _Aliases;
    double _Length = 0;
    bool _AutoPlay = false;
    bool _Loop = false;
    QString _Next;
    QString _Sound;
    QList<TrackItem*> _Tracks;
    float _Time = 0;
    bool _Playing = false;
    // Until its first step, whose frame may have been spent building what it animates.
    bool _Unseen = false;
    bool _Current = false;
    bool _Listed = false;
};

} // namespace spades
