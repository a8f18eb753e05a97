#pragma once

#include "foundation/singletons/scene_singleton.h"
#include "table/pools/object_pool.h"

#include <map>

namespace spades {

// The named pools of short-lived display objects: flying rewards, avatar icons, badges and thrown items.
//
//     if (PoolObject* icon = ObjectsSpawner::Instance().Take("Diamonds"))
//         icon->SetLayer(layer);
class ObjectsSpawner final : public SceneSingleton<ObjectsSpawner> {
public:
    // Does nothing when there is a pool of that name.
    void AddPool(const std::string& key, int defaultCapacity, int maxCapacity, std::string_view templateName);
    const std::map<std::string, ObjectPool, std::less<>>& ObjectPools() const { return _ObjectPools; }

    // Null when there is no such pool, or its template is missing.
    template <class T = PoolObject>
    T* Take(std::string_view key) {
        const auto pool = _ObjectPools.find(key);
        return pool == _ObjectPools.end() ? nullptr : pool->second.Get<T>();
    }

private:
    bool PersistOnLoad() const override { return false; }
    void Initialize() override;

    std::map<std::string, ObjectPool, std::less<>> _ObjectPools;
};

} // namespace spades
