#pragma once

#include "base/record.h"
#include "engine/bundle.h"
#include "foundation/singletons/scene_singleton.h"

#include <map>

namespace spades {

namespace DataConstants {

constexpr const char* GameBundle = "game";
constexpr const char* ThemesBundle = "themes";
constexpr const char* SoundsBundle = "sounds";
constexpr const char* ScreensBundle = "ui";

} // namespace DataConstants

// Opens a bundle the first time one of its assets is asked for, and hands out assets by name.
class AssetBundleManager : public SceneSingleton<AssetBundleManager> {
public:
    static constexpr std::string_view AssetDirectory = Bundle::Directory;

    bool Initialized() const { return _Initialized; }

    // Nothing when the bundle has no such asset. A bundle that cannot be opened is an error.
    std::optional<Asset> LoadAsset(std::string_view bundleName, std::string_view assetName);
    const Bundle& LoadBundle(std::string_view bundleName);
    void UnloadBundle(const std::string& bundleName) { _Bundles.erase(bundleName); }

    // The same, in the next frame if the bundle is not open yet.
    Routine LoadBundleAsync(std::string bundleName);
    Task<std::optional<Asset>> LoadAssetAsync(std::string bundleName, std::string assetName);

    // The text of a data table. A missing one is an error that names it.
    std::string LoadText(std::string_view bundleName, std::string_view assetName);

private:
    void Initialize() override { _Initialized = true; }

    bool _Initialized = false;
    std::map<std::string, const Bundle*, std::less<>> _Bundles;
};

// A data table, read from its JSON file: LoadData<ThrowablesDB>("game", "ThrowablesDB").
template <class T>
T LoadData(std::string_view bundleName, std::string_view assetName) {
    return FromJson<T>(AssetBundleManager::Instance().LoadText(bundleName, assetName));
}

// The same for a table that may be missing.
template <class T>
std::optional<T> TryLoadData(std::string_view bundleName, std::string_view assetName) {
    const std::optional<Asset> asset = AssetBundleManager::Instance().LoadAsset(bundleName, assetName);
    return asset ? std::optional(FromJson<T>(asset->Bytes())) : std::nullopt;
}

} // namespace spades
