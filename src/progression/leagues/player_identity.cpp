#include "progression/leagues/player_identity.h"

#include "app/model/app_events.h"
#include "app/records/tamsel.h"
#include "base/log.h"
#include "foundation/flux/dispatcher.h"
#include "foundation/localization/localization.h"
#include "platform/unicode.h"
#include "rewards/avatars/avatar_manager.h"
#include "rewards/countries/country_database.h"
#include "ui/messages/ui_message_helper.h"
#include "ui/model/layers.h"

namespace spades {
namespace {

template <class T>
void Store(BaseAppRecord<T>& record, const T& value, bool force = false) {
    if (!force && record.Value() == value)
        return;
    record.Set(value);
    Dispatcher::Dispatch(UserInfoChangedEvent{});
}

// What the back-end says is stored and shown, so a value that no player could have set is left out. The line does not
// quote it: it may be of any size.
void Ignore(std::string_view what) {
    Log::Warning("[LeaguesManager] Ignored the back-end's " + std::string(what));
}

} // namespace

bool PlayerIdentity::HasGuestUserName(std::string_view nickname) {
    return MatchesPattern(nickname, R"(^Guest\s\d{3,}$)");
}

bool PlayerIdentity::HasUndefinedUserName() {
    const std::string& name = Tamsel::UserName().Value();
    return name.empty() || name == Localize(Text::PLAYER);
}

bool PlayerIdentity::HasMismatchAvatar() {
    const AvatarManager& avatars = AvatarManager::Instance();
    return Tamsel::AvatarId().Value() == avatars.DefaultSvAvatarId() && avatars.AvatarID() != avatars.DefaultAvatarId();
}

bool PlayerIdentity::HasInvalidAvatar(int svAvatarId) {
    return !AvatarManager::Instance().GetAvatar(svAvatarId);
}

void PlayerIdentity::FetchUserInfo() {
    _UserNamesDB = UserNamesDB::Load();
    Requests::GetUserInfo().SendRequest(Guard([this](const ServiceRequest& done) {
        if (!done.Succeeded())
            return;
        // An answer without a name describes nobody, and must not wipe out what is stored.
        if (const auto info = done.Answer<UserInfo>(); info && !info->nickname.empty())
            Adopt(*info);
        else
            Ignore("user info, which cannot be read or names nobody");
    }));
}

void PlayerIdentity::Adopt(const UserInfo& info) {
    if (HasGuestUserName(info.nickname))
        SetRandomUserName();
    else if (IsWellFormedUserName(info.nickname))
        Store(Tamsel::UserName(), info.nickname);
    else
        Ignore("nickname, which no player could have chosen");

    AdoptAvatar(info.icon);

    // The back-end has no country for a player who never chose one.
    const bool hasCountry = !Trim(info.country_code).empty() && info.country_code != "null";
    const bool isCountry = hasCountry && CountryDatabase::HasCountry(info.country_code);
    if (hasCountry && !isCountry)
        Ignore("country code, which names no country");
    Store(Tamsel::CountryCode(), isCountry ? info.country_code : Tamsel::CountryCode().Value(), true);
    Tamsel::ScheduleSave();
}

void PlayerIdentity::AdoptAvatar(int icon) {
    AvatarManager& avatars = AvatarManager::Instance();
    if (HasMismatchAvatar() || HasUndefinedAvatar(Tamsel::AvatarId().Value()))
        ChangeUserAvatar(avatars.AvatarID());
    if (HasInvalidAvatar(Tamsel::AvatarId().Value()))
        Tamsel::AvatarId().Set(avatars.SvAvatarID());

    if (HasInvalidAvatar(icon)) {
        // None is a new player's; any other is a mistake on the back-end's side, which hears of the local choice.
        if (!HasUndefinedAvatar(icon))
            Ignore(Format("avatar id {0}, which names no avatar", icon));
        icon = avatars.SvAvatarID();
        ChangeUserAvatar(avatars.AvatarID());
    } else {
        if (!avatars.IsAvatarUnlocked(icon))
            avatars.UnlockAvatar(icon);
        avatars.SetAvatar(icon);
    }
    Store(Tamsel::AvatarId(), icon);
}

// A name that is refused is left at that: the next start draws another.
void PlayerIdentity::SetRandomUserName() {
    if (_UserNamesDB)
        ClaimNickname(_UserNamesDB->GetRandomName(), [](const VerifyNameResponse&) {});
}

void PlayerIdentity::SetUserChosenUserName(const std::string& userName) {
    if (userName.empty() || userName == Tamsel::UserName().Value())
        return;
    ClaimNickname(CleanUserName(userName), [](const VerifyNameResponse& verdict) {
        if (verdict.exists)
            UIMessageHelper::ShowUserNameUnavailableMessage(Layers::UserName);
        else
            UIMessageHelper::ShowInvalidWordsNicknameMessage(Layers::UserName);
    });
}

void PlayerIdentity::ClaimNickname(const std::string& name, std::function<void(const VerifyNameResponse&)> onRefused) {
    Requests::VerifyNickname(name).SendRequest(Guard([this, name, onRefused](const ServiceRequest& done) {
        const auto verdict = done.Answer<VerifyNameResponse>();
        if (!verdict)
            return;
        if (verdict->exists || !verdict->reason.empty())
            onRefused(*verdict);
        else
            ChangeNickname(name);
    }));
}

void PlayerIdentity::ChangeNickname(const std::string& name) {
    Requests::ChangeNickname(name).SendRequest(Guard([name](const ServiceRequest& done) {
        if (const auto answer = done.Answer<ChangeNameResponse>(); answer && answer->success)
            Store(Tamsel::UserName(), name);
    }));
}

void PlayerIdentity::ChangeUserAvatar(const std::string& avatarId) {
    const Avatar* avatar = AvatarManager::Instance().GetAvatar(avatarId);
    if (!avatar)
        return;
    _LastAvatarSent = avatar->ID;
    Requests::ChangeIcon(avatar->SvID)
        .SendRequest(Guard([this, id = avatar->ID, svId = avatar->SvID](const ServiceRequest& done) {
            if (!done.Succeeded())
                return;
            // Selected first, so that those who hear of the change find it made; but a late answer undoes no newer
            // choice.
            if (id == _LastAvatarSent)
                AvatarManager::Instance().SetAvatar(id);
            Store(Tamsel::AvatarId(), svId);
        }));
}

void PlayerIdentity::ChangeUserCountry(const std::string& country) {
    if (country == Tamsel::CountryCode().Value())
        return;
    Requests::ChangeUserInfo(country, Tamsel::AvatarId().Value()).SendRequest(Guard([country](const ServiceRequest&) {
        Store(Tamsel::CountryCode(), country);
    }));
}

} // namespace spades
