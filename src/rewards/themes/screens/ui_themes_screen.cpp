/*
 * Runs the themes screen from one table, kShelves, which ties each category to its list, thumbnail
 * property, panel and tab. Opening a panel reloads its lists, and a theme change refreshes the
 * thumbnails and the list concerned. A purchase starts a routine that shows the old balance, sends
 * diamonds to the bought theme and then shows the new balance.
 */
#include "rewards/themes/screens/ui_themes_screen.h"

#include "engine/tweens.h"
#include "rewards/avatars/avatar_manager.h"
#include "rewards/themes/themes_manager.h"

namespace spades {
namespace {

// What the template has for a category.
struct Shelf {
    EThemeCategory Category;
    std::string_view List;
    // The property that takes the picture of the theme in use.
    const char* InUse;
    // Categories with the same panel open together and must have the same tab.
    std::string_view Panel;
    // Counted from the left.
    float Tab;
};

// In the order of EThemeCategory.
constexpr Shelf kShelves[] = {{EThemeCategory::BG, "Tables", "felt", "BackgroundsPanel", 0},
                              {EThemeCategory::Front, "Faces", "face", "CardsPanel", 1},
                              {EThemeCategory::Back, "Backs", "back", "CardsPanel", 1},
                              {EThemeCategory::AvatarBG, "Discs", "disc", "AvatarsPanel", 2}};

constexpr float kTabSlide = 0.3f;
constexpr float kBeforeFlight = 1;
// A theme for 5 diamonds sends 5, one for 300 sends 20.
constexpr int kMostFlyingDiamonds = 20;

} // namespace

UIThemesScreen::UIThemesScreen() : APickerScreen(PopupSounds::None) {
    // Added in the order of kShelves, because ScrollerOf uses the category's value as an index.
    for (const Shelf& shelf : kShelves)
        _Scrollers.push_back(&Part(shelf.List).Add<UIThemeScroller>(shelf.Category));
    Bind("BackgroundsTab", [this] { OpenPanel(EThemeCategory::BG); });
    Bind("CardsTab", [this] { OpenPanel(EThemeCategory::Front); });
    Bind("AvatarsTab", [this] { OpenPanel(EThemeCategory::AvatarBG); });
}

void UIThemesScreen::Fill(const std::any&) {
    const AvatarManager& avatars = AvatarManager::Instance();
    Self().Set("avatar", avatars.GetSprite(avatars.SvAvatarID()));
    ShowThemesInUse();
    OpenPanel(EThemeCategory::BG);
}

void UIThemesScreen::OpenPanel(EThemeCategory category) {
    const Shelf& opened = kShelves[static_cast<size_t>(category)];
    const Node panel = Part(opened.Panel);
    // Tapping the open tab again neither reloads its lists nor restarts the slide.
    if (panel == _ActivePanel)
        return;
    std::exchange(_ActivePanel, panel).Hide();
    panel.Show();
    // Opening Front reloads both "Faces" and "Backs", since they share a panel.
    for (const Shelf& shelf : kShelves)
        if (shelf.Panel == opened.Panel)
            ScrollerOf(shelf.Category).Reload();

    // The previous slide is ended first, or two tweens would drive "progress" at once after quick
    // taps.
    _TabSlide.Kill();
    _TabSlide = Play(AnimateProperty(_Tabs, "progress", opened.Tab, kTabSlide));
}

void UIThemesScreen::Refresh(IFluxEvent event) {
    if (const auto* change = event.As<ChangedThemeEvt>()) {
        ShowThemesInUse();
        ScrollerOf(change->Category).Reload();
    } else if (const auto* purchase = event.As<ThemeBoughtEvt>()) {
        _Purchase.Replace(ShowPurchase(*purchase));
    }
}

void UIThemesScreen::ShowThemesInUse() {
    const ThemesManager& themes = ThemesManager::Instance();
    for (const Shelf& shelf : kShelves)
        Self().Set(shelf.InUse, themes.GetThumbnail(themes.SelectedThemeID(shelf.Category)));
}

// The event is taken by value, because the routine goes on after the caller's event may be gone.
Routine UIThemesScreen::ShowPurchase(ThemeBoughtEvt purchase) {
    const UIThemeScroller& scroller = ScrollerOf(purchase.Category);
    // The cost has already left the balance, so it is added back for display: 200 left after
    // paying 50 shows as 250 until the flight. If the cell isn't active, there is no such wait.
    if (scroller.CellOf(purchase.ThemeID).IsActive()) {
        // The number drops when the diamonds leave it.
        _Diamonds.SetAmount(_Diamonds.Balance() + purchase.Cost);
        co_await Wait(kBeforeFlight);
    }
    // Asked again, since the player may have scrolled or changed tabs.
    if (const Node coinPoint = scroller.CoinPointOf(purchase.ThemeID); coinPoint.IsActive())
        FlyDiamonds(_Diamonds.Source(), coinPoint, std::min(kMostFlyingDiamonds, purchase.Cost));
    // Reached with or without a flight, so the raised number never stays behind.
    _Diamonds.ShowBalance();
}

} // namespace spades
