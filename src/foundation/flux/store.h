#pragma once

#include "base/error.h"
#include "engine/world.h"
#include "foundation/flux/dispatcher.h"
#include "foundation/flux/observer.h"

namespace spades {

// What every store has: observers to tell after it has changed.
class ObservedStore : public IStore {
public:
    ~ObservedStore() override { Dispatcher::Forget(this); }

    void RegisterObserver(IObserver* observer) final { _ObserverList.Add(observer); }
    void UnregisterObserver(IObserver* observer) final { _ObserverList.Remove(observer); }
    void EmitChanges(IFluxEvent refreshEvent = {}) { _ObserverList.Emit(refreshEvent); }
    void DebugCount() const;

private:
    ObserverList _ObserverList;
};

// The life of a store that is a component; see BaseSceneStore.
class SceneStore : public Component, public ObservedStore {
public:
    // Leaves the dispatcher now, so that a successor can be made in the same frame, and destroys the store's object.
    virtual void Dispose();

protected:
    explicit SceneStore(Ref<SceneStore>& instance) : _Instance(instance) {}

    // False for a store that outlives scenes and stays registered while disabled.
    virtual bool ShouldDestroyOnLoad() const { return true; }
    virtual void Initialize() { EmitChanges(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override { _QuittingApp = true; }

private:
    void Unregister();

    Ref<SceneStore>& _Instance;
    bool _Registered = false;
    bool _QuittingApp = false;
};

// A store that is a component, made with Node::Create("Name").Add<T>(). A second one of its type removes itself.
template <class T>
class BaseSceneStore : public SceneStore {
public:
    static T* Instance() { return static_cast<T*>(World::Get<Slot>().Get()); }
    static bool InstanceExists() { return Instance() != nullptr; }

protected:
    BaseSceneStore() : SceneStore(World::Get<Slot>()) {}

private:
    struct Slot : Ref<SceneStore> {};
};

// A store that is a plain object, made on first use.
template <class T>
class BaseStore : public ObservedStore {
public:
    static T* Instance() {
        if (!InstanceExists()) {
            BaseStore& store = World::Install<T>();
            Dispatcher::RegisterStore(&store);
            store.Initialize();
        }
        return World::Find<T>();
    }
    static bool InstanceExists() { return World::Find<T>() != nullptr; }

    void OnDispatch(IFluxEvent) override { throw Error("Not implemented"); }

protected:
    explicit BaseStore(const std::string& typeName) {
        if (InstanceExists())
            throw Error("An instance of " + typeName + " already exists at " + typeName +
                        ".instance. That's what \"Singleton\" means. You can't create another.");
    }

    virtual void Initialize() {}
};

} // namespace spades
