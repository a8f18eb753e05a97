#pragma once

#include "engine/owner.h"
#include "progression/leagues/user_names.h"
#include "services/backend/requests.h"

namespace spades {

// Keeps the player's name, avatar and country in step with the back-end. At start-up the back-end's values win; after
// that the player's own changes are sent. A name or an avatar is stored once the back-end has accepted it, and a
// country in any case. Every change dispatches UserInfoChangedEvent.
class PlayerIdentity : private Owner {
public:
    // Loads the word lists and asks the back-end who the player is.
    void FetchUserInfo();

    // Tells the player when the name is taken or refused.
    void SetUserChosenUserName(const std::string& userName);
    void ChangeUserAvatar(const std::string& avatarId);
    void ChangeUserCountry(const std::string& country);

    // A name that the back-end made up.
    static bool HasGuestUserName(std::string_view nickname);
    static bool HasUndefinedUserName();
    static bool HasUndefinedAvatar(int avatarId) { return avatarId <= 0; }
    // The back-end still knows the default avatar, and the player wears another.
    static bool HasMismatchAvatar();
    static bool HasInvalidAvatar(int svAvatarId);

private:
    void Adopt(const UserInfo& info);
    void AdoptAvatar(int icon);
    void SetRandomUserName();
    // Takes the name if the back-end finds nothing against it, and hands over its verdict otherwise.
    void ClaimNickname(const std::string& name, std::function<void(const VerifyNameResponse&)> onRefused);
    void ChangeNickname(const std::string& name);

    std::optional<UserNamesDB> _UserNamesDB;
    std::string _LastAvatarSent;
};

} // namespace spades
