#pragma once

#include "engine/component.h"
#include "engine/world.h"

namespace spades {

// A manager that start-up calls once after making it. Start-up goes on when Init throws, so the manager must stay
// harmless when it fails part-way.
class IInitializableManager {
public:
    virtual ~IInitializableManager() = default;
    virtual void Init() = 0;
};

// The life of a singleton; see SceneSingleton.
class SingletonComponent : public Component {
protected:
    explicit SingletonComponent(Ref<SingletonComponent>& instance) : _Instance(instance) {}

    // False for a manager that ends with its scene.
    virtual bool PersistOnLoad() const { return true; }
    // Once, when it has become the instance.
    virtual void Initialize() {}

    void Awake() override;

    // An empty object, or an instance of that template of the bundle "ui".
    static Node MakeObject(const char* templateName);

private:
    Ref<SingletonComponent>& _Instance;
};

// A manager with one live instance, made on first use. A second one removes itself. A type that needs parts declares
// `static constexpr const char* TemplateName = "Prefabs/DiagnosticHub";`.
template <class T>
class SceneSingleton : public SingletonComponent {
public:
    static T& Instance() {
        if (T* existing = Existing())
            return *existing;
        return MakeObject(T::TemplateName).template Add<T>();
    }

    // These two never make one.
    static T* Existing() { return static_cast<T*>(World::Get<Slot>().Get()); }
    static bool HasInstance() { return Existing() != nullptr; }

    static constexpr const char* TemplateName = nullptr;

protected:
    SceneSingleton() : SingletonComponent(World::Get<Slot>()) {}

private:
    struct Slot : Ref<SingletonComponent> {};
};

} // namespace spades
