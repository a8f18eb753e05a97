/*
 * Ties a component store's registration to its life: Awake claims the single instance slot,
 * OnEnable registers, and OnDisable or Dispose unregisters.
 */
#include "foundation/flux/store.h"

#include "base/log.h"
#include "engine/scene.h"

namespace spades {

void ObservedStore::DebugCount() const {
    Log::Error("Store number of renderers: " + std::to_string(_ObserverList.Count()));
}

void SceneStore::Awake() {
    if (_Instance)
        return Self().Destroy();
    _Instance = this;
    if (!ShouldDestroyOnLoad())
        Scene().DontDestroyOnLoad(Self());
    Initialize();
}

void SceneStore::OnEnable() {
    if (_Registered)
        return;
    Dispatcher::RegisterStore(this);
    _Registered = true;
}

void SceneStore::OnDisable() {
    if (ShouldDestroyOnLoad() && !_QuittingApp)
        Unregister();
}

void SceneStore::Dispose() {
    Unregister();
    if (_Instance.Get() == this)
        _Instance = nullptr;
    Self().Destroy();
}

// The flag makes a second call harmless; without it, the call could remove a successor that holds
// the same id.
void SceneStore::Unregister() {
    if (std::exchange(_Registered, false))
        Dispatcher::UnregisterStore(this);
}

} // namespace spades
