#pragma once

#include "foundation/singletons/scene_singleton.h"
#include "ui/navigation/aui_panel.h"
#include "ui/navigation/aui_screen.h"

#include <deque>
#include <map>
#include <variant>

namespace spades {

enum class ScreenState { Ready, Push, Pop };

// Owns the stack of screens. It turns the navigation events that the app store passes on into requests, and carries
// them out one at a time, each after the screen before it has finished opening or closing.
class UIManager : public SceneSingleton<UIManager>, public IObserver {
public:
    // Every request before this is ignored.
    void Load();
    void Refresh(IFluxEvent event) override;

    // A push is ignored while a screen with that id is on the stack, when it is asked for and when its turn comes.
    void QueuePush(ScreenID id, std::any data, int layer, PushedDelegate callback = {});
    void QueuePopTo(ScreenID id, bool include, PoppedDelegate callback = {});
    void QueuePop(PoppedDelegate callback = {});
    // For an overlay of the table that goes in this frame: a screen pushed in the same frame shows its dimming at once
    // rather than fading it in over the bare table.
    void HandOverDim();

    AUIScreen* GetTopScreen() const { return _ScreenStack.empty() ? nullptr : _ScreenStack.front(); }
    AUIScreen* GetScreen(ScreenID id) const;
    // The top comes first.
    const std::deque<AUIScreen*>& Screens() const { return _ScreenStack; }
    // Whether no screen is opening, closing or waiting to.
    bool IsIdle() const { return _State == ScreenState::Ready && _Queue.empty(); }

    void OpenPanel(PanelID id, std::any data);
    void ClosePanel(PanelID id);
    AUIPanel* GetPanel(PanelID id) const;

    // These two throw when what is open is of another class.
    template <class T>
    T* GetScreen(ScreenID id) const {
        return GetScreen(id) ? &dynamic_cast<T&>(*GetScreen(id)) : nullptr;
    }
    template <class T>
    T* GetPanel(PanelID id) const {
        return GetPanel(id) ? &dynamic_cast<T&>(*GetPanel(id)) : nullptr;
    }

    Signal<ScreenID> OnScreenOpened;
    Signal<ScreenID> OnScreenClosed;

private:
    struct QueuedScreenPush {
        ScreenID ID;
        std::any Data;
        PushedDelegate OnScreenPushed;
        int Layer;
    };
    struct QueuedScreenPop {
        ScreenID ID;
        PoppedDelegate OnScreenPopped;
    };

    bool CanExecuteNextQueueItem() const { return _State == ScreenState::Ready && !_Queue.empty(); }
    void WorkQueue();
    void ExecuteNextQueueItem();
    void Execute(const QueuedScreenPush& request);
    void Execute(const QueuedScreenPop& request);
    AUIScreen& Obtain(const QueuedScreenPush& request);
    int OrderFor(const Node& screen, int layer) const;
    void HandlePushFinished(AUIScreen& screen);
    void HandlePopFinished(AUIScreen& screen);
    bool IsPushQueued() const;
    void LogTopScreen() const;

    std::map<std::string_view, AUIScreen*> _ScreenCache;
    // How often each screen that is kept has closed.
    std::map<std::string_view, int> _Closings;
    std::map<std::string_view, AUIPanel*> _PanelCache;
    std::map<std::string_view, AUIPanel*> _ActivePanels;
    std::deque<std::variant<QueuedScreenPush, QueuedScreenPop>> _Queue;
    std::deque<AUIScreen*> _ScreenStack;
    ScreenState _State = ScreenState::Ready;
    bool _Init = false;
    PushedDelegate _ActivePushCallback;
    PoppedDelegate _ActivePopCallback;
    // The screen whose pop is under way.
    AUIScreen* _Closing = nullptr;
    // The frame in which a dimmed overlay last went, to be taken over by a push in that frame.
    std::int64_t _DimHandedOverIn = -1;
};

} // namespace spades
