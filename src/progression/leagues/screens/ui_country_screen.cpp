/*
 * Lets the player pick a country from a list that typing narrows down. _CountryCode holds the
 * choice made since the screen was filled, and while it is empty the stored country counts as
 * selected. Filtering replaces the rows but leaves the choice alone. Nothing is written to the
 * record here: Done dispatches an event with the new code and closes.
 */
#include "progression/leagues/screens/ui_country_screen.h"

#include "app/model/app_events.h"
#include "app/records/tamsel.h"
#include "foundation/localization/localization_manager.h"
#include "platform/unicode.h"
#include "services/analytics/analytics_manager.h"
#include "table/audio/audio_manager.h"

namespace spades {
namespace {

class UICountryCellView : public Component {
public:
    void RefreshData(const CountryInfo& country, bool selected, std::function<void()> onSelected) {
        Self().SetName("Country_" + country.Code);
        Self().Set("selected", selected);
        _FlagImg.SetSprite(country.Flag);
        _CountryLabel.SetText(country.NativeName);
        _OnSelected = std::move(onSelected);
    }

private:
    // A copy is called, since choosing a row fills its cell again.
    void Awake() override {
        // The handler is attached once and looks up _OnSelected at the click, so a reused cell
        // acts for the country it shows now.
        Button(Self()).OnClick(*this, [this] { std::function{_OnSelected}(); });
    }

    Image _FlagImg = Part("Flag");
    Label _CountryLabel = Part("Name");
    std::function<void()> _OnSelected;
};

} // namespace

UICountryScreen::UICountryScreen() {
    _FilterInputField.OnChanged(*this, [this](const std::string& text) { ApplyFilter(text); });
    Bind("Continue", &UICountryScreen::Done);
}

void UICountryScreen::Fill(const std::any&) {
    // Cleared before the filter runs, since IsSelected would otherwise mark the choice of the last
    // visit.
    _CountryCode.clear();
    _FilterInputField.SetText("");
    ApplyFilter("");
    const auto own = std::ranges::find_if(_Data, [this](const CountryInfo& country) { return IsSelected(country); });
    // A stored code that matches no country opens the list at the top.
    _Scroller.JumpTo(own == _Data.end() ? 0 : static_cast<int>(own - _Data.begin()));
}

void UICountryScreen::ApplyFilter(std::string_view text) {
    // Starts from the full list each time, so that deleting a letter brings countries back.
    _Data = CountryDatabase::GetList(LocalizationManager::Instance().CurrentLanguageCode());
    if (const std::string wanted = CountryData::RemoveAccents(text); !wanted.empty())
        std::erase_if(_Data, [&](const CountryInfo& country) { return !ContainsFolded(country.SearchName, wanted); });
    _NoResults.SetActive(_Data.empty());
    _Scroller.Show<UICountryCellView>(_Data.size(), [this](UICountryCellView& cell, int index) {
        const CountryInfo& country = _Data[index];
        // The country is captured by value, since a reference into _Data would dangle once the
        // next filter replaces the list.
        cell.RefreshData(country, IsSelected(country), [this, country] { OnSelected(country); });
    });
}

bool UICountryScreen::IsSelected(const CountryInfo& country) const {
    return EqualsIgnoreCase(country.Code, _CountryCode.empty() ? Tamsel::CountryCode().Value() : _CountryCode);
}

void UICountryScreen::OnSelected(const CountryInfo& country) {
    // A tap on the player's own country at first leaves _CountryCode empty, so Done sends nothing.
    if (IsSelected(country))
        return;
    _CountryCode = country.Code;
    // The rows are the same, but the mark has to move from the old one to the new.
    _Scroller.Refresh();
    PlaySound(Sfx::ButtonNormal);
}

void UICountryScreen::Done() {
    if (!_CountryCode.empty()) {
        Dispatcher::Dispatch(ChangeUserCountryEvent{_CountryCode});
        AnalyticsManager::LogEvent(AnalyticsEvent::UserChangedCountry);
    }
    OnClose();
}

} // namespace spades
