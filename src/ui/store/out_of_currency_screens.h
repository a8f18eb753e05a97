#pragma once

#include "ui/navigation/aui_screen.h"
#include "ui/widgets/currency_bars.h"
#include "ui/widgets/ui_resource_animation.h"

namespace spades {

enum class AnalyticsEvent : int;
enum class ERewardedPlacement;

// The optional payloads of the two screens.
struct UINoCoinsScreenData {
    std::function<void()> OnSuccessAd;
};
struct UINoMagicWandsScreenData {
    std::function<void()> OnSuccessAd;
};

// Offers the currency that the player lacks for one rewarded advert, shows it arriving and closes itself. It does not
// pause the game.
class AUIOutOfCurrencyScreen : public AUIPopup {
public:
    void OnPop() override;

protected:
    // `grant` pays the prize, also when the screen has gone by the end of the advert.
    AUIOutOfCurrencyScreen(ERewardedPlacement placement, AnalyticsEvent closedEvent, void (*grant)());

    template <class Payload>
    void Offer(int prize, const std::any& data) {
        const auto* payload = std::any_cast<Payload>(&data);
        _OnSuccessAd = payload ? payload->OnSuccessAd : nullptr;
        _PrizeTxt.SetText("+" + std::to_string(prize));
        _WatchAdBtn.SetInteractable(true);
        SetExitsInteractable(true);
    }
    virtual Routine ShowReward() = 0;
    void ReportSuccess() const;
    // Ends when the prize has had time to reach the bar.
    Routine FlyPrize(ACurrencyBarRenderer& bar, int prize, int icons, EResourceType resource, int layer);

private:
    void SetExitsInteractable(bool interactable);

    Button _WatchAdBtn = Part("WatchAd");
    Label _PrizeTxt = Part("Prize");
    Node _PrizeSource = Part("PrizeSource");
    std::function<void()> _OnSuccessAd;
    UIResourceAnimation _Flight;
    RoutineSlot _RenderReward;
};

// For an online game, a wand pack or an avatar that the player cannot pay for.
class UINoCoinsScreen final : public AUIOutOfCurrencyScreen {
public:
    UINoCoinsScreen();

    void OnFocus() override;

private:
    void Fill(const std::any& data) override;
    Routine ShowReward() override;

    UIDiamondsBarRenderer& _DiamondsRenderer = Part("Diamonds").Add<UIDiamondsBarRenderer>();
};

// For a player who tapped the magic wand without owning one. The wand that the advert earns is used at once.
class UINoMagicWandsScreen final : public AUIOutOfCurrencyScreen {
public:
    UINoMagicWandsScreen();

private:
    void Fill(const std::any& data) override;
    Routine ShowReward() override;
    void OpenStore();

    UIMagicWandsBarRenderer& _MagicWandsRenderer = Part("Wands").Add<UIMagicWandsBarRenderer>();
};

} // namespace spades
