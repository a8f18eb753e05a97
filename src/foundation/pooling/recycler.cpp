/*
 * Keeps returned objects for reuse, in one queue per template ID. Create takes the longest-waiting
 * live object from the queue of its template, or makes a new one when there is none, and Recycle
 * puts an object back at the end. The _Instantiated flag ties the two together: HandOut sets it
 * and Recycle clears it.
 */
#include "foundation/pooling/recycler.h"

#include "engine/world.h"

namespace spades {
namespace {

constexpr int kMostDestroyedPerPass = 10;

struct PoolingIDs {
    int Last = 0;
};

} // namespace

// Passes over objects that someone destroyed while they waited.
PoolingObject* Recycler::RecycleQueue::TakeOldest() {
    PoolingObject* oldest = nullptr;
    // The pop also runs after the round that finds an object, so the result leaves the queue:
    // destroyed, A, B returns A and leaves B.
    for (; !oldest && !Objects.empty(); Objects.pop_front())
        oldest = Objects.front().Get();
    return oldest;
}

Recycler::Recycler(float cleanupDelay, int defaultMaxObjects)
    : _CleanupDelay(cleanupDelay), _DefaultMaxObjects(defaultMaxObjects) {
    _RecycleBin.Hide();
}

void Recycler::Start() {
    if (_CleanupDelay > 0)
        StartRoutine(Trim());
}

PoolingObject& Recycler::Create(const PoolTemplate& kind) {
    const auto queue = _Bin.find(kind.ID);
    PoolingObject* used = queue == _Bin.end() ? nullptr : queue->second.TakeOldest();
    return used ? HandOut(*used) : PreWarm(kind);
}

PoolingObject& Recycler::PreWarm(const PoolTemplate& kind) {
    PoolingObject& item = kind.Make();
    item._PoolingObjectID = ++World::Get<PoolingIDs>().Last;
    item._TemplateID = kind.ID;
    return HandOut(item);
}

PoolingObject& Recycler::HandOut(PoolingObject& item) {
    item._Instantiated = true;
    item.OnCreation();
    return item;
}

void Recycler::Recycle(PoolingObject& item) {
    // Without this check a second return would queue the object twice, and two callers could get
    // it.
    if (!std::exchange(item._Instantiated, false))
        return;
    // The default limit applies only when the queue does not exist yet; otherwise its own limit
    // stays.
    _Bin.try_emplace(item._TemplateID, RecycleQueue{_DefaultMaxObjects}).first->second.Objects.emplace_back(item);
    item.Self().SetParent(_RecycleBin, false);
    item.OnRecycled();
}

void Recycler::InitializeQueue(const PoolTemplate& kind, int maxObjects, int preWarmAmount) {
    _Bin.try_emplace(kind.ID, RecycleQueue{maxObjects});
    StartRoutine(WarmUp(kind, std::min(maxObjects, preWarmAmount)));
}

// Takes the template by value because the routine outlives the call that started it.
Routine Recycler::WarmUp(PoolTemplate kind, int amount) {
    for (int made = 0; made < amount; ++made) {
        co_await NextFrame();
        Recycle(PreWarm(kind));
    }
}

Routine Recycler::Trim() {
    while (true) {
        co_await Wait(_CleanupDelay);
        for (auto& [id, queue] : _Bin) {
            // Signed, so a queue below its limit gives a negative surplus and loses nothing. With
            // 25 waiting and a limit of 10, this pass destroys 10 and the next 5.
            const int surplus = queue.MaxObjects > 0 ? static_cast<int>(queue.Objects.size()) - queue.MaxObjects : 0;
            for (int left = std::min(surplus, kMostDestroyedPerPass); left > 0; --left)
                if (const PoolingObject* item = queue.TakeOldest())
                    item->Self().Destroy();
        }
    }
}

} // namespace spades
