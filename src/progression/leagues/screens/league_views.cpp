/*
 * Draws the rows of the leaderboard and the crest of a league. UILeaguesScroller owns the rows and
 * lends them by index to cells that the list reuses, so a cell sets everything it shows each time
 * it is filled. One cell holds both a player part and a separator part and shows the one that fits
 * its row. The crest and the separators get their names from the table of league looks.
 */
#include "progression/leagues/screens/league_views.h"

#include "foundation/localization/localization.h"
#include "platform/unicode.h"
#include "progression/leagues/model/league_looks.h"
#include "rewards/avatars/avatar_manager.h"
#include "rewards/avatars/model/sprite_db.h"
#include "rewards/countries/country_database.h"
#include "ui/model/layers.h"
#include "ui/model/navigation_events.h"

namespace spades {
namespace {

// More than a row can show: the label shortens the rest, and never has to lay out whatever a server may send.
constexpr size_t kLongestName = 64;

// The name is cut as decoded characters, not as bytes, so the cut cannot split a UTF-8 sequence.
// Each control or white-space character becomes one space: "Ann\nLee" turns into "Ann Lee".
std::string OnOneLine(std::string_view name) {
    std::u32string characters = DecodeUtf8(name).substr(0, kLongestName);
    std::ranges::replace_if(
        characters, [](char32_t c) { return IsControl(c) || IsWhiteSpace(c); }, U' ');
    return EncodeUtf8(characters);
}

class UILeagueSeparatorCellView : public Component {
public:
    void SetData(const UISeparatorLeagueData& row) {
        const bool promoting = row.Zone == EPromotionType::Promotion;
        const LeagueLook* next = FindLeagueLook(row.NextRank);
        // A step beyond the top or bottom tier finds no look, and the message is then filled with
        // an empty name.
        SetLocalizedText(_Message, promoting ? Text::PROMOTING_MSG : Text::DEMOTING_MSG,
                         next ? Localize(next->Name) : "");
        Self().Set("promoting", promoting);
    }

private:
    Label _Message = Part("Message");
};

// A cell of the list, which shows either kind of row.
class UILeaguePlayerCellView : public Component {
public:
    void SetData(const UILeagueCellData& row) {
        const bool isPlayer = std::holds_alternative<UIPlayerLeagueData>(row);
        // Both parts are switched each time, because the cell may have shown the other kind of row
        // before.
        _Player.SetActive(isPlayer);
        _Separator.Self().SetActive(!isPlayer);
        // The type held by the row picks the overload of Show, so a new kind of row needs an
        // overload of its own to compile.
        std::visit(
            [this](const auto& data) {
                Self().SetName(Format("Cell_{0}", data.Id));
                Show(data);
            },
            row);
    }

private:
    void Show(const UISeparatorLeagueData& row) { _Separator.SetData(row); }

    void Show(const UIPlayerLeagueData& row) {
        _Rank.SetText(row.Rank);
        _UserName.SetText(OnOneLine(row.UserName));
        _Score.SetText(row.Score);
        _Flag.SetSprite(CountryDatabase::GetFlag(row.Country));
        _Avatar.SetSprite(AvatarManager::Instance().GetSprite(row.AvatarId));
        ShowTrend(_Trend, row.Promotion);
        _Player.Set("selected", row.IsMe);
        // OpenProfile is told nothing of the row, so only the player's own row can be pressed.
        _Player.SetInteractable(row.IsMe);
        _Prize.SetActive(row.Prize > 0);
        _PrizeTxt.SetText(row.Prize);
    }

    void OpenProfile() { PushScreen(ScreenIDs::ProfileScreen, Layers::LeaguePlayer); }

    Button _Player = Bind("Player", &UILeaguePlayerCellView::OpenProfile);
    UILeagueSeparatorCellView& _Separator = Part("Separator").Add<UILeagueSeparatorCellView>();
    Label _Rank = Part("Place");
    Label _UserName = Part("UserName");
    Label _Score = Part("Points");
    Image _Flag = Part("Flag");
    Image _Avatar = Part("Avatar/Picture");
    ClipPlayer _Trend = Part("Trend");
    Node _Prize = Part("Prize");
    Label _PrizeTxt = Part("Prize/Value");
};

bool IsOwnRow(const UILeagueCellData& row) {
    const auto* player = std::get_if<UIPlayerLeagueData>(&row);
    return player && player->IsMe;
}

} // namespace

void ShowTrend(const ClipPlayer& arrow, EPromotionType zone) {
    // Indexed by the value of EPromotionType, so the clips must keep the order None, Promotion,
    // Demotion. A new zone needs a clip here, or the index runs past the end.
    constexpr const char* clipOfZone[] = {"Ani_Maintaining", "Ani_Advancing", "Ani_Receeding"};
    arrow.Play(clipOfZone[static_cast<size_t>(zone)]);
}

UILeagueCrest::UILeagueCrest(const Node& screen)
    : _Badge(screen.Part("Crest/Badge")),
      _Shadow(screen.Part("Crest/Halo")),
      _DropShadow(screen.Part("Crest/DropShadow")),
      _Name(screen.Part("LeagueName")) {}

void UILeagueCrest::Show(ELeagueType tier) const {
    const LeagueLook* look = FindLeagueLook(tier);
    if (!look)
        return;
    const SpriteDB& sprites = SpriteDB::Shared();
    _Badge.SetSprite(sprites.GetSprite(look->Badge));
    _Shadow.SetSprite(sprites.GetSprite(look->Shadow));
    _DropShadow.SetSprite(sprites.GetSprite(look->DropShadow));
    SetLocalizedText(_Name, look->Name);
}

void UILeaguesScroller::Open(std::vector<UILeagueCellData> rows) {
    // The rows are stored before the list is shown, because the cells read them from _Data
    // whenever they are filled, also after this call. Whoever changes _Data must call Show again,
    // so that the count matches.
    _Data = std::move(rows);
    _Scroller.Show<UILeaguePlayerCellView>(
        _Data.size(), [this](UILeaguePlayerCellView& cell, int index) { cell.SetData(_Data[index]); });
    JumpToUser();
}

void UILeaguesScroller::JumpToUser() {
    // The target is the position in _Data, which counts separators too: below two promoted players
    // and their separator, the third player has Id 2 but position 3. Without an own row the list
    // stays where it is.
    if (const auto own = std::ranges::find_if(_Data, IsOwnRow); own != _Data.end())
        _Scroller.JumpTo(static_cast<int>(own - _Data.begin()));
}

} // namespace spades
