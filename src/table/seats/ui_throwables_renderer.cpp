/*
 * Listens to the app store for throws and plays each accepted one as a flight of a pooled item
 * between two seats' avatars.
 */
#include "table/seats/ui_throwables_renderer.h"

#include "foundation/flux/dispatcher.h"
#include "game/model/game_events.h"
#include "table/pools/objects_spawner.h"
#include "table/seats/seat_layers.h"
#include "table/seats/ui_throwable.h"

namespace spades {

void UIThrowablesRenderer::Start() {
    if (IStore* app = Dispatcher::GetStore(StoreIDs::Spades))
        app->RegisterObserver(this);
}

void UIThrowablesRenderer::Refresh(IFluxEvent event) {
    // A throw without Data is passed over, such as the bare request that a seat's ThrowItem
    // dispatches.
    if (const auto* item = event.As<ThrowItemEvent>(); item && item->Data)
        ThrowItemAt(item->SourcePlayerID, item->TargetPlayerID, *item->Data);
}

void UIThrowablesRenderer::ThrowItemAt(int source, int target, const Throwable& data) {
    if (IsSeat(source) && IsSeat(target))
        _ThrowHandle.StartIfIdle(ThrowItemAtRoutine(GetPlayerAvatarRT(source), GetPlayerAvatarRT(target), data));
}

Routine UIThrowablesRenderer::ThrowItemAtRoutine(Node source, Node target, Throwable data) {
    const Ref<UIThrowable> item = ObjectsSpawner::Instance().Take<UIThrowable>(data.PoolName);
    if (!item)
        co_return;
    item->SetLayer(SeatLayers::ThrownItem);
    item->Hit(source, target, data);
    // The reference may become empty during the flight, so it is tested at each poll and once more
    // before the item is released.
    co_await WaitWhile([&item] { return item && item->IsAnimating(); });
    if (item)
        item->Release();
}

} // namespace spades
