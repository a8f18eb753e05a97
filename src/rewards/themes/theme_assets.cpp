/*
 * Finds theme pictures by building a path from bundle, folder and id and asking whether a sprite
 * exists there. Tables, backs and discs are single pictures loaded through LoadPicture, whereas a
 * front theme is a folder with one picture per card id.
 */
#include "rewards/themes/theme_assets.h"

#include "base/text.h"
#include "foundation/assets/asset_bundle_manager.h"

namespace spades {

namespace {

std::string PathOf(std::string_view folder, std::string_view id) {
    return Format("{0}/{1}/{2}", DataConstants::ThemesBundle, folder, id);
}

template <class ThemeAsset>
std::optional<ThemeAsset> LoadPicture(std::string_view folder, std::string_view id) {
    const Sprite picture = PathOf(folder, id);
    return HasSprite(picture) ? std::optional(ThemeAsset{picture}) : std::nullopt;
}

} // namespace

std::optional<FrontCardTheme> FrontCardTheme::Load(std::string_view id) {
    // No picture lies at the folder's own path, so face 0 stands in for the whole set. Other faces
    // are not checked until they are asked for.
    const FrontCardTheme theme{PathOf("faces", id)};
    return theme.GetCardSprite(0).empty() ? std::nullopt : std::optional(theme);
}

Sprite FrontCardTheme::GetCardSprite(int id) const {
    // For the theme "X", card 7 is looked up under "faces/X/7" in the bundle.
    const Sprite face = Format("{0}/{1}", Atlas, id);
    return HasSprite(face) ? face : Sprite();
}

Sprite FrontCardTheme::GetCardSprite(ECardSuit suit, ECardRank rank) const {
    return GetCardSprite(Card(suit, rank).ID());
}

std::optional<BackCardTheme> BackCardTheme::Load(std::string_view id) {
    return LoadPicture<BackCardTheme>("backs", id);
}

std::optional<BGTheme> BGTheme::Load(std::string_view id) {
    return LoadPicture<BGTheme>("tables", id);
}

std::optional<AvatarBGTheme> AvatarBGTheme::Load(std::string_view id) {
    return LoadPicture<AvatarBGTheme>("avatar_backgrounds", id);
}

} // namespace spades
