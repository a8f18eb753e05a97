/*
 * Runs screen changes strictly one after another. Events arrive in Refresh and become queue
 * entries; WorkQueue executes the front one whenever the state is Ready. Execute sets the state to
 * Push or Pop, and the screen's finished signal leads to a handler that restores Ready, runs the
 * caller's callback and works the queue again. A screen that never reports its finish therefore
 * blocks those behind it. Panels bypass the queue and open or close at once.
 */
#include "ui/navigation/ui_manager.h"

#include "base/log.h"
#include "services/analytics/analytics_manager.h"
#include "ui/navigation/screen_classes.h"

namespace spades {
namespace {

// Takes the entry out of the cache and shows it above its siblings.
template <class T>
T* Revive(std::map<std::string_view, T*>& cache, std::string_view name) {
    // Extracting removes the entry, so a screen or panel in use is never also in the cache.
    const auto entry = cache.extract(name);
    if (entry.empty())
        return nullptr;
    entry.mapped()->Self().SetAsLastSibling();
    entry.mapped()->Self().Show();
    return entry.mapped();
}

template <class T>
void Retire(std::map<std::string_view, T*>& cache, std::string_view name, T& closed, bool kept) {
    closed.Self().Hide();
    // The cache holds one instance per name. If the name is already taken, emplace fails and the
    // closed one is destroyed even though it was to be kept.
    if (!kept || !cache.emplace(name, &closed).second)
        closed.Self().Destroy();
}

} // namespace

void UIManager::Load() {
    Self().SetName("UIManager");
    _Init = true;
    if (IStore* appStore = Dispatcher::GetStore(StoreIDs::Spades))
        appStore->RegisterObserver(this);
}

void UIManager::Refresh(IFluxEvent event) {
    if (const auto* push = event.As<PushScreenEvent>())
        QueuePush(push->ScreenID, push->Payload, push->Layer, push->OnPush);
    else if (const auto* popTo = event.As<PopScreenToEvent>())
        QueuePopTo(popTo->ScreenID, popTo->Include, popTo->OnPop);
    else if (const auto* pop = event.As<PopScreenEvent>())
        QueuePop(pop->OnPop);
    else if (const auto* open = event.As<OpenPanelEvent>())
        OpenPanel(open->PanelID, open->Payload);
    else if (const auto* close = event.As<ClosePanelEvent>())
        ClosePanel(close->PanelID);
}

void UIManager::QueuePush(ScreenID id, std::any data, int layer, PushedDelegate callback) {
    if (!_Init || GetScreen(id))
        return;
    _Queue.emplace_back(QueuedScreenPush{id, std::move(data), std::move(callback), layer});
    // As when a screen closes itself to open another: the table stays dimmed between the two.
    if (_Closing)
        _Closing->HoldDim(true);
    WorkQueue();
}

void UIManager::QueuePopTo(ScreenID id, bool include, PoppedDelegate callback) {
    // Runs from the top down. With C over B over A, a pop to A queues C and B, and A as well if it
    // is included. The callback goes with the target's own pop.
    for (const AUIScreen* screen : _ScreenStack) {
        if (screen->Id() == id) {
            if (include)
                _Queue.emplace_back(QueuedScreenPop{id, std::move(callback)});
            break;
        }
        _Queue.emplace_back(QueuedScreenPop{screen->Id()});
    }
    // Only after the loop, because executing a pop changes the stack that the loop walks through.
    WorkQueue();
}

void UIManager::QueuePop(PoppedDelegate callback) {
    // The top is chosen now, not when the request's turn comes. Two such calls made while the
    // manager is busy name the same screen, and Execute drops the second.
    if (const AUIScreen* top = GetTopScreen())
        QueuePopTo(top->Id(), true, std::move(callback));
}

void UIManager::HandOverDim() {
    _DimHandedOverIn = World::Current().Time().FrameCount();
}

bool UIManager::IsPushQueued() const {
    return std::ranges::any_of(_Queue,
                               [](const auto& request) { return std::holds_alternative<QueuedScreenPush>(request); });
}

AUIScreen* UIManager::GetScreen(ScreenID id) const {
    const auto found = std::ranges::find(_ScreenStack, id, &AUIScreen::Id);
    return found == _ScreenStack.end() ? nullptr : *found;
}

// A request that is discarded or fails leaves the manager ready, and so holds up none behind it.
void UIManager::WorkQueue() {
    while (CanExecuteNextQueueItem())
        TryOrLog([this] { ExecuteNextQueueItem(); });
}

void UIManager::ExecuteNextQueueItem() {
    // Taken out of the queue before it runs, since the screen may queue further requests or finish
    // at once and so start the next one from inside this call.
    const auto request = std::move(_Queue.front());
    _Queue.pop_front();
    std::visit([this](const auto& head) { Execute(head); }, request);
}

void UIManager::Execute(const QueuedScreenPush& request) {
    // Asked for twice while the manager was busy, as by a double tap while another screen closed.
    if (GetScreen(request.ID))
        return;
    // The state changes first, since a screen may ask for another while it is being made.
    _State = ScreenState::Push;
    AUIScreen* made = nullptr;
    if (!TryOrLog([&] { made = &Obtain(request); })) {
        _State = ScreenState::Ready;
        return;
    }
    AUIScreen& screen = *made;
    // Also clears a hold that a revived screen kept from its last closing, unless the dim was
    // handed over in this very frame.
    screen.HoldDim(_DimHandedOverIn == World::Current().Time().FrameCount());
    if (AUIScreen* covered = GetTopScreen())
        covered->OnFocusLost();
    _ScreenStack.push_front(&screen);
    // The callback and the connection must be in place before OnPush, because a popup reports its
    // finish inside that call.
    _ActivePushCallback = request.OnScreenPushed;
    screen.OnPushFinished.Connect(*this, [this](AUIScreen& pushed) { HandlePushFinished(pushed); });
    // A failed OnPush is treated as finished; otherwise the state would stay at Push and nothing
    // else would run.
    if (!TryOrLog([&] { screen.OnPush(request.Data); }))
        screen.OnPushFinished.Raise(screen);
    if (_Queue.empty())
        screen.OnFocus();
    OnScreenOpened.Raise(screen.Id());
    LogTopScreen();
}

void UIManager::Execute(const QueuedScreenPop& request) {
    // A pop applies only to the screen it names, and only on top. A second pop from a double tap
    // thus does not close the screen underneath.
    if (_ScreenStack.empty() || GetTopScreen()->Id() != request.ID)
        return;
    AUIScreen& screen = *GetTopScreen();
    screen.OnFocusLost();
    _State = ScreenState::Pop;
    // Off the stack before OnPop runs, so the same id can be queued again while this screen is
    // still closing.
    _ScreenStack.pop_front();
    if (GetTopScreen() && _Queue.empty())
        GetTopScreen()->OnFocus();
    _ActivePopCallback = request.OnScreenPopped;
    _Closing = &screen;
    // Covers pushes that are already waiting; QueuePush covers those that arrive while _Closing is
    // set.
    screen.HoldDim(IsPushQueued());
    screen.OnPopFinished.Connect(*this, [this](AUIScreen& popped) { HandlePopFinished(popped); });
    if (!TryOrLog([&] { screen.OnPop(); }))
        screen.OnPopFinished.Raise(screen);
    OnScreenClosed.Raise(screen.Id());
    LogTopScreen();
}

AUIScreen& UIManager::Obtain(const QueuedScreenPush& request) {
    const std::string_view templateName = request.ID.DefaultTemplateName;
    AUIScreen* cached = Revive(_ScreenCache, templateName);
    AUIScreen& screen = cached ? *cached : World::Get<ScreenClasses>().Make<AUIScreen>(templateName, Self());
    const int order = OrderFor(screen.Self(), request.Layer);
    screen.Self().SetSortingOrder(order);
    if (!cached)
        screen.Setup(request.ID, templateName, order);
    return screen;
}

int UIManager::OrderFor(const Node& screen, int layer) const {
    const int wanted = layer > 0 ? layer : screen.GetInt("sortingOrder");
    // Below its opener nobody could see it or close it. Only the table's own overlay belongs underneath.
    const AUIScreen* opener = GetTopScreen();
    // A Message at 250 opened over the Store at 270 gets 271, while over the Menu at 210 it keeps
    // 250.
    return opener && wanted != Layers::Game ? std::max(wanted, opener->Self().SortingOrder() + 1) : wanted;
}

void UIManager::HandlePushFinished(AUIScreen& screen) {
    screen.OnPushFinished.Disconnect(*this);
    _State = ScreenState::Ready;
    // The member is emptied before the call, since the callback may start another push that stores
    // its own callback there. The state is already Ready, so that push can begin at once.
    if (const PushedDelegate callback = std::exchange(_ActivePushCallback, nullptr))
        callback(screen);
    WorkQueue();
}

void UIManager::HandlePopFinished(AUIScreen& screen) {
    screen.OnPopFinished.Disconnect(*this);
    _Closing = nullptr;
    if (screen.HoldsDim())
        HandOverDim();
    const std::string_view name = screen.Id().DefaultTemplateName;
    // With KeepCachedFrom at 2, the first closing counts 1 and destroys the screen, and the second
    // counts 2 and caches it. Screens without KeepCached are not counted.
    Retire(_ScreenCache, name, screen, screen.KeepCached && ++_Closings[name] >= screen.KeepCachedFrom);
    _State = ScreenState::Ready;
    if (const PoppedDelegate callback = std::exchange(_ActivePopCallback, nullptr))
        callback(screen.Id());
    WorkQueue();
}

void UIManager::LogTopScreen() const {
    AnalyticsManager::LogScreen(GetTopScreen() ? GetTopScreen()->Id().ToString() : "None");
}

void UIManager::OpenPanel(PanelID id, std::any data) {
    if (!_Init || GetPanel(id))
        return;
    if (AUIPanel* cached = Revive(_PanelCache, id.Name)) {
        _ActivePanels[id.Name] = cached;
        return;
    }
    auto& panel = World::Get<ScreenClasses>().Make<AUIPanel>(id.DefaultTemplateName, Self());
    panel.Setup(id, id.DefaultTemplateName, std::move(data));
    _ActivePanels[id.Name] = &panel;
    panel.OnOpen();
}

void UIManager::ClosePanel(PanelID id) {
    AUIPanel* panel = GetPanel(id);
    if (!panel)
        return;
    // Erased first, so GetPanel no longer finds the panel while its OnClose runs.
    _ActivePanels.erase(id.Name);
    panel->OnClose();
    Retire(_PanelCache, id.Name, *panel, panel->KeepCached);
}

AUIPanel* UIManager::GetPanel(PanelID id) const {
    const auto found = _ActivePanels.find(id.Name);
    return found == _ActivePanels.end() ? nullptr : found->second;
}

} // namespace spades
