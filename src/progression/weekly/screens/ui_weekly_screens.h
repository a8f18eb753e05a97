#pragma once

#include "progression/weekly/widgets/ui_play_weekly_challenge_button_renderer.h"
#include "progression/weekly/widgets/ui_weekly_bar_renderer.h"
#include "ui/navigation/aui_screen.h"

namespace spades {

// A popup that shows this week's badge and the time left to win it.
class AUIWeeklyPopup : public AUIPopup {
public:
    void OnPush(const std::any& data) override;
    void OnPop() override;

protected:
    // Closes, and starts the week's challenge unless it is running.
    void AcceptChallenge();

private:
    void OnTimeLeftChanged();

    Image _Badge = Part("Badge");
    Label _TimeLeft = Part("TimeLeft");
};

// Invites the player to start this week's challenge, and then starts a game for it. The payload `true` says that a game
// is about to start anyway.
class UIWeeklyIntroScreen : public AUIWeeklyPopup {
private:
    void Fill(const std::any& data) override;
    void StartChallenge();

    Button _Start = Bind("Start", &UIWeeklyIntroScreen::StartChallenge);
    bool _GameAboutToStart = false;
};

// Announces the challenge, once, before a new game. That game waits until this has been closed.
class UIWeeklyPromoScreen : public AUIWeeklyPopup {
public:
    void OnClose() override;

private:
    Button _Start = Bind("Start", [this] { AcceptChallenge(); });
};

// How the running challenge stands. Its bar catches up with the wins since the last visit.
class UIWeeklyChallengeScreen : public AUIWeeklyPopup {
public:
    void OnPop() override;

private:
    void Fill(const std::any& data) override;
    void OpenMyCollection();

    Label _Message = Part("Message");
    UIWeeklyBarRenderer& _Bar = Part("WeeklyBar").Add<UIWeeklyBarRenderer>();
    Button _Collection = Bind("Collection", &UIWeeklyChallengeScreen::OpenMyCollection);
    UIPlayWeeklyChallengeButtonRenderer& _PlayWeekly = Part("PlayWeekly").Add<UIPlayWeeklyChallengeButtonRenderer>();
};

} // namespace spades
