#pragma once

#include "engine/component.h"

#include <deque>
#include <map>

namespace spades {

// The component of an object that a Recycler hands out and takes back.
class PoolingObject : public Component {
public:
    // Counts from 1 over all pools, and stays with the object for life.
    int PoolingObjectID() const { return _PoolingObjectID; }
    // True while it is handed out.
    bool Instantiated() const { return _Instantiated; }

protected:
    // Each time it is handed out, new or used, and each time it is returned.
    virtual void OnCreation() {}
    virtual void OnRecycled() {}

private:
    friend class Recycler;

    int _PoolingObjectID = 0;
    std::string _TemplateID;
    bool _Instantiated = false;
};

// A kind of pooled object: the name of its queue, and how to make a new one.
//
//     PoolTemplate _Row{"Row", [this]() -> PoolingObject& { return Self().Spawn("row").Add<InspectorRow>(); }};
struct PoolTemplate {
    std::string ID;
    std::function<PoolingObject&()> Make;
};

// An object pool for lists that scroll or refresh often. Returned objects wait out of sight, oldest first. Making and
// destroying are both spread over time: one object a frame when warming up, a few at each trimming.
class Recycler final : public Component {
public:
    // A delay of 0 switches trimming off, and a limit of 0 is no limit.
    explicit Recycler(float cleanupDelay = 10, int defaultMaxObjects = 10);

    // A used object is still in the bin: the caller gives it its parent.
    PoolingObject& Create(const PoolTemplate& kind);
    // Returning an object twice is harmless.
    void Recycle(PoolingObject& item);

    // Sets the limit of a queue that is not there yet, and fills it.
    void InitializeQueue(const PoolTemplate& kind, int maxObjects, int preWarmAmount);
    // Always a new object.
    PoolingObject& PreWarm(const PoolTemplate& kind);

    const Node& RecycleBin() const { return _RecycleBin; }

private:
    struct RecycleQueue {
        int MaxObjects = 0;
        std::deque<Ref<PoolingObject>> Objects{};

        PoolingObject* TakeOldest();
    };

    void Start() override;
    static PoolingObject& HandOut(PoolingObject& item);
    Routine WarmUp(PoolTemplate kind, int amount);
    Routine Trim();

    float _CleanupDelay;
    int _DefaultMaxObjects;
    Node _RecycleBin = Node::Create("RecycleBin", Self());
    std::map<std::string, RecycleQueue> _Bin;
};

} // namespace spades
