/*
 * Copies the unlocked badges out of the weekly store whenever the popup is filled, and lets the
 * grid draw its cells by index from that copy.
 */
#include "progression/weekly/screens/ui_badges_screen.h"

#include "platform/device.h"

namespace spades {
namespace {

class UIBadgeCellView : public Component {
public:
    void UpdateCell(const BadgeInfo& badge) {
        _BadgeImg.SetSprite(badge.Sprite);
        _DateTxt.SetText(World::Get<Device>().Culture().FormatShortDate(DateTime(badge.Date)));
    }

private:
    Image _BadgeImg = Part("Badge");
    Label _DateTxt = Part("Date");
};

} // namespace

void UIBadgesScreen::Fill(const std::any&) {
    // Without a store the list stays as it was, empty on a first fill, and the label shows
    // instead.
    if (WeeklyStore::InstanceExists())
        _Badges = WeeklyStore::Instance()->GetUnlockedBadgesInfos();
    _NoBadgesLabel.SetActive(_Badges.empty());
    _Grid.Show<UIBadgeCellView>(_Badges.size(),
                                [this](UIBadgeCellView& cell, int index) { cell.UpdateCell(_Badges[index]); });
}

} // namespace spades
