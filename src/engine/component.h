#pragma once

#include "engine/node.h"
#include "engine/owner.h"
#include "engine/widgets.h"

namespace spades {

// The behaviour of a scene object, made with Node::Add and destroyed with the object. Its fields bind the template's
// parts by name, where they are declared:
//
//     Label _Total = Part("Total");
//     Button _Confirm = Bind("Confirm", &UIBidScreen::SendBid);
//     UIDiamondsBarRenderer& _Diamonds = Part("Diamonds").Add<UIDiamondsBarRenderer>();
//
// An error in a hook is logged and goes no further, except that an error in Awake reaches whoever made the component.
class Component : public Owner {
public:
    Component();

    const Node& Self() const { return _Self; }
    Node Part(std::string_view path) const { return _Self.Part(path); }

    // Whether it is switched on and its object is active.
    bool IsEnabled() const { return _Live; }
    void SetEnabled(bool enabled);

protected:
    // Binds a button of the template to a method or a callback.
    Button Bind(std::string_view path, std::function<void()> onClick) const;
    template <class T, class Result>
    Button Bind(std::string_view path, Result (T::*onClick)()) {
        return Bind(path, [this, onClick] { (static_cast<T*>(this)->*onClick)(); });
    }

    // The creation hook.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, in the first frame in which it is enabled.
    virtual void Start() {}
    // Overrides do not call these two, which is how the engine learns who needs them.
    virtual void Update() { _WantsUpdate = false; }
    virtual void LateUpdate() { _WantsLateUpdate = false; }
    // For an Update that looks only at what changes in frames that run anyway: it then never wakes a sleeping window.
    void UpdateOnlyWhenAwake() { _UpdateWakes = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneGraph;
    friend class World;

    Node _Self;
    bool _Enabled = true;
    bool _Live = false;
    bool _Started = false;
    bool _WantsUpdate = true;
    bool _WantsLateUpdate = true;
    bool _UpdateWakes = true;
};

} // namespace spades
