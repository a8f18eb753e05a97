/*
 * Sets up the pools by name when the spawner is initialized, each with a template from the game
 * bundle and with the spawner's own node as the shelf for its waiting objects.
 */
#include "table/pools/objects_spawner.h"

#include "foundation/assets/asset_bundle_manager.h"

namespace spades {

void ObjectsSpawner::Initialize() {
    AddPool("Diamonds", 15, 40, "CoinPrefab");
    AddPool("MagicWand", 15, 40, "MagicWandPrefab");
    AddPool("Star", 15, 40, "StarPrefab");
    AddPool("Avatar", 3, 40, "AvatarIconPrefab");
    AddPool("Tomato", 1, 5, "TomatoThrowable");
    AddPool("Egg", 1, 5, "EggThrowable");
    AddPool("Rose", 1, 5, "RoseThrowable");
    AddPool("Badge", 1, 5, "BadgePrefab");
}

void ObjectsSpawner::AddPool(const std::string& key, int defaultCapacity, int maxCapacity,
                             std::string_view templateName) {
    // With a key already in use the existing pool stays as it is, capacities included, though the
    // template is still looked up first.
    _ObjectPools.try_emplace(key, AssetBundleManager::Instance().LoadAsset(DataConstants::GameBundle, templateName),
                             Self(), defaultCapacity, maxCapacity);
}

} // namespace spades
