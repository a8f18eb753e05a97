/*
 * Picks the picture and the background of a seat and puts them on the faces of a screen. The boss,
 * the human player and the other seats take their sprites from different sources, and an empty
 * sprite means that none was found. ShowAll uses the running store, while the other two functions
 * take it from the caller.
 */
#include "table/seats/seat_portrait.h"

#include "game/flow/game_store.h"
#include "progression/weekly/weekly_store.h"
#include "rewards/avatars/avatar_manager.h"
#include "rewards/themes/themes_manager.h"

namespace spades {
namespace {

constexpr const char* kPartnerBackground = "AvatarBG00";
constexpr const char* kOpponentBackground = "AvatarBG11";
constexpr const char* kBossBackground = "AvatarBGWeekly";

bool IsBoss(const GameStore* store, int seat) {
    return store && store->WeeklyBossInfo().IsBossInGame && store->WeeklyBossInfo().BotBossId == seat;
}

} // namespace

Sprite SeatPortrait::Picture(const GameStore* store, int seat) {
    const AvatarManager& avatars = AvatarManager::Instance();
    // Tested before the player's record, so that the weekly badge takes the place of the bot's own
    // avatar.
    if (IsBoss(store, seat))
        return WeeklyStore::Instance() ? WeeklyStore::Instance()->GetCurrentBadgeInfo().Sprite : Sprite();
    if (seat == HumanSeat)
        return avatars.GetSprite(avatars.SvAvatarID());
    // Game is read only after HasGame has confirmed that there is one.
    const Player* player = store && store->HasGame() ? store->Game().FindPlayer(seat) : nullptr;
    return player ? avatars.GetSprite(player->AvatarID) : Sprite();
}

Sprite SeatPortrait::Background(const GameStore* store, int seat) {
    std::string_view name = kOpponentBackground;
    // The human and partner seats are settled before the boss is considered, so the boss
    // background can appear only on an opponent's seat.
    if (seat == HumanSeat)
        name = ThemesManager::Instance().AvatarBgThemeID();
    else if (seat == PartnerSeat)
        name = kPartnerBackground;
    else if (IsBoss(store, seat))
        name = kBossBackground;
    const std::optional<AvatarBGTheme> theme = ThemesManager::GetAvatarBGThemeAsset(name);
    return theme ? theme->Template : Sprite();
}

void SeatPortrait::ShowAll(const Node& root) {
    for (int seat : AllSeats) {
        for (const Node& face : root.Parts(Format("Face{0}", seat))) {
            face.Set("picture", Picture(GameStore::Instance(), seat));
            face.Set("background", Background(GameStore::Instance(), seat));
        }
    }
}

} // namespace spades
