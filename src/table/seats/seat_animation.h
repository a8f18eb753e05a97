#pragma once

#include "engine/component.h"

#include <map>

namespace spades {

// One scripted movement of a part of a seat. The members of a family share their parts and say how they rest; each
// member states only its kind and its steps.
template <class KindType>
class SeatAnimation : public Component {
public:
    using Kind = KindType;

    explicit SeatAnimation(Kind kind) : _Animation(kind) {}

    Kind Animation() const { return _Animation; }
    bool IsPlaying() const { return _Steps.IsPlaying(); }

    // From the resting state. Even a member without steps plays for one frame.
    void Play() {
        ResetObjects();
        _Steps = Owner::Play(Steps());
    }
    // Leaves the parts as they are.
    void Stop() { _Steps.Kill(); }

protected:
    virtual void ResetObjects() = 0;
    // Sets the first picture and describes the rest.
    virtual Tween Steps() = 0;

    static void Put(const Node& part, bool shown, float scale = 1) {
        part.SetActive(shown);
        part.SetScale(scale);
    }

private:
    Kind _Animation;
    Tween _Steps;
};

// The members of one family on one seat, of which one plays at a time.
template <class Family>
class SeatAnimations {
public:
    using Kind = typename Family::Kind;

    // Puts one of each member on the object.
    template <class... Members>
    static SeatAnimations Of(const Node& node) {
        SeatAnimations family;
        for (Family* member : {static_cast<Family*>(&node.Add<Members>())...})
            family._Members.emplace(member->Animation(), member);
        return family;
    }

    // The one last started.
    Kind Current() const { return _Current; }
    bool IsPlaying() const { return _Members.at(_Current)->IsPlaying(); }

    void Set(Kind kind) {
        _Members.at(_Current)->Stop();
        _Current = kind;
        _Members.at(kind)->Play();
    }

private:
    std::map<Kind, Family*> _Members;
    Kind _Current{};
};

} // namespace spades
