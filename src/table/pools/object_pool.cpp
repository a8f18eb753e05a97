/*
 * Lends display objects and takes them back, so that short effects need not create a new instance
 * each time. An object is tied to its pool whenever it is handed out, and its own Release leads
 * back there, or destroys it when it has no pool.
 */
#include "table/pools/object_pool.h"

#include "base/error.h"

#include <algorithm>

namespace spades {

void PoolObject::SetPool(ObjectPool& pool) {
    Self().ClearSortingOrder();
    _Pool = pool;
}

void PoolObject::Release() {
    Self().ClearSortingOrder();
    if (_Pool)
        _Pool->Release(*this);
    else
        Self().Destroy();
}

ObjectPool::ObjectPool(std::optional<Asset> objectTemplate, Node shelf, int defaultCapacity, int maxCapacity)
    : _Template(std::move(objectTemplate)), _Shelf(std::move(shelf)), _MaxCapacity(maxCapacity) {
    // Only sets aside room in the list; no object is made until Get finds none kept.
    _Kept.reserve(defaultCapacity);
}

void ObjectPool::Release(PoolObject& object) {
    if (std::ranges::find(_Kept, &object, &Ref<PoolObject>::Get) != _Kept.end())
        throw Error("\"" + object.Self().Name() + "\" has already been released to its pool");
    object.Self().Hide();
    object.Self().SetParent(_Shelf, false);
    // The limit counts waiting objects, not those in use. With a maximum of 5 and five kept, a
    // sixth is destroyed.
    if (CountInactive() < _MaxCapacity)
        _Kept.emplace_back(object);
    else
        object.Self().Destroy();
}

PoolObject* ObjectPool::TakeKept() {
    PoolObject* object = nullptr;
    // Entries whose object no longer exists are dropped on the way. The pop runs after the body,
    // so the object found leaves the list too.
    for (; !object && !_Kept.empty(); _Kept.pop_back())
        object = _Kept.back().Get();
    return object;
}

void ObjectPool::OnSpawn(PoolObject& object) {
    object.SetPool(*this);
    object.Self().Show();
}

} // namespace spades
