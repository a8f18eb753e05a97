#pragma once

#include "engine/recycling_list.h"
#include "rewards/countries/country_database.h"
#include "ui/navigation/aui_screen.h"

namespace spades {

// The countries with their flags, narrowed down by typing. The marked one is the player's own until another is tapped,
// wherever the filter puts it, and confirming asks for the change.
class UICountryScreen : public AUIPopup {
public:
    UICountryScreen();

private:
    void Fill(const std::any& data) override;
    void ApplyFilter(std::string_view text);
    bool IsSelected(const CountryInfo& country) const;
    void OnSelected(const CountryInfo& country);
    void Done();

    TextField _FilterInputField = Part("Filter");
    RecyclingList& _Scroller = Part("List").Add<RecyclingList>();
    Node _NoResults = Part("NoResults");

    std::vector<CountryInfo> _Data;
    // Empty until a row is chosen.
    std::string _CountryCode;
};

} // namespace spades
