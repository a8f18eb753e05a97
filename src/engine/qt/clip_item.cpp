/*
 * Plays clips, which drive properties of items through tracks of timed values. Playing a clip
 * stops its siblings, enters it in the world's list and shows its first values at once; the list
 * is then stepped with the time passed. Each step advances the clip, loops or ends it, has its
 * tracks write what changed, and may start the clip named as next. A clip needs a parent, because
 * its neighbours are looked up there.
 */
#include "engine/qt/clip_item.h"

#include "base/log.h"
#include "engine/scene.h"
#include "engine/world.h"

#include <QQmlInfo>

namespace spades {
namespace {

// Holds weak pointers, so a clip destroyed while listed reads as null and is swept out after the
// next step.
struct PlayingClips : std::vector<QPointer<ClipItem>> {};

// Text that could be converted is still no number, so it is held until the next key and not
// blended.
bool IsNumber(const QVariant& value) {
    return value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int;
}

} // namespace

TrackItem::TrackItem(QObject* parent) : QObject(parent) {
    connect(this, &TrackItem::keysChanged, this, [this] { _NumbersRead = false; });
}

void TrackItem::Prepare(QObject* holder) {
    // Forgets what was last shown, so that a new start writes its values even if they are the
    // same: the property may have been changed by others since.
    _Shown.clear();
    _ShownNumber.reset();
    if (_Property.isValid())
        return;
    _Property = QQmlProperty(_Target ? _Target : holder, _PropertyName);
    const std::optional<Ease> ease = ParseEnum<Ease>(_EaseName.toStdString());
    _Ease = ease.value_or(Ease::Linear);
    if (!_Property.isWritable() || !ease || _Times.empty() || _Times.size() != _Values.size())
        qmlWarning(this) << "needs a writable property, a known ease, and one value for each time";
}

void TrackItem::ReadNumbers() {
    _NumbersRead = true;
    _Numbers.assign(_Values.size(), 0);
    _IsNumber.assign(_Values.size(), false);
    for (qsizetype i = 0; i < _Values.size(); ++i) {
        _IsNumber[i] = IsNumber(_Values.at(i));
        _Numbers[i] = _Values.at(i).toDouble();
    }
}

void TrackItem::Show(float time) {
    if (_Times.empty() || _Times.size() != _Values.size())
        return;
    if (!_NumbersRead)
        ReadNumbers();
    // The small margin lets a time that falls just short of a key through rounding count as having
    // reached it. Before the first key this is 0, and the first value is shown unblended.
    const qsizetype next = std::ranges::upper_bound(std::as_const(_Times), time + 1e-5) - _Times.cbegin();
    const qsizetype last = std::max<qsizetype>(next - 1, 0);
    if (!_IsNumber[last]) {
        _ShownNumber.reset();
        if (const QVariant& value = _Values.at(last); std::exchange(_Shown, value) != value)
            _Property.write(value);
        return;
    }
    // Numbers are compared as numbers, whether written as whole or not, as their variants were.
    double number = _Numbers[last];
    const bool between = next > 0 && next < _Times.size();
    if (between) {
        // With ordered times the next key lies strictly later, so the divisor is not zero even if
        // two keys share a time. Keys 10 at 0 s and 20 at 0.5 s give 15 at 0.25 s with a linear
        // ease.
        const auto t = static_cast<float>((time - _Times.at(last)) / (_Times.at(next) - _Times.at(last)));
        number = Lerp(number, _Numbers[next], Evaluate(_Ease, t));
    }
    // A threshold turns the blended number into true or false: above 0.5, a linear run from 0 to 1
    // switches on just past its middle.
    const bool isSwitch = !std::isnan(_Above);
    if (isSwitch)
        number = number > _Above ? 1 : 0;
    if (std::exchange(_ShownNumber, number) == number)
        return;
    _Shown.clear();
    // Outside a blend the key's own variant is written, so a whole number stays whole.
    _Property.write(isSwitch ? QVariant(number > 0) : between ? QVariant(number) : _Values.at(last));
}

ClipItem* ClipItem::Find(QQuickItem& holder, const QString& name) {
    // Direct children are searched first, so a clip of the same name deeper down does not win over
    // the holder's own.
    for (const auto depth : {Qt::FindDirectChildrenOnly, Qt::FindChildrenRecursively})
        for (ClipItem* clip : holder.findChildren<ClipItem*>(depth))
            if (clip->_Name == name || clip->_Aliases.contains(name))
                return clip;
    return nullptr;
}

QList<ClipItem*> ClipItem::All(QQuickItem& holder) {
    const QList<ClipItem*> own = holder.findChildren<ClipItem*>(Qt::FindDirectChildrenOnly);
    return own.empty() ? holder.findChildren<ClipItem*>() : own;
}

void ClipItem::StepAll(float seconds) {
    auto& clips = World::Get<PlayingClips>();
    // The count is fixed and the list indexed, because a step can start another clip and make the
    // list grow. Clips added this way are first stepped in the next round.
    for (size_t i = 0, count = clips.size(); i < count; ++i)
        if (clips[i] && clips[i]->_Playing)
            clips[i]->Step(seconds);
    // The flag is updated along with the removal, so that a later play lists the clip again. One
    // that was restarted during the round stays listed.
    std::erase_if(clips, [](const QPointer<ClipItem>& clip) { return !clip || !(clip->_Listed = clip->_Playing); });
}

bool ClipItem::AnyPlaying() {
    return std::ranges::any_of(World::Get<PlayingClips>(),
                               [](const QPointer<ClipItem>& clip) { return clip && clip->_Playing; });
}

void ClipItem::play() {
    for (ClipItem* neighbour : Neighbours())
        neighbour->_Playing = neighbour->_Current = neighbour == this;
    // Listing a clip twice would step it twice in a round.
    if (!std::exchange(_Listed, true))
        World::Get<PlayingClips>().emplace_back(this);
    _Time = 0;
    _Unseen = true;
    for (TrackItem* track : std::as_const(_Tracks)) {
        track->Prepare(parent());
        track->Show(0);
    }
    if (!_Sound.isEmpty())
        TryOrLog([&] { Scene().OnSound.Raise(_Sound.toStdString()); });
}

void ClipItem::ReturnToEntry() {
    _Playing = _Current = false;
    // The neighbours include this clip, so one that plays by itself starts over here.
    for (ClipItem* neighbour : Neighbours())
        if (neighbour->_AutoPlay)
            neighbour->play();
}

float ClipItem::Length() const {
    auto length = static_cast<float>(_Length);
    for (const TrackItem* track : _Tracks)
        length = std::max(length, track->End());
    return length;
}

QList<ClipItem*> ClipItem::Neighbours() const {
    return parent()->findChildren<ClipItem*>(Qt::FindDirectChildrenOnly);
}

void ClipItem::componentComplete() {
    auto* holder = qobject_cast<QQuickItem*>(parent());
    if (!holder || !_AutoPlay)
        return;
    const auto follow = [this, holder] { holder->isVisible() ? play() : Stop(); };
    connect(holder, &QQuickItem::visibleChanged, this, follow);
    // Called once by hand, since a holder that is already visible sends no change. Later on, each
    // showing plays the clip from its start.
    follow();
}

void ClipItem::Step(float seconds) {
    // Its start was never shown if the frame went on building a screen: it moves on by one frame at most, so that a
    // popup's dimming fades in as it fades out rather than appearing at once.
    if (std::exchange(_Unseen, false))
        seconds = std::min(seconds, 1.0f / static_cast<float>(World::Current().Time().TargetFrameRate()));
    const float length = Length();
    _Time += seconds * Speed;
    // With a length of 1, a time of 1.25 wraps to 0.25. A looping clip of no length takes the
    // other branch and ends.
    if (_Loop && length > 0)
        _Time = std::fmod(_Time, length);
    else
        _Playing = _Time < length - 1e-4f;
    // On ending, the tracks are shown at the exact length, so the final values are reached however
    // far the step overshot. This comes before the next clip starts, whose first values must win.
    for (TrackItem* track : std::as_const(_Tracks))
        track->Show(_Playing ? _Time : length);
    if (!_Playing && !_Next.isEmpty())
        for (ClipItem* neighbour : Neighbours())
            if (neighbour->_Name == _Next)
                neighbour->play();
}

} // namespace spades
