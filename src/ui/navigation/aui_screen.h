#pragma once

#include "engine/signal.h"
#include "foundation/flux/observer.h"
#include "ui/model/layers.h"
#include "ui/model/navigation_events.h"

namespace spades {

// The base of every screen, driven by UIManager. While it is pushed a screen observes the game store, from the moment
// there is one. It takes no taps while it opens or closes. Its template is a `Screen` of the kit.
class AUIScreen : public BaseSceneObserver {
public:
    void Setup(ScreenID id, std::string_view templateName, int layer);

    // An override calls these two first, and later reports PushFinished or PopFinished once: until then the manager
    // starts nothing else.
    virtual void OnPush(const std::any& data);
    virtual void OnPop();
    virtual void OnFocus() {}
    virtual void OnFocusLost() {}
    // The screen's way of asking to be closed. By default it pops itself, if it is still open.
    virtual void OnClose();
    void Refresh(IFluxEvent) override {}

    ScreenID Id() const { return _Id; }
    const std::string& TemplateName() const { return _TemplateName; }
    int Layer() const { return _Layer; }
    // From the start of its push to the start of its pop.
    bool IsOpen() const { return _Open; }
    // Whether it keeps the game paused: from PauseGame to the start of its pop.
    bool HoldsGamePaused() const { return _HoldsGamePaused; }
    // Keeps the table dimmed at full while the screen opens or closes, for the one that takes over from it or that
    // it takes over from.
    void HoldDim(bool held) { Self().Set("dimHeld", held); }
    bool HoldsDim() const { return Self().GetBool("dimHeld"); }

    const bool KeepCached = Self().GetBool("keepCached");
    // Counted from 1 over the session.
    const int KeepCachedFrom = Self().GetInt("keepCachedFrom");
    // How long it takes to open or close, in seconds.
    const float PopDelay = Self().GetFloat("popDelay");

    Signal<AUIScreen&> OnPushFinished;
    Signal<AUIScreen&> OnPopFinished;

protected:
    virtual void OnSetup() {}

    void PushFinished() { OnPushFinished.Raise(*this); }
    void PopFinished() { OnPopFinished.Raise(*this); }
    // Both last until the pop.
    void ObserveAppStore();
    void ObserveWeeklyStore();
    // For a screen that stops the game while it is open. Several may be open at once, over each other or one queued
    // behind another, so once closed it asks for ResumeGameUnlessHeld rather than resuming the game itself.
    void PauseGame();

private:
    Routine WaitForGameStore();
    Routine BlockInputWhileOpening();

    ScreenID _Id;
    std::string _TemplateName;
    int _Layer = 0;
    bool _Open = false;
    bool _HoldsGamePaused = false;
    RoutineSlot _WaitForGameStoreRoutine;
    RoutineSlot _InputBlock;
};

// Lets the game run again, unless a screen on the stack still keeps it paused.
void ResumeGameUnlessHeld();

enum class PopupSounds { OpenAndClose, CloseOnly, None };

// A screen that opens and closes in the standard way, with the popup sounds and its template's clip "Close". A part
// named "Close" is bound to OnClose. Most screens only override Fill.
class AUIPopup : public AUIScreen {
public:
    explicit AUIPopup(PopupSounds sounds = PopupSounds::OpenAndClose);

    void OnPush(const std::any& data) override;
    void OnPop() override;

protected:
    // Shows the payload and the stores' state, at each push.
    virtual void Fill(const std::any& /*data*/) {}

    Animator _Animator = Self();

private:
    const PopupSounds _Sounds;
};

} // namespace spades
