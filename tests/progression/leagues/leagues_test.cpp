/*
 * Checks the leagues without a screen: a test starts the managers over a fake back-end, fetches,
 * and then reads the Tamsel records, the requested paths and the earned experience. A fetch asks
 * for the tier and the current board and, when the last login lies in a recent earlier week, for
 * that week's board too; a promotion found there becomes experience. The week logic rests on the
 * clock and on the LastLeagueLogin record, so tests cross into another week with ComeBackOn, which
 * also starts a new session.
 */
#include "app/model/app_events.h"
#include "foundation/flux/store.h"
#include "platform/unicode.h"
#include "progression/leagues/leaderboard.h"
#include "progression/leagues/leagues_manager.h"
#include "progression/levels/level_manager.h"
#include "rewards/avatars/avatar_manager.h"
#include "support/records_test.h"
#include "support/watched_backend.h"
#include "ui/model/navigation_events.h"

namespace spades {
namespace {

using namespace testing;

constexpr const char* kBoard = "/game/spades/get/user/leaderboard";
constexpr const char* kInfo = "/users/getinfo";
constexpr const char* kFirstWeekOfMarch = "/game/spades/get/user/leaderboard?year=2026&week=10";
constexpr int kTopPrize = 300;

// In the app store's place: it passes every event on, and counts the dialogs.
struct RelayStore : ObservedStore {
    int StoreID() const override { return StoreIDs::Spades; }
    void OnDispatch(IFluxEvent event) override {
        Dialogs += event.Is<PushScreenEvent>();
        EmitChanges(event);
    }

    int Dialogs = 0;
};

class Leagues : public RecordsTest {
protected:
    Leagues() { StartManagers(); }

    // With that answer to the question of who the player is, when one is given.
    void StartManagers(const std::optional<std::string>& userInfo = {}) {
        // The levels start before the leagues, because a prize left over from an earlier session
        // is paid out as experience during this call. The user info has to be in place before
        // Manager().Init(), as the identity is taken at the start and not in a later fetch.
        Tamsel::StartSession();
        Dispatcher::RegisterStore(&World::Get<RelayStore>());
        LevelManager::Initialize();
        AvatarManager::Instance().Init();
        _Server = &WatchedBackend::Start();
        if (userInfo)
            _Server->Say(kInfo, *userInfo);
        Manager().Init();
        Advance(3);
    }

    void ComeBackOn(DateTime date) {
        Time().SetUtcNow(date);
        Relaunch();
        StartManagers();
    }

    void OpenLeagues() {
        Manager().FetchLeaguesData();
        Advance(10);
    }

    // Wins the week of 2 March 2026, and comes back on the Monday after.
    void WinAWeek() {
        // The visit leaves a last login in week 10; without it the Monday visit would have no
        // earlier week to look back at.
        OpenLeagues();
        ReportWins(13);
        ComeBackOn({2026, 3, 9, 0, 30});
    }

    template <class Event>
    void Send(const Event& event) {
        Dispatcher::Dispatch(event);
        Advance(5);
    }

    static LeaguesManager& Manager() { return LeaguesManager::Instance(); }
    static int Experience() { return LevelManager::Instance().GetTotalEarnedXP(); }

    WatchedBackend* _Server = nullptr;
};

TEST_F(Leagues, AFetchStoresTheTierAndTheBoardAndRivalsKeepTheirFaces) {
    EXPECT_EQ(LeaguesManager::GetCurrentUserRank(), -1);
    ReportWins(13);
    OpenLeagues();
    EXPECT_EQ(Tamsel::LeagueTier(), ELeagueType::Beginner);
    EXPECT_EQ(LeaguesManager::GetCurrentUserRank(), 1);
    EXPECT_EQ(Tamsel::LeaguePromoteThreshold().Value(), 6);
    EXPECT_EQ(Tamsel::League()->User.UserInfo.AvatarId, AvatarManager::Instance().SvAvatarID());
    EXPECT_THAT(Tamsel::League()->Players, SizeIs(30));

    const std::string before = ToJson(Tamsel::League().Value());
    ComeBackOn(Time().UtcNow());
    OpenLeagues();
    EXPECT_EQ(ToJson(Tamsel::League().Value()), before);
}

TEST_F(Leagues, OddBoardsNeitherCrashNorWipeTheStoredOne) {
    OpenLeagues();
    std::vector<bool> fetched;
    Manager().OnFetchLeagueData.Connect(Manager(), [&](bool success) { fetched.push_back(success); });
    for (const char* body : {"", "[1", R"({"success":true})", R"({"success":true,"leaderboard":{"rankings":[]}})",
                             R"({"success":true,"leaderboard":{"rankings":[{"rank":"first"}]}})"}) {
        _Server->Say(kBoard, body);
        OpenLeagues();
        EXPECT_THAT(Tamsel::League()->Players, SizeIs(30)) << body;
    }
    _Server->Say(kBoard, "", 500);
    OpenLeagues();
    // One result per fetch: an unreadable or empty board still reports true and leaves the 30
    // stored players alone, and only the status 500 reports false.
    EXPECT_THAT(fetched, ElementsAre(true, true, true, true, true, false));

    _Server->Say(kBoard, R"({"success":true,"leaderboard":{"rankings":[{"user":"Twin","points":9,"thumbnail":77},
        {"user":"Twin","points":5,"country":"??"},{"user":"Not my name","me":true,"thumbnail":-3}]}})");
    OpenLeagues();
    // A reference into the stored record, so the checks after the next fetch read the new board
    // through it.
    const std::vector<LeaguePlayer>& players = Tamsel::League()->Players;
    ASSERT_THAT(players, SizeIs(2));
    // Two rows with one name leave one player, with the later row's 5 points instead of 9, so
    // three rows make two players.
    EXPECT_EQ(players[0].Points, 5);
    EXPECT_TRUE(AvatarManager::Instance().GetAvatar(players[0].UserInfo.AvatarId));
    EXPECT_EQ(players[1].UserInfo.UserName, Tamsel::UserName().Value());

    _Server->Say(kBoard, Leaderboard::Debug_CreateFakeLeagueJSON(2026, 10, "gold", 9000, 10'000, 5, 5));
    OpenLeagues();
    EXPECT_THAT(players, SizeIs(10'000));
    EXPECT_EQ(LeaguesManager::GetCurrentUserRank(), 9000);
}

TEST_F(Leagues, WithNoScreenOpenThePrizeIsPaidAtOnceAndNeverAgain) {
    WinAWeek();
    // Nothing is connected to OnLeaguePromoted here, so the manager pays by itself during the
    // fetch.
    OpenLeagues();
    EXPECT_EQ(Tamsel::LeagueTier(), ELeagueType::Bronze);
    EXPECT_EQ(ToJson(Tamsel::WeeklyLeagues()->WeeklyLeagues), R"([{"Week":"10/2026","League":"Beginner","Pos":1}])");
    EXPECT_EQ(Experience(), kTopPrize);

    KillAndRelaunch();
    StartManagers();
    OpenLeagues();
    ComeBackOn({2026, 3, 5});
    OpenLeagues();
    // Puts the last login back into week 10 so that its board is asked for again. The week already
    // stands in WeeklyLeagues, and the total has to stay at 300.
    Tamsel::LastLeagueLogin().Set("2026-03-05 00:00:00Z");
    ComeBackOn({2026, 3, 10});
    OpenLeagues();
    EXPECT_THAT(_Server->Paths, Contains(kFirstWeekOfMarch));
    EXPECT_EQ(Experience(), kTopPrize);
}

TEST_F(Leagues, APrizeThatAScreenNeverTookIsPaidAtTheNextStart) {
    WinAWeek();
    MockFunction<void(ELeagueType, int, int)> screen;
    EXPECT_CALL(screen, Call(ELeagueType::Bronze, 1, 1));
    // With a listener connected the manager leaves the payment to it, and this one never calls
    // TakePromotionPrize.
    Manager().OnLeaguePromoted.Connect(Manager(), screen.AsStdFunction());
    OpenLeagues();
    EXPECT_EQ(Experience(), 0);

    // The first start pays what was left and the second finds nothing more to pay, so both read
    // 300.
    for (int start = 0; start < 2; ++start) {
        KillAndRelaunch();
        StartManagers();
        EXPECT_EQ(Experience(), kTopPrize);
    }
    EXPECT_EQ(LeaguesManager::TakePromotionPrize(), 0);
}

TEST_F(Leagues, AWeekThatCouldNotBeJudgedIsAskedForInTheNextLeagueSession) {
    WinAWeek();
    // The tier and the old board are both needed to judge the week. Whichever fails, a second
    // fetch in the same session does not try again, although the back-end answers by then. A pause
    // of an hour starts a new league session, which does.
    for (const char* failing : {"/game/spades/get/user/league", kFirstWeekOfMarch}) {
        _Server->Say(failing, "", 500);
        OpenLeagues();
        _Server->Overrides.clear();
        OpenLeagues();
        EXPECT_EQ(Experience(), 0) << failing;

        World::Current().SetPaused(true);
        Time().Skip(TimeSpan::FromMinutes(60));
        World::Current().SetPaused(false);
    }
    OpenLeagues();
    EXPECT_EQ(Experience(), kTopPrize);

    // An idle week leads down again, and pays nothing.
    ComeBackOn({2026, 3, 16});
    MockFunction<void(ELeagueType, int)> demoted;
    // 30 is the last place on a board of 30 players.
    EXPECT_CALL(demoted, Call(ELeagueType::Beginner, 30));
    Manager().OnLeagueDemoted.Connect(Manager(), demoted.AsStdFunction());
    OpenLeagues();
    EXPECT_EQ(Experience(), kTopPrize);
}

// One look at the leagues with the clock a year ahead leaves a last login in the future behind. Once the clock is
// right again, the week that was won is still judged and paid.
TEST_F(Leagues, ALastLoginInTheFutureCountsAsNone) {
    OpenLeagues();
    ReportWins(13);
    ComeBackOn({2027, 3, 4, 12});
    OpenLeagues();
    // The stored login of 2027 is dropped here and 5 March takes its place, so on 9 March week 10
    // counts as an earlier week.
    ComeBackOn({2026, 3, 5, 12});
    OpenLeagues();
    ComeBackOn({2026, 3, 9, 0, 30});
    OpenLeagues();
    EXPECT_THAT(_Server->Paths, Contains(kFirstWeekOfMarch));
    EXPECT_EQ(Experience(), kTopPrize);
}

TEST_F(Leagues, LooksBackOnlyAtAnEarlierWeekOfTheLastFifteenDays) {
    // What matters is the change of week, not the time between: 8 March 23:00 to 9 March 00:30 is
    // enough, 9 to 15 March is not. The limit counts whole days: 1 March 08:00 to 17 March 07:00
    // is 15 days and 23 hours and still asks, while two hours later it is 16 days and does not.
    // The year asked for is the calendar year of the last login, also with week 53.
    const struct {
        const char* LastLogin;
        DateTime Now;
        std::string Query;
    } cases[] = {
        {"2026-03-08 23:00:00Z", {2026, 3, 9, 0, 30}, "?year=2026&week=10"},
        {"2026-03-09 08:00:00Z", {2026, 3, 15, 20}, ""},
        {"2026-03-01 08:00:00Z", {2026, 3, 17, 7}, "?year=2026&week=9"},
        {"2026-03-01 08:00:00Z", {2026, 3, 17, 9}, ""},
        {"yesterday", {2026, 3, 17, 9}, ""},
        {"2027-01-01 12:00:00Z", {2027, 1, 4}, "?year=2027&week=53"},
        {"2024-12-30 12:00:00Z", {2025, 1, 6}, "?year=2024&week=53"},
    };
    for (const auto& [lastLogin, now, query] : cases) {
        ComeBackOn(now);
        Tamsel::LastLeagueLogin().Set(lastLogin);
        OpenLeagues();
        // The look-back is asked last, so the last path is the bare board when there is none.
        EXPECT_EQ(_Server->Paths.back(), kBoard + query) << lastLogin;
    }
}

TEST_F(Leagues, AGuestIsGivenANameAndMayChooseOneThatIsFree) {
    EXPECT_THAT(Tamsel::UserName().Value(), MatchesRegex("[A-Z][a-z]+ [A-Z][a-z]+"));
    // The leading space, the zero-width space and the line break are stripped before the name is
    // stored.
    Send(ChangeUserNameEvent{" Ma\u200Bya\n"});
    EXPECT_EQ(Tamsel::UserName().Value(), "Maya");

    Send(ChangeUserNameEvent{"kofi"});
    Send(ChangeUserNameEvent{" x "});
    EXPECT_EQ(World::Get<RelayStore>().Dialogs, 2);
    _Server->Say("/users/changenickname", R"({"success":false})");
    Send(ChangeUserNameEvent{"Refused"});
    EXPECT_EQ(Tamsel::UserName().Value(), "Maya");

    Tamsel::UserName().Set("Changed behind the server's back");
    // On the next start the back-end's name replaces the local one, so this also shows that Maya
    // had reached it.
    ComeBackOn(Time().UtcNow());
    EXPECT_EQ(Tamsel::UserName().Value(), "Maya");
}

TEST_F(Leagues, AnAvatarIsStoredOnceAcceptedAndACountryInAnyCase) {
    const Avatar premium = *AvatarManager::Instance().GetLockedAvatarsByCategory(EAvatarCategory::Premium).front();
    // Empties the list of paths left by the start, so the check below sees just what choosing a
    // locked avatar sends.
    _Server->TakePaths();
    Send(SelectAvatarEvent{premium.ID});
    EXPECT_THAT(_Server->Paths, IsEmpty());

    AvatarManager::Instance().UnlockAvatar(premium.SvID);
    // Offline, the avatar stays as it was, for it waits until the back-end accepts it, while the
    // country is stored at once.
    World::Get<Device>().EditSettings().Backend.Offline = true;
    Send(SelectAvatarEvent{premium.ID});
    Send(ChangeUserCountryEvent{"pt"});
    EXPECT_NE(Tamsel::AvatarId().Value(), premium.SvID);
    EXPECT_EQ(Tamsel::CountryCode().Value(), "pt");

    World::Get<Device>().EditSettings().Backend.Offline = false;
    Send(AvatarPurchasedEvent{premium.ID});
    ComeBackOn(Time().UtcNow());
    EXPECT_EQ(Tamsel::AvatarId().Value(), premium.SvID);
    EXPECT_EQ(AvatarManager::Instance().AvatarID(), premium.ID);
    EXPECT_EQ(Tamsel::CountryCode().Value(), "pt");
}

TEST_F(Leagues, TheBackEndsIdentityIsTakenOnlyWhereItHoldsANameACountryAndAnAvatar) {
    // Short enough to read when it has grown.
    const auto identity = [] {
        const auto shown = [](const std::string& text) {
            return text.size() <= 20 ? text : Format("{0}... of {1} bytes", text.substr(0, 20), text.size());
        };
        return Format("{0}|{1}|{2}", shown(Tamsel::UserName().Value()), shown(Tamsel::CountryCode().Value()),
                      Tamsel::AvatarId().Value());
    };
    const std::string name = Tamsel::UserName().Value();
    const std::string country = Tamsel::CountryCode().Value();
    const int avatar = Tamsel::AvatarId().Value();
    const std::string before = identity();
    const auto answer = [&](std::string_view nickname, std::string_view countryCode, int icon) {
        return Format(R"({"nickname":"{0}","country_code":"{1}","icon":{2}})", nickname, countryCode, icon);
    };
    _Complaints.clear();
    // Names no player could choose, answers that cannot be read, countries that are none and an avatar that is none.
    for (const std::string& body : {
             // The other fields repeat the present values, so only the faulty one could change the
             // identity.
             answer("Seventeen letters", country, avatar),
             answer("Ma", country, avatar),
             answer("Ma\\u0007ya", country, avatar),
             answer(" Maya", country, avatar),
             answer("Ma\xFFya", country, avatar),
             answer("Ma\uFFFDya", country, avatar),
             answer("", country, avatar),
             std::string("[1"),
             answer(name, std::string(7'000'000, 'x'), avatar),
             answer(name, "zz", avatar),
             answer(name, "usa", avatar),
             answer(name, "D", avatar),
             answer(name, country, 99'999),
         }) {
        Relaunch();
        StartManagers(body);
        EXPECT_EQ(identity(), before) << body.substr(0, 80);
        // Takes the complaints and empties the list, so each body is held to exactly one of its
        // own.
        EXPECT_THAT(std::exchange(_Complaints, {}), ElementsAre(StartsWith("[LeaguesManager] "))) << body.substr(0, 80);
    }
    const Avatar cat = *AvatarManager::Instance().GetAvatar("Cat");
    Relaunch();
    EXPECT_EQ(identity(), before);

    for (const char* countryCode : {"DE", "pt"}) {
        Relaunch();
        StartManagers(answer("Kofi Mensah", countryCode, cat.SvID));
        EXPECT_EQ(identity(), Format("Kofi Mensah|{0}|{1}", countryCode, cat.SvID));
        EXPECT_EQ(AvatarManager::Instance().AvatarID(), "Cat");
        EXPECT_THAT(_Complaints, IsEmpty());
    }
}

TEST_F(Leagues, EveryRandomNameIsOneThatAPlayerCouldHaveChosen) {
    const UserNamesDB names = UserNamesDB::Load().value();
    const UserNameFilterDB filter = UserNameFilterDB::Load();
    // Seven characters, a space and eight make sixteen, one less than the name refused for its
    // seventeen in the identity test.
    for (const std::string& adjective : names._Adjectives)
        EXPECT_TRUE(filter.IsNameValid(adjective) && CountCharacters(adjective) <= 7) << adjective;
    for (const std::string& animal : names._Animals)
        EXPECT_TRUE(filter.IsNameValid(animal) && CountCharacters(animal) <= 8) << animal;
    EXPECT_FALSE(filter.IsNameValid("xXCABRÓNXx"));
}

} // namespace
} // namespace spades
