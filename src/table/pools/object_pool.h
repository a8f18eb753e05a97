#pragma once

#include "engine/bundle.h"
#include "engine/component.h"

namespace spades {

class ObjectPool;

// A display object that is borrowed from a pool for a moment. Objects with behaviour of their own derive from it.
class PoolObject : public Component {
public:
    void SetPool(ObjectPool& pool);
    void SetLayer(int layer) { Self().SetSortingOrder(layer); }
    // Throws when the object is in its pool already.
    void Release();

private:
    Ref<ObjectPool> _Pool;
};

// Keeps released instances of one template, hidden under a shelf object, until they are wanted again.
class ObjectPool : public Owner {
public:
    ObjectPool(std::optional<Asset> objectTemplate, Node shelf, int defaultCapacity, int maxCapacity);

    // The object released last, or else a new one with a T on it. Null when the template is missing. All users of a
    // pool ask for the same T.
    template <class T = PoolObject>
    T* Get() {
        PoolObject* object = TakeKept();
        if (!object && _Template)
            object = &_Template->Instantiate(_Shelf).Add<T>();
        if (object)
            OnSpawn(*object);
        return dynamic_cast<T*>(object);
    }

    void Release(PoolObject& object);
    int CountInactive() const { return static_cast<int>(_Kept.size()); }

private:
    PoolObject* TakeKept();
    void OnSpawn(PoolObject& object);

    std::optional<Asset> _Template;
    Node _Shelf;
    int _MaxCapacity;
    std::vector<Ref<PoolObject>> _Kept;
};

} // namespace spades
