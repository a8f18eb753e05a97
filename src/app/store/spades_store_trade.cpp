// Prizes, and everything that diamonds buy. The magic wand is paid for by the game store, where it takes effect.

#include "app/records/tamsel.h"
#include "app/store/spades_store.h"
#include "base/log.h"
#include "base/saturating.h"
#include "foundation/assets/asset_bundle_manager.h"
#include "game/flow/game_store.h"
#include "rewards/avatars/avatar_manager.h"
#include "rewards/gifts/gifts_manager.h"
#include "rewards/themes/themes_manager.h"
#include "services/analytics/analytics_manager.h"
#include "ui/messages/ui_message_helper.h"
#include "ui/model/layers.h"
#include "ui/model/navigation_events.h"

namespace spades {
namespace {

bool CanAfford(int cost) {
    // A balance equal to the cost is enough: 50 diamonds pay for something that costs 50.
    return Tamsel::Diamonds().Value() >= cost;
}

// Checks and takes the price in one call. On false the balance is untouched, but on true the
// diamonds are gone, so callers must put this after every other condition that could still stop
// the purchase.
bool TryPay(int cost) {
    if (!CanAfford(cost))
        return false;
    // The price goes in as a negative amount: a cost of 50 adds -50. Plain negation would overflow
    // for the lowest int.
    Tamsel::AddDiamonds(SaturatingMultiply(cost, -1));
    return true;
}

bool AllowsThrowing(EGamePhase phase) {
    using enum EGamePhase;
    return phase == Play || phase == CollectingTrick || phase == MagicWand || phase == CloseRound;
}

} // namespace

// True means that the event was one of these types, not that the purchase went through: a refused
// payment also returns true. False is kept for events that belong to none of the branches.
bool SpadesStore::OnTradeEvent(IFluxEvent event) {
    if (const auto* diamonds = event.As<AddDiamondsEvent>()) {
        Tamsel::AddDiamonds(diamonds->Diamonds);
    } else if (const auto* wands = event.As<AddMagicWandsEvent>()) {
        Tamsel::AddMagicWands(wands->Wands);
        EmitChanges(event);
    } else if (const auto* rounds = event.As<AddRoundsWonEvent>()) {
        // IncrementRounds counts a single round, so a count of 3 takes three calls. Zero or less
        // adds none, yet the change is still announced.
        for (int round = 0; round < rounds->Rounds; ++round)
            Tamsel::IncrementRounds(true);
        EmitChanges(event);
    } else if (const auto* pack = event.As<BuyInAppEvent>()) {
        BuyWandPack(pack->ProductID);
    } else if (const auto* purchase = event.As<AvatarPurchasedEvent>()) {
        BuyAvatar(*purchase);
    } else if (const auto* avatar = event.As<SelectAvatarEvent>()) {
        SelectAvatar(*avatar);
    } else if (const auto* theme = event.As<ThemeSelectedEvent>()) {
        ChooseTheme(*theme);
    } else if (const auto* item = event.As<ThrowItemEvent>()) {
        ThrowItem(*item);
    } else {
        return false;
    }
    return true;
}

void SpadesStore::PayEntryFee(int fee) {
    // The fee is held only if it was really paid. A player who cannot afford it gets no message
    // from here, and the caller is not told.
    if (TryPay(fee))
        _GameData.HoldEntryFee(fee);
}

void SpadesStore::BuyWandPack(const std::string& productID) {
    const RC_IAP_InApp* pack = productID.empty() ? nullptr : Tamsel::GetStoreInGameProduct(productID);
    // The pack is tested before its cost is read, and the payment stands last so that an unknown
    // product takes no diamonds.
    if (!pack || !TryPay(pack->diamonds_cost.quantity))
        return;
    Tamsel::AddMagicWands(pack->prize.quantity);
    AnalyticsManager::LogEvent(AnalyticsEvent::MagicWandBoughtWithCoins,
                               {{AnalyticsParam::TOTAL, pack->prize.quantity}});
    // The wands have already been added above, so the announcement carries zero rather than the
    // pack's quantity.
    EmitChanges(AddMagicWandsEvent{0});
    EmitChanges(UserBoughtConsumableInAppEvent{productID, EResourceType::Diamond, true});
}

void SpadesStore::BuyAvatar(const AvatarPurchasedEvent& purchase) {
    AvatarManager& avatars = AvatarManager::Instance();
    const Avatar* avatar = avatars.GetAvatar(purchase.Avatar);
    // An avatar that is already unlocked ends the purchase before TryPay, so it cannot be charged
    // for twice.
    if (!avatar || avatars.IsAvatarUnlocked(purchase.Avatar) || !TryPay(avatar->Cost))
        return;
    avatars.UnlockAvatar(purchase.Avatar, EAvatarUnlockMode::Diamonds);
    avatars.SetAvatar(purchase.Avatar);
    EmitChanges(purchase);
}

void SpadesStore::SelectAvatar(const SelectAvatarEvent& choice) {
    // A locked avatar brings up the purchase message and leaves the current choice as it was.
    if (!AvatarManager::Instance().IsAvatarUnlocked(choice.Avatar))
        return UIMessageHelper::ShowAvatarBuyMessage(choice.Avatar, Layers::BuyAvatar);
    AvatarManager::Instance().SetAvatar(choice.Avatar);
    EmitChanges(choice);
}

void SpadesStore::ChooseTheme(const ThemeSelectedEvent& choice) {
    const bool isFree = choice.Cost < 1;
    // An unlocked theme is selected without payment, whatever cost the event carries. It counts as
    // coming from an offer only if it also has a price.
    if (ThemesManager::Instance().IsThemeUnlocked(choice.ID))
        return SelectTheme(choice.Category, choice.ID, choice.FromOffer && !isFree);
    // A locked theme with no price stops here. Further on, a cost of 0 would pass TryPay and
    // unlock it for nothing.
    if (isFree)
        return;
    // Checked before the dialog appears, so that nobody pays for a theme whose pictures cannot be
    // shown.
    if (!ThemesManager::Instance().HasAsset(choice.ID))
        return Log::Warning(Format("The theme {0} is not for sale: its pictures are missing", choice.ID));
    // This only looks at the balance. The diamonds are taken in BuyTheme after the player agrees,
    // and TryPay checks again there because the balance may have changed meanwhile.
    if (!CanAfford(choice.Cost))
        return OfferStore(ScreenIDs::Themes);
    // The choice is captured by value, since the dialog may be answered after this call and its
    // reference argument are gone.
    UIMessageHelper::ShowBuyThemeConfirmation(choice.Cost, Guard([this, choice] { BuyTheme(choice); }),
                                              Guard([this] { EmitPopTo(ScreenIDs::Themes); }), Layers::Purchase);
}

void SpadesStore::BuyTheme(const ThemeSelectedEvent& choice) {
    // The dialog may be answered twice before it has closed.
    if (ThemesManager::Instance().IsThemeUnlocked(choice.ID) || !TryPay(choice.Cost))
        return;
    // Unlocking right after the payment is what makes a second answer stop at the check above
    // instead of paying again.
    ThemesManager::Instance().UnlockTheme(choice.ID);
    AnalyticsManager::LogEvent(AnalyticsEvent::BuyTheme, {{AnalyticsParam::ID, choice.ID}});
    SelectTheme(choice.Category, choice.ID, false);
    EmitPopTo(ScreenIDs::Themes);
    EmitChanges(ThemeBoughtEvt{choice.ID, choice.Cost, choice.Category});
}

void SpadesStore::SelectTheme(EThemeCategory category, const std::string& themeID, bool fromOffer) {
    // Categories outside the range from BG to AvatarBG are ignored: nothing is logged, set or
    // announced.
    if (category < EThemeCategory::BG || category > EThemeCategory::AvatarBG)
        return;
    // Read before SetTheme replaces it, because the analytics entry names the old theme as well as
    // the new one.
    const std::string previous = ThemesManager::Instance().SelectedThemeID(category);
    if (EqualsIgnoreCase(previous, themeID))
        return;
    // The new theme comes first in TYPE: choosing "b" while "a" is set gives "b_to_a".
    AnalyticsManager::LogEvent(fromOffer ? AnalyticsEvent::SelectThemeFromOffer : AnalyticsEvent::SelectTheme,
                               {{AnalyticsParam::ID, themeID},
                                {AnalyticsParam::ORIGIN, previous},
                                {AnalyticsParam::TYPE, themeID + "_to_" + previous}});
    ThemesManager::Instance().SetTheme(category, themeID);
    EmitChanges(ChangedThemeEvt{category});
}

void SpadesStore::GiveGift(const Gift& gift) {
    if (gift.Type != EGift::Theme)
        return GiftsManager::Instance().CollectCurrencyGift(gift.Name);
    // The gift is reported as collected before the theme is checked, so one whose theme is unknown
    // or already unlocked is still used up, without a screen.
    GiftsManager::Instance().OnGiftCollected(gift.Name);
    ThemesManager& themes = ThemesManager::Instance();
    const std::optional<EThemeCategory> category = themes.GetThemeCategory(gift.ID);
    // The category must be present before it is dereferenced for the screen below.
    if (!category || !themes.HasTheme(gift.ID) || !themes.IsThemeAvailableAndLocked(gift.ID))
        return;
    themes.UnlockTheme(gift.ID);
    PushScreen(ScreenIDs::NewBackgroundScreen, Layers::NewBackground, UINewBackgroundScreenData{gift.ID, *category});
}

// Taken by value because the throwable's data is filled in before the event is passed on.
void SpadesStore::ThrowItem(ThrowItemEvent item) {
    if (!CurrentGame() || !AllowsThrowing(CurrentGame()->GamePhase()))
        return;
    // Loaded at the first throw and then kept. If loading fails the pointer stays empty, this
    // throw is dropped, and the next one tries again.
    if (!_ThrowablesDB)
        _ThrowablesDB = TryLoadData<ThrowablesDatabase>(DataConstants::GameBundle, "ThrowablesDB");
    const Throwable* data = _ThrowablesDB ? _ThrowablesDB->GetThrowable(item.Throwable) : nullptr;
    if (!data)
        return;
    // Only the human seat pays and is logged; throws from other seats go through free of charge. A
    // payment that fails leads to the store offer, and the throw is never announced.
    if (item.SourcePlayerID == HumanSeat) {
        if (!TryPay(data->Cost))
            return OfferStore(ScreenIDs::Game);
        AnalyticsManager::LogEvent(AnalyticsEvent::UserThrowItem, {{AnalyticsParam::TYPE, ToString(data->Id)},
                                                                   {AnalyticsParam::ID, TextOf(item.TargetPlayerID)}});
    }
    // The data has to be in place before both calls below, as they receive this same event.
    item.Data = *data;
    EmitChanges(item);
    if (_CurrentGStore)
        _CurrentGStore->OnThrowAccepted(item);
}

void SpadesStore::OfferStore(ScreenID returnTo) {
    UIMessageHelper::ShowNotEnoughCoins(Guard([this] { EmitPush(ScreenIDs::Store, Layers::Purchase); }),
                                        Guard([this, returnTo] { EmitPopTo(returnTo); }), Layers::Purchase);
}

} // namespace spades
