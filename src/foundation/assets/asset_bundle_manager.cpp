/*
 * Every lookup goes through LoadBundle, which opens a bundle at the first request and keeps its
 * pointer by name, so later requests, awaited ones included, are answered from the map.
 */
#include "foundation/assets/asset_bundle_manager.h"

#include "base/text.h"

namespace spades {

std::optional<Asset> AssetBundleManager::LoadAsset(std::string_view bundleName, std::string_view assetName) {
    return LoadBundle(bundleName).Find(assetName);
}

const Bundle& AssetBundleManager::LoadBundle(std::string_view bundleName) {
    if (const auto found = _Bundles.find(bundleName); found != _Bundles.end())
        return *found->second;
    const Bundle* bundle = Bundle::Open(bundleName);
    if (!bundle)
        throw Error("[AssetBundleManager] Unable to load assetbundle at bundle path " + Bundle::PathOf(bundleName));
    // Reached only after a successful open, so a name that failed is tried again at the next
    // request.
    _Bundles.emplace(bundleName, bundle);
    return *bundle;
}

Routine AssetBundleManager::LoadBundleAsync(std::string bundleName) {
    // Another caller may open the bundle during this one-frame wait; LoadBundle looks again and
    // then finds it.
    if (!_Bundles.contains(bundleName))
        co_await NextFrame();
    LoadBundle(bundleName);
}

Task<std::optional<Asset>> AssetBundleManager::LoadAssetAsync(std::string bundleName, std::string assetName) {
    Routine opening = LoadBundleAsync(bundleName);
    co_await opening;
    co_return LoadAsset(bundleName, assetName);
}

std::string AssetBundleManager::LoadText(std::string_view bundleName, std::string_view assetName) {
    const std::optional<Asset> asset = LoadAsset(bundleName, assetName);
    if (!asset)
        throw Error(Format("The bundle \"{0}\" has no asset \"{1}\"", bundleName, assetName));
    return asset->Bytes();
}

} // namespace spades
