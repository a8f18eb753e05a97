/*
 * Checks push messages, scheduled local notifications and the reminders registered when the player
 * leaves. PushNotificationsManager holds the queue, the tray stands for the device, and
 * MobileNotificationsConsole decides which reminders apply from the game and the stored records.
 * Leaving the app hands the queue to the device and coming back takes it in again, so most tests
 * change the focus or pause state and then compare the two sides. Start must run before anything
 * is scheduled.
 */
#include "foundation/flux/store.h"
#include "game/rules/game_state.h"
#include "platform/messaging/local_notification_service.h"
#include "services/notifications/firebase_manager.h"
#include "services/notifications/mobile_notifications_console.h"
#include "services/notifications/push_notifications_manager.h"
#include "support/records_test.h"
#include "support/watched_backend.h"

namespace spades {
namespace {

using namespace testing;

// Fills the place of the Spades store in the dispatcher and ignores what is sent to it, so no real
// store is needed here.
struct SilentAppStore : ObservedStore {
    int StoreID() const override { return StoreIDs::Spades; }
    void OnDispatch(IFluxEvent) override {}
};

class Notifications : public RecordsTest {
protected:
    // The store is registered before any service starts. The manager's Init is a routine that runs
    // over several steps, so the final advance gives it time to finish before a test uses the
    // queue.
    void Start() {
        Dispatcher::RegisterStore(&World::Get<SilentAppStore>());
        FirebaseManager::Instance().Init();
        Step();
        Manager().StartRoutine(Manager().Init(true));
        Console().Init();
        Advance(1);
    }

    // Returns the queued entry by reference, so that a test can still mark it, as with Reschedule.
    static PendingNotification& Schedule(std::string title, double seconds) {
        return Manager().ScheduleNotification({.Title = std::move(title)}, Time().LocalNow().AddSeconds(seconds));
    }

    // The analytics events of one trip to the background and back.
    static std::vector<std::string> EventsOfAPause() {
        // Events from the setup are cleared first. What is left comes from both the leaving and
        // the return.
        Telemetry::Clear();
        World::Current().SetPaused(true);
        World::Current().SetPaused(false);
        return Telemetry::Events();
    }

    static std::vector<std::string> Named(std::initializer_list<AnalyticsEvent> events) {
        std::vector<std::string> names;
        for (const AnalyticsEvent event : events)
            names.push_back(AnalyticsManager::GetEvent(event));
        return names;
    }

    static PushNotificationsManager& Manager() { return PushNotificationsManager::Instance(); }
    static MobileNotificationsConsole& Console() { return MobileNotificationsConsole::Instance(); }
    // The cast is unchecked and holds only as long as the device's notifications are the local
    // service.
    static LocalNotificationService& Tray() { return static_cast<LocalNotificationService&>(DeviceNotifications()); }
};

TEST_F(Notifications, ThePushTokenReachesTheBackendAndMessagesBecomeSomethingToOpen) {
    // The inbox is written before Start, which reads it. Of its four links the empty one and the
    // repeated one are dropped.
    _Folder.Write("push_inbox.json", R"({"Messages":[{"messageType":"2","themeID":"BG03"}],"Links":["a","","a","b"]})");
    WatchedBackend& server = WatchedBackend::Start();
    Start();
    const FirebaseManager& firebase = FirebaseManager::Instance();
    EXPECT_EQ(server.Paths.back(), "/auth/settoken/");
    EXPECT_THAT(server.Asked.back().Body, HasSubstr(firebase.Token()));
    EXPECT_THAT(firebase.ReceivedUrls(), ElementsAre("a", "b"));

    // A message without a type, with type 3 or with a type that is no number leaves the earlier
    // theme in place.
    for (const PushMessage& ignored : {PushMessage{}, {{"messageType", "3"}}, {{"messageType", "one"}}})
        Messaging().OnMessage.Raise(ignored);
    EXPECT_THAT(firebase.OpenAppParams.value(), VariantWith<ThemeParams>(FieldsAre("BG03")));
    // Coins win over wands: 500 and 3 give (500, 0). The wands count only when the coins can't be
    // read as a number, as in the next message, which gives (0, 3).
    Messaging().OnMessage.Raise({{"messageType", "1"}, {"coins", "500"}, {"wands", "3"}});
    EXPECT_THAT(firebase.OpenAppParams.value(), VariantWith<OfferParams>(FieldsAre(500, 0)));
    Messaging().OnMessage.Raise({{"messageType", "1"}, {"coins", "x"}, {"wands", "3"}});
    EXPECT_THAT(firebase.OpenAppParams.value(), VariantWith<OfferParams>(FieldsAre(0, 3)));

    Relaunch();
    World::Get<Device>().EditSettings().Messaging.Unavailable = true;
    Start();
    EXPECT_EQ(FirebaseManager::Instance().State(), FirebaseStateType::FailedInitialization);
    EXPECT_EQ(FirebaseManager::Instance().Token(), "");
}

TEST_F(Notifications, TheQueueGoesToTheDeviceOnLeavingAndOnlyMarkedOnesComeBack) {
    // Scheduling before the manager is initialized throws.
    EXPECT_THROW(Schedule("too early", 60), Error);
    Start();
    std::vector<std::string> expired;
    Manager().LocalNotificationExpired.Connect(Manager(),
                                               [&](const auto& entry) { expired.push_back(entry.Notification.Title); });
    Manager().SetAutoBadging(true);
    Schedule("late", 600).Reschedule = true;
    Schedule("early", 60);
    Schedule("imminent", 2.5);
    Schedule("missed", 0.5);
    // While the app has the focus nothing is handed to the device. "missed" was due after 0.5
    // seconds, so it expires in the queue.
    Advance(1);
    EXPECT_THAT(expired, ElementsAre("missed"));
    EXPECT_THAT(Tray().Scheduled(), IsEmpty());

    // "imminent" has 1.5 seconds left at this point, too close to be handed over, and is never
    // displayed. After 61 more seconds "early" has been shown and "late" still waits. Badges are
    // numbered in order of delivery, so "early" gets 1 and "late" 2.
    World::Current().SetFocused(false);
    Advance(61);
    EXPECT_THAT(Tray().Displayed(), ElementsAre(Field(&PushNotification::Title, "early")));
    EXPECT_EQ(Tray().Badge(), 1);
    ASSERT_THAT(Tray().Scheduled(), SizeIs(1));
    EXPECT_EQ(Tray().Scheduled()[0].Notification.BadgeNumber, 2);

    World::Current().SetFocused(true);
    EXPECT_THAT(Tray().Scheduled(), IsEmpty());
    EXPECT_EQ(Tray().Badge(), 0);
    Relaunch();
    Start();
    ASSERT_THAT(Manager().PendingNotifications(), SizeIs(1));
    EXPECT_EQ(Manager().PendingNotifications().front().Notification.Title, "late");
}

TEST_F(Notifications, WithoutTheQueueOneIsDeliveredInTheForeground) {
    // The mode is chosen before Start, which initializes the manager.
    Manager().SetMode(EOperatingMode::NoQueue);
    Start();
    int delivered = 0;
    Manager().LocalNotificationDelivered.Connect(Manager(), [&](const auto&) { ++delivered; });
    Schedule("now", 1);
    Advance(3);
    EXPECT_EQ(delivered, 1);
    EXPECT_THAT(Manager().PendingNotifications(), IsEmpty());
}

TEST_F(Notifications, TheFileHasItsFormatAndNoDamageToItIsBelieved) {
    using namespace std::string_literals;
    const std::string path = Files::InDataFolder("notifications.bin");
    DefaultSerializer file(path);
    // The values bring out the format. 258 is 0x102 and is written low byte first as \2\1\0\0. A
    // length of 130 doesn't fit into seven bits, so it takes two bytes, \x82\1.
    const std::string body(130, 'b');
    file.Serialize({{{.ID = 258, .Title = "T", .Body = body, .BadgeNumber = 3}, DateTime(5)}});
    // The s suffix is needed because the text contains zero bytes, at which a plain literal would
    // be cut off.
    const std::string bytes = "\1\1\0\0\0\1\2\1\0\0\1T\x82\1"s + body + "\0\3\0\0\0\5\0\0\0\0\0\0\0"s;
    EXPECT_EQ(Files::Read(path), bytes);
    EXPECT_EQ(file.Deserialize().value().at(0).Notification.Body, body);

    std::vector<std::string> damaged = {"\1\xFF\xFF\xFF\x7F", "\1\1\0\0\0\0\xFF\xFF\xFF\xFF\x7F"s,
                                        "\1\1\0\0\0\0"s + std::string(20, '\xFF')};
    // The whole file has 14 + 130 + 13 = 157 bytes. A cut at 13 falls between the two bytes of the
    // body's length, 100 lies inside the body, and 150 leaves just one byte of the closing date.
    for (const size_t length : {0, 3, 8, 13, 100, 150})
        damaged.push_back(bytes.substr(0, length));
    for (const std::string& content : damaged) {
        Files::Replace(path, content);
        EXPECT_FALSE(file.Deserialize()) << content.size();
    }
}

TEST_F(Notifications, LeavingRegistersTheRemindersThatApply) {
    using enum AnalyticsEvent;
    GameState game;
    game.StartRound(HumanSeat, 1, false);
    game.DealCards();
    game.SetGamePhase(EGamePhase::Play);
    Start();
    Console().RunningGame = [&] { return &game; };

    // The same state registers nothing right after the start and two reminders five seconds later,
    // so a very short stay doesn't count.
    Tamsel::SessionCount().Set(6);
    EXPECT_THAT(EventsOfAPause(), IsEmpty());
    Advance(5);
    EXPECT_EQ(EventsOfAPause(), Named({PNRegisterEncourage, PNRegisterLeagueEnd}));

    // Each change adds its own reminder: the played card brings the two for an open game, the
    // wheel counter the one for the wheel. Rank 5 in the league replaces the league end reminder
    // with the one for the top.
    game.PlayCard(HumanSeat, game.LegalPlays(HumanSeat)[0]);
    Tamsel::WheelClickCounter().Set(2);
    Tamsel::League().Set({.User = {.Rank = 5}, .UserInLeague = true});
    Time().SetUtcNow({2026, 3, 7});
    EXPECT_EQ(EventsOfAPause(), Named({PNRegisterGameOpen1, PNRegisterGameOpen8, PNRegisterWheel, PNRegisterEncourage,
                                       PNRegisterLeagueTop}));

    // With game, wheel and league taken away, the campaign flag leaves its own reminder alone,
    // without even the encouraging one.
    Console().RunningGame = {};
    Tamsel::WheelClickCounter().Set(0);
    Tamsel::Leagues().Edit().enabled = false;
    Tamsel::IsAdjustCampaign().Set(true);
    EXPECT_EQ(EventsOfAPause(), Named({PNRegisterAdjustUser}));
    // Five sessions are too few for any reminder, where six were enough. The empty queue shows
    // that reminders from earlier trips are gone too.
    Tamsel::SessionCount().Set(5);
    EXPECT_THAT(EventsOfAPause(), IsEmpty());
    EXPECT_THAT(Manager().PendingNotifications(), IsEmpty());
}

TEST_F(Notifications, ReturningNotesWhichReminderWasOpenedAndDropsThoseThatAreOver) {
    Start();
    Tamsel::SessionCount().Set(6);
    EXPECT_TRUE(Console().Definitions().GetNotification(EMobileNotificationType::UserCheckMissions));
    for (const char* id : {"MNFortuneWheel", "MNLeagueTop", "Other"})
        EXPECT_TRUE(Console().ScheduleNotification(id, "Title", "Text", TimeSpan::FromHours(1)));

    // The payload is in lower case, yet it matches MNLeagueTop. The opening is noted when the app
    // returns, not at once.
    Tray().Open({.Data = "mnleaguetop"});
    EXPECT_EQ(EventsOfAPause(), Named({AnalyticsEvent::PNOpenLeagueTop}));
    EXPECT_THAT(Manager().PendingNotifications(), SizeIs(2));
    Console().ProcessNotificationInitPayload("Other");

    Relaunch();
    Start();
    // The console keeps its own record of what it scheduled, and this one outlasts the relaunch.
    // An hour later the remaining entry is due, and the check for expired ones removes it.
    EXPECT_THAT(Console().Data().ScheduledNotifications(),
                ElementsAre(Field(&ScheduledNotificationData::ID, "MNLeagueTop")));
    Time().Skip(TimeSpan::FromHours(1));
    Console().CheckExpiredNotifications();
    EXPECT_THAT(Console().Data().ScheduledNotifications(), IsEmpty());
}

} // namespace
} // namespace spades
