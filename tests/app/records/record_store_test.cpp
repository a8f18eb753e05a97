/*
 * Tests how records turn into files and back. The RecordStore stories follow single records
 * through their texts, then the whole set through saves, relaunches, kills, a full disk and
 * damaged files, with a spy on file writes that names the files written. The RemoteConfiguration
 * stories fetch values from a file and check which are taken, which are refused and when a fetch
 * happens at all. Relaunch stands for an orderly end of the run, KillAndRelaunch for one without
 * notice.
 */
#include "app/records/record_kinds.h"
#include "app/records/tamsel_data.h"
#include "support/records_test.h"

#include <filesystem>

namespace spades {
namespace {

using testing::_;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class RecordStore : public RecordsTest {
protected:
    // The names of the files written since the last call.
    std::vector<std::string> Writes() { return std::exchange(_Writes, {}); }

    // While set, the spy makes each write step fail and notes no names.
    bool _DiskFull = false;

private:
    std::vector<std::string> _Writes;
    // Returning true makes the step fail. A name is noted at the rename alone, so a file counts
    // once however many steps its writing takes. Declared last, because it uses the two members
    // above and must be gone before they are.
    Files::Faults _Spy{[this](Files::WriteStep step, const std::string& path) {
        if (step == Files::WriteStep::Rename && !_DiskFull)
            _Writes.push_back(std::filesystem::path(path).filename());
        return _DiskFull;
    }};
};

TEST_F(RecordStore, PlainRecordsReadTheirTextsAndFallBackToZero) {
    // The default of 7 is there to show that unreadable text gives zero and not the default.
    // Spaces around a number are accepted.
    IntAppRecord count({"count"}, 7);
    count.Initialize(" 42 ");
    EXPECT_EQ(count.Value(), 42);
    count.Initialize("abc");
    EXPECT_EQ(count.Value(), 0);
    EXPECT_THAT(_Complaints, ElementsAre("Failed to load var count"));

    // Lower case is accepted on reading, while "True" is what gets written.
    BoolAppRecord flag({"flag"}, false);
    flag.Initialize(" true");
    EXPECT_EQ(flag.GetSaveData(), "True");

    // The text must carry enough digits to give back exactly the same float.
    FloatAppRecord ratio({"ratio"}, 0.1f);
    ratio.Initialize(ratio.GetSaveData());
    EXPECT_EQ(ratio.Value(), 0.1f);
}

TEST_F(RecordStore, AVersionedRecordTakesOnlyItsOwnVersion) {
    // The default is version 3 with a timeout of 1. A refresh with the wrong version, or with
    // unusable text, keeps the current 9, whereas initializing with the wrong version goes back to
    // 1.
    JsonAppRecord<AdKpvConfig> floors({"floors"}, {._Version = 3, .CountryTimeoutSec = 1});
    floors.Refresh(R"({"_Version":3,"CountryTimeoutSec":9})");
    for (const char* refused : {R"({"_Version":2,"CountryTimeoutSec":4})", "", "null", "{"}) {
        floors.Refresh(refused);
        EXPECT_EQ(floors->CountryTimeoutSec, 9) << refused;
    }
    floors.Initialize(R"({"_Version":2,"CountryTimeoutSec":4})");
    EXPECT_EQ(floors->CountryTimeoutSec, 1);
}

TEST_F(RecordStore, OwnFilesKeepTheirEstablishedNames) {
    // These names must not change, or the files that players already have would no longer be
    // found. The flag affects the prefix alone.
    EXPECT_EQ(IntAppRecord({"abc", false}, 0).FileName(), "LV_qjKGQQ");
    EXPECT_EQ(IntAppRecord({"abc", true}, 0).FileName(), "RV_qjKGQQ");
}

TEST_F(RecordStore, WritesOnlyTheFilesWhoseRecordsChanged) {
    Tamsel::Save();
    EXPECT_THAT(Writes(), Contains("wuqeyu.dat"));
    Relaunch();
    // Loading must not mark anything as changed, so a save right after a relaunch writes no file.
    Tamsel::Save();
    EXPECT_THAT(Writes(), IsEmpty());

    // The league has a file of its own, so the main file is left alone.
    Tamsel::League().Edit().User.Rank = 3;
    Tamsel::Save();
    EXPECT_THAT(Writes(), ElementsAre(StartsWith("LV_")));
    // The quotes and the accented letter must survive being stored as text inside JSON.
    Tamsel::UserName().Set("Zoë \"Z\"");
    Tamsel::Save();
    EXPECT_THAT(Writes(), ElementsAre("wuqeyu.dat"));

    Relaunch();
    EXPECT_EQ(Tamsel::League()->User.Rank, 3);
    EXPECT_EQ(Tamsel::UserName().Value(), "Zoë \"Z\"");
    // Pins the layout of the main file: parallel lists of keys and values, with the keys in a
    // fixed order.
    EXPECT_THAT(SaveFile::Read(SaveFile::PathOf("wuqeyu")),
                StartsWith(R"({"_SaveDictionary":{"keys":["SessionCount","LanguageCode",)"));
}

TEST_F(RecordStore, RecordsMayMoveToTheirOwnFileOrNeverBeWritten) {
    // Each call acts as one run of the app, with a new record over the same "moving" file, so a
    // value passes from call to call by disk alone.
    const auto launch = [](ERecordStorage storage, int gain) {
        IntAppRecord record({"score", false, storage}, 0);
        TamselData data = TamselData::Load("moving");
        data.Initialize(false, {&record});
        record.Edit() += gain;
        data.Save();
        return record.Value();
    };
    // The 100 is never written, so the next run starts at 0 and reaches 1. The move to an own file
    // carries that 1 over and makes 2, then 3. Going back to the main file does not bring the
    // value along, so the last run reads 0.
    EXPECT_EQ(launch(ERecordStorage::RuntimeOnly, 100), 100);
    EXPECT_EQ(launch(ERecordStorage::MainFile, 1), 1);
    EXPECT_EQ(launch(ERecordStorage::OwnFile, 1), 2);
    EXPECT_EQ(launch(ERecordStorage::OwnFile, 1), 3);
    EXPECT_EQ(launch(ERecordStorage::MainFile, 0), 0);
}

TEST_F(RecordStore, ScheduledSavesFoldIntoOneWriteAfterThirtySeconds) {
    // Gets the first full write out of the way, and the next line forgets its names.
    Tamsel::Save();
    Writes();
    // Five rounds of 5.9 seconds make 29.5, just short of the write, and one more second passes
    // thirty. Had each request restarted the wait, the last one, made at 23.6, would have put the
    // write off to 53.6.
    for (int i = 0; i < 5; ++i) {
        Tamsel::Increment(Tamsel::WheelClickCounter());
        Tamsel::ScheduleSave();
        Advance(5.9);
    }
    EXPECT_THAT(Writes(), IsEmpty());
    Advance(1);
    EXPECT_THAT(Writes(), ElementsAre("wuqeyu.dat"));
}

TEST_F(RecordStore, NothingAPlayerCaresAboutIsLostToAKillAPauseOrAQuit) {
    const std::function<void()> changes[] = {
        [] { Tamsel::AddDiamonds(5); },        [] { Tamsel::AddMagicWands(5); },
        [] { Tamsel::IncrementRounds(true); }, [] { Tamsel::IncrementGames(false); },
        [] { Tamsel::ToggleSounds(false); },
    };
    // One step and no call to Save: each of these changes must reach the disk by itself before the
    // kill. The values are checked after all five kills, so none may undo an earlier one.
    for (const auto& change : changes) {
        change();
        Step();
        KillAndRelaunch();
    }
    EXPECT_EQ(Tamsel::Diamonds().Value(), 5);
    EXPECT_EQ(Tamsel::MagicWands().Value(), 5);
    EXPECT_EQ(Tamsel::RoundsWon().Value(), 1);
    EXPECT_EQ(Tamsel::GamesLost().Value(), 1);
    EXPECT_FALSE(Tamsel::SoundsEnabled().Value());

    // Merely set, with no save asked for. The pause has to write it, and for the next record the
    // orderly end of the run does.
    Tamsel::WatchedNil().Set(true);
    World::Current().SetPaused(true);
    KillAndRelaunch();
    EXPECT_TRUE(Tamsel::WatchedNil().Value());

    Tamsel::ReceivedOffer().Set(true);
    Relaunch();
    EXPECT_TRUE(Tamsel::ReceivedOffer().Value());
}

TEST_F(RecordStore, AFailedWriteIsMadeUpForByTheNextSave) {
    Tamsel::Save();
    Tamsel::Diamonds().Set(9);
    // With the diamonds this makes two changed files, the main one and the league's own, and both
    // writes fail.
    Tamsel::League().Edit().User.Rank = 3;
    _DiskFull = true;
    EXPECT_FALSE(Tamsel::Save());
    _DiskFull = false;
    // Nothing was edited since the failure, so the records must still count as changed.
    EXPECT_TRUE(Tamsel::Save());
    KillAndRelaunch();
    EXPECT_EQ(Tamsel::Diamonds().Value(), 9);
    EXPECT_EQ(Tamsel::League()->User.Rank, 3);
}

TEST_F(RecordStore, DamageIsReportedAndCostsOnlyWhatItTouched) {
    const auto launchWith = [&](const char* mainFile) {
        // The file is put in place between the restart and the load, so the load meets the damaged
        // text.
        Restart();
        SaveFile::Write(SaveFile::PathOf("wuqeyu"), mainFile);
        Load();
    };
    // A list where an object belongs costs the AI record its value and nothing more; the diamonds
    // beside it are read.
    launchWith(R"({"_SaveDictionary":{"keys":["AI","Diamonds"],"values":["[1]","77"]}})");
    EXPECT_EQ(Tamsel::Diamonds().Value(), 77);
    EXPECT_EQ(Tamsel::AI()->ai_version, 2);

    // The whole file is cut off, so all it held falls back to defaults, yet saving must still
    // work.
    launchWith(R"({"_SaveDictionary":)");
    EXPECT_EQ(Tamsel::Diamonds().Value(), 0);
    EXPECT_TRUE(Tamsel::Save());
    // One report for each of the two damaged launches, in that order.
    EXPECT_THAT(Telemetry::Exceptions(), ElementsAre(HasSubstr("var AI"), HasSubstr("Failed to load record data")));
}

class RemoteConfiguration : public RecordsTest {
protected:
    // The relaunch applies the option before the fetch, and the step lets the fetch finish.
    // Records saved by an earlier call are still there.
    void FetchFrom(const std::string& content) {
        _Options.RemoteConfigFile = _Folder.Write("remote.json", content);
        Relaunch();
        Tamsel::FetchRemoteData();
        Step();
    }
};

TEST_F(RemoteConfiguration, FetchedValuesReplaceTheirRecordsAndOutliveTheRun) {
    // A value may come as an object or as JSON inside a string, and an unknown key does no harm.
    // GameSetup is not mentioned and keeps its goal of 20.
    FetchFrom(R"({"AI": {"ai_version": 1}, "GameEconomy": "{\"coins_per_win\": 40}", "Unknown": 1})");
    EXPECT_TRUE(Tamsel::RemoteConfigProcessed());
    EXPECT_EQ(Tamsel::AI()->ai_version, 1);
    EXPECT_EQ(Tamsel::GameEconomy()->coins_per_win, 40);
    EXPECT_EQ(Tamsel::GameEconomy()->coins_per_ad, 0);
    EXPECT_EQ(Tamsel::GameSetup()->xp_goal, 20);

    // A key that is left out keeps its value; a bad one gets the default.
    FetchFrom(R"({"GameEconomy": {"coins_per_win": "many"}})");
    EXPECT_EQ(Tamsel::AI()->ai_version, 1);
    EXPECT_EQ(Tamsel::GameEconomy()->coins_per_win, 25);
    EXPECT_THAT(Telemetry::Exceptions(), ElementsAre(HasSubstr("GameEconomy")));
}

// A value that the service may send, but that no one can have meant, is refused as one of the wrong type is: the record
// keeps its default, and nothing of it is stored.
TEST_F(RemoteConfiguration, AValueOutsideItsRangeIsRefusedAndNamed) {
    // Each entry has one member out of range, whose name must appear in the report. Both ends are
    // covered, as with xp_goal at -150000 and at 2147483647.
    const struct {
        const char* Config;
        const char* Member;
    } cases[] = {
        {R"({"FortuneWheel": {"default_config": {"prizes": [{"prize": 2, "quantity": -1000}]}}})", "quantity"},
        {R"({"Store": {"in_game": [{"id": "ingame.wands.1", "diamonds_cost": {"quantity": -500}}]}})", "quantity"},
        {R"({"GameSetup": {"xp_bonus": 50, "xp_goal": -150000}})", "xp_goal"},
        {R"({"GameSetup": {"xp_bonus": 50, "xp_goal": 2147483647}})", "xp_goal"},
        {R"({"AI": {"ai_bid_time": 1e9, "ai_version": 2}})", "ai_bid_time"},
        {R"({"AI": {"ai_online_max_play_time": -1}})", "ai_online_max_play_time"},
        {R"({"GameEconomy": {"coins_online_cost": -50}})", "coins_online_cost"},
        {R"({"Leagues": {"enabled": true, "top_prize": -300}})", "top_prize"},
        {R"({"Gifts": {"gifts": [{"name": "g", "item": {"diamonds": -9}}]}})", "diamonds"},
        {R"({"WeeklyBoss": {"wins_required": 0}})", "wins_required"},
        {R"({"Ads": {"availability": {"app_open": {"splash_timeout": 86400}}}})", "splash_timeout"},
        {R"({"AdKpvConfig": {"_Version": 1, "CountryTimeoutSec": 1000000000}})", "CountryTimeoutSec"},
    };
    // Compares all remote records as texts, so a change in a record other than the refused one
    // shows as well.
    const auto remoteRecords = [] {
        std::vector<std::string> records;
        for (const BaseRecord* record : Tamsel::GetRemoteRecords())
            records.push_back(record->GetSaveData());
        return records;
    };
    const std::vector<std::string> defaults = remoteRecords();
    for (const auto& [config, member] : cases) {
        SCOPED_TRACE(config);
        FetchFrom(config);
        EXPECT_TRUE(Tamsel::RemoteConfigProcessed());
        // An assertion that stops the test, because back() on an empty list is undefined.
        ASSERT_THAT(Telemetry::Exceptions(), Not(IsEmpty()));
        EXPECT_THAT(Telemetry::Exceptions().back(), HasSubstr("Failed to load var"));
        EXPECT_THAT(Telemetry::ExceptionCauses().back(), HasSubstr(std::string(member) + ": "));
        // Saved and loaded again: had any of the refused value been stored, it would show now.
        EXPECT_TRUE(Tamsel::Save());
        Relaunch();
        EXPECT_EQ(remoteRecords(), defaults);
    }
}

TEST_F(RemoteConfiguration, AnUnreadableFileFailsTheFetchAndChangesNothing) {
    // The first is not valid JSON; the second is valid, but a list where an object is needed.
    for (const char* content : {"{", "[1]"}) {
        FetchFrom(content);
        EXPECT_FALSE(Tamsel::UpdateSuccess());
        EXPECT_FALSE(Tamsel::RemoteConfigProcessed());
        EXPECT_TRUE(Tamsel::AI()->IsValid());
    }
    EXPECT_THAT(Telemetry::Exceptions(), ElementsAre(HasSubstr("remote configuration"), _));
}

TEST_F(RemoteConfiguration, ActionsRunInOrderOncePerFetchWhateverTheOthersDo) {
    const Owner owner;
    std::string ran;
    Tamsel::RegisterAction(owner, [&] { ran += 'a'; });
    Tamsel::RegisterAction(owner, [] { throw Error("broken"); });
    // This temporary owner is gone by the end of the statement, so its action must not run.
    Tamsel::RegisterAction(Owner(), [&] { ran += "gone"; });
    Tamsel::RegisterAction(owner, [&] { ran += 'b'; });
    // Two requests before a step make a single fetch, and the resume right after it makes none.
    // The action that throws does not keep 'b' from running.
    Tamsel::FetchRemoteData();
    Tamsel::FetchRemoteData();
    Step();
    Tamsel::OnApplicationResume();
    Step();
    EXPECT_EQ(ran, "ab");

    // Twelve hours after the last fetch, a resume fetches again and the actions run once more.
    Time().Skip(TimeSpan::FromHours(12));
    Tamsel::OnApplicationResume();
    Step();
    EXPECT_EQ(ran, "abab");

    // Twelve hours count as they pass, even when the calendar was set back meanwhile.
    Time().SetUtcNow(Time().UtcNow().AddDays(-1));
    // By the calendar it is then twelve hours before the last fetch, a day back and half a day on,
    // so a comparison of dates would not fetch here.
    Time().Skip(TimeSpan::FromHours(12));
    Tamsel::OnApplicationResume();
    Step();
    EXPECT_EQ(ran, "ababab");
}

} // namespace
} // namespace spades
