/*
 * Ties a table of controls to their settings and keeps the marks in step with the records. A tap
 * goes through RequestChange, which either calls Change at once or puts a message in front of it.
 * Change sends the event and then redraws the marks. Fill pauses the game, and the end of the pop
 * resumes it. The links to other pages and screens are bound apart from the table.
 */
#include "ui/menus/settings/ui_settings_screen.h"

#include "ads/ads_manager.h"
#include "app/records/tamsel.h"
#include "foundation/localization/localization.h"
#include "game/model/game_events.h"
#include "services/analytics/analytics_manager.h"
#include "services/notifications/firebase_manager.h"
#include "ui/menus/settings/outside_links.h"
#include "ui/messages/ui_message_helper.h"
#include "ui/widgets/ui_fold_out.h"

namespace spades {
namespace {

using UIMessageHelper::Message;

// A control of the template and the record it shows. One with an option stands for that value of its setting; any
// other is a switch.
struct Control {
    const char* Name;
    ESetting Setting;
    // A function and not the record itself, so that the table can be a constant and each use asks
    // for the record afresh.
    BaseAppRecord<bool>& (*Record)();
    std::optional<bool> Option = {};
};

// Two rows with the same setting and record form a pair of options. While the high score is
// stored, Winning500 is checked and Winning250 is not.
constexpr Control kControls[] = {{"Sounds", ESetting::Sounds, Tamsel::SoundsEnabled},
                                 {"MercyRule", ESetting::MercyRule, Tamsel::MercyRule},
                                 {"BidSuggestions", ESetting::BidSuggestions, Tamsel::BidSuggestion},
                                 {"Winning500", ESetting::WinningScore, Tamsel::WinScoreHigh, true},
                                 {"Winning250", ESetting::WinningScore, Tamsel::WinScoreHigh, false},
                                 {"SandbagPenalty", ESetting::SandbagPenalty, Tamsel::SandbagPenalty},
                                 {"ShowReactions", ESetting::ShowReactions, Tamsel::ShowReactions},
                                 {"CardSortHigh", ESetting::CardSorting, Tamsel::CardSortHigh, true},
                                 {"CardSortLow", ESetting::CardSorting, Tamsel::CardSortHigh, false},
                                 {"IndividualBids", ESetting::IndividualBids, Tamsel::IndividualBids},
                                 {"RightHand", ESetting::RightHand, Tamsel::RightHand}};

// The high score puts 500, 100, -100 and -100 into the text, and the low one 250, 50, -50 and -50.
UIMessageData WinningScoreMessage(bool high) {
    const int stake = high ? 100 : 50;
    return {.TitleKeyEnum = Text::WINNING_SCORE,
            .MessageLiteral = true,
            .Message = Localize(Text::WINNING_SCORE_MSG, high ? 500 : 250, stake, -stake, -stake)};
}

void OpenThemes() {
    PushScreen(ScreenIDs::Themes, Layers::Themes);
    AnalyticsManager::LogEvent(AnalyticsEvent::ThemesMenuClicked);
}

void OpenStore() {
    AnalyticsManager::LogEvent(AnalyticsEvent::OpenStoreClicked);
    PushScreen(ScreenIDs::Store, Layers::Store);
}

void OpenPrivacySettings() {
    AdsManager& ads = AdsManager::Instance();
    // The consent form needs both the flag in the record and a status of Required. In any other
    // case the web page opens instead.
    if (Tamsel::CmpConsent()->enabled && ads.PrivacyConsentStatus() == PrivacyOptionsRequirementStatus::Required)
        ads.ShowPrivacyOptionsForm("settings");
    else
        OutsideLinks::OpenPrivacyPolicy();
}

} // namespace

UISettingsScreen::UISettingsScreen() {
    for (const char* section : {"Preferences", "GameRules", "VisualStyles", "HowTo", "Information"})
        Part(section).Add<UIFoldOut>(Part("Scroll"));
    for (const Control& control : kControls)
        Bind(control.Name,
             [this, &control] { RequestChange(control.Setting, control.Option.value_or(!control.Record().Value())); });
    BindLinks();
    // Heard before the manager opens the next screen, which may want the game paused again.
    OnPopFinished.Connect(*this, [](AUIScreen&) { ResumeGameUnlessHeld(); });
}

void UISettingsScreen::BindLinks() {
    Bind("Themes", OpenThemes);
    Bind("Store", OpenStore);
    Bind("PrivacySettings", OpenPrivacySettings);
    Bind("Statistics", [] { PushScreen(ScreenIDs::Statistics, Layers::SettingsPage); });
    Bind("Languages", [] { PushScreen(ScreenIDs::Language, Layers::SettingsPage); });
    Bind("HowToEarnMoney", [this] { PushScreen(ScreenIDs::HowToEarnMoneyAdjust, Layer() + 1); });
    BindArrowLink("BasicRules", [] { PushScreen(ScreenIDs::HowToPlay, Layers::SettingsPage); });
    BindArrowLink("PrivacyPolicy", OutsideLinks::OpenPrivacyPolicy);
    BindArrowLink("TermsOfUse", OutsideLinks::OpenTermsOfUse);
    BindArrowLink("ContactUs", OutsideLinks::WriteToSupport);
}

void UISettingsScreen::BindArrowLink(std::string_view row, std::function<void()> open) {
    // The handler outlives this call, so it owns the arrow and the action. The arrow starts first,
    // before the action opens another page.
    Bind(row, [arrow = ClipPlayer(Part(row)), open = std::move(open)] {
        arrow.Play("Ani_Arrow_Click");
        open();
    });
}

void UISettingsScreen::OnPush(const std::any& data) {
    try {
        AUIPopup::OnPush(data);
    } catch (const std::exception& error) {
        // The key is set ahead of the log, so that it is in place when the exception is recorded.
        // PushFinished then still runs, so that a failed push comes to an end too.
        FirebaseManager::SetCustomKeyGameTime();
        AnalyticsManager::LogException(Error(Format("[SettingsScreen] OnPush Failed - {0}", error.what())));
        PushFinished();
    }
}

void UISettingsScreen::Fill(const std::any&) {
    ObserveAppStore();
    _Version.Reset();
    PauseGame();
    ShowMarks();
    _HowToEarnMoney.SetActive(Tamsel::IsAdjustCampaign().Value());
}

void UISettingsScreen::RequestChange(ESetting setting, bool on) {
    switch (setting) {
    case ESetting::MercyRule:
        return ConfirmChange(setting, on, Message(Text::MERCY_RULE, Text::SETTING_CHANGED_MSG));
    case ESetting::SandbagPenalty:
        return ConfirmChange(setting, on, Message(Text::SANDBAG_PENALTY, Text::SANDBAG_PENALTY_MSG));
    case ESetting::WinningScore:
        // An option asks for its own value even when that is already in force. With the high score
        // stored, a tap on Winning500 ends here without a message.
        if (on != Tamsel::WinScoreHigh().Value())
            ConfirmChange(setting, on, WinningScoreMessage(on));
        return;
    default:
        return Change(setting, on);
    }
}

void UISettingsScreen::ConfirmChange(ESetting setting, bool on, UIMessageData explanation) {
    explanation.Result = Guard([this, setting, on](EMessageResponse) {
        // The change is made whatever the response is. It comes before the pop, so the marks are
        // up to date when this screen is uncovered.
        Change(setting, on);
        PopScreensAbove(Id());
    });
    PushScreen(ScreenIDs::SettingsMessage, Layers::Message, std::move(explanation));
}

void UISettingsScreen::Change(ESetting setting, bool on) {
    Dispatcher::Dispatch(ChangeConfigSettingEvent{setting, on});
    // Drawn before the dispatch, the marks would still show the old value.
    ShowMarks();
}

void UISettingsScreen::ShowMarks() const {
    // A switch is checked when its record is true, an option when the record equals its value.
    // With false stored, Winning250 compares false with false and is checked.
    for (const Control& control : kControls)
        Part(control.Name).Set("checked", control.Record().Value() == control.Option.value_or(true));
}

} // namespace spades
