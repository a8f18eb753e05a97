/*
 * Settles which singleton stays: the first to wake takes the shared slot, and a later one destroys
 * itself uninitialised.
 */
#include "foundation/singletons/scene_singleton.h"

#include "engine/bundle.h"
#include "engine/scene.h"

namespace spades {

void SingletonComponent::Awake() {
    if (_Instance)
        return Self().Destroy();
    if (PersistOnLoad())
        Scene().DontDestroyOnLoad(Self());
    // Set before Initialize, so that code called from there finds this instance.
    _Instance = this;
    Initialize();
}

Node SingletonComponent::MakeObject(const char* templateName) {
    if (!templateName)
        return Node::Create("Manager");
    Node node = Instantiate("ui", templateName);
    node.SetName(templateName);
    return node;
}

} // namespace spades
