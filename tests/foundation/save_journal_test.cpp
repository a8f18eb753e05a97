/*
 * Checks that saves made through SaveFile reach the disk as a group by way of the journal, also
 * after a crash, a failed write or a lost data folder. A save waits until the next frame or a
 * pause, when it goes to the journal and to its own file. A relaunch then finishes whatever the
 * journal still holds. Reads see the latest payload even while its file is behind.
 */
#include "foundation/persistence/save_file.h"
#include "foundation/persistence/save_journal.h"
#include "platform/files.h"
#include "support/world_test.h"

#include <filesystem>

namespace spades {
namespace {

class SaveJournalTest : public WorldTest {
protected:
    // A world has no journal until one is installed, so this is repeated after every Restart.
    SaveJournalTest() { World::Install<SaveJournal>(); }

    static void Save(std::string_view name, std::string_view payload) {
        SaveFile::Write(SaveFile::PathOf(name), payload);
    }

    static std::string Both() {
        return SaveFile::Read(SaveFile::PathOf("Purse")) + " " + SaveFile::Read(SaveFile::PathOf("Bag"));
    }

    void KillAndRelaunch() {
        {
            // Every write fails while the old world is torn down, so nothing can be rescued on the
            // way out. The faults have to end before the new journal is installed, or it could not
            // write what it recovers.
            const Files::Faults dead([](Files::WriteStep, const std::string&) { return true; });
            Restart();
        }
        World::Install<SaveJournal>();
    }
};

TEST_F(SaveJournalTest, AFileThatCouldNotBeWrittenGoesWithTheNextSaveAndUndoesNothing) {
    Save("Purse", "5");
    Save("Bag", "egg");
    {
        // Blocks one file by its name, while the journal and Purse.dat can still be written.
        const Files::Faults stuck([](Files::WriteStep, const std::string& path) { return path.ends_with("Bag.dat"); });
        Step();
        EXPECT_EQ(Both(), "5 egg");
    }
    // Saving Purse again is enough to bring Bag along, and the relaunch must not put back the 5
    // from the earlier journal.
    Save("Purse", "6");
    Step();
    KillAndRelaunch();
    EXPECT_EQ(Both(), "6 egg");
}

TEST_F(SaveJournalTest, APauseWritesWithoutAFrameAndADeletedFileStaysDeleted) {
    Save("Purse", "5");
    Save("Bag", "egg");
    SaveFile::Delete(SaveFile::PathOf("Bag"));
    // The pause alone has to write everything, since no frame comes before the kill.
    World::Current().SetPaused(true);
    KillAndRelaunch();
    EXPECT_EQ(Both(), "5 ");
}

TEST_F(SaveJournalTest, ABadJournalIsThrownAway) {
    const std::string journal = SaveFile::PathOf(SaveJournal::kFileName);
    Save("Purse", "5");
    Step();
    // One text is not whole JSON. The other has an entry whose name is a path leading back to
    // Purse.dat, where its 0 would replace the 5.
    for (const char* text : {"{", R"({"Entries":[{"Name":"x/../Purse.dat","Payload":"0"}]})"}) {
        SaveFile::WriteNow(journal, text);
        KillAndRelaunch();
        EXPECT_EQ(Both(), "5 ");
        EXPECT_FALSE(Files::Exists(journal));
    }
}

TEST_F(SaveJournalTest, AFolderLostWhileNothingIsSavedHoldsAllAgainWithinASecond) {
    Save("Purse", "5");
    Save("Bag", "egg");
    Step();
    const std::string elsewhere = _Folder.Path() + "-moved";
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "in play");
        std::filesystem::rename(_Folder.Path(), elsewhere);
        // A pause must restore the folder at once, while in play a second is allowed.
        if (paused)
            World::Current().SetPaused(true);
        else
            Advance(1);
        EXPECT_EQ(Both(), "5 egg");
        // The lock is refused because the running world already holds the new folder as well.
        EXPECT_THROW(FolderLock{_Folder.Path()}, DataFolderError);
        World::Current().SetPaused(false);
        std::filesystem::remove_all(elsewhere);
    }
}

TEST_F(SaveJournalTest, WritesNothingIntoAFolderThatAnotherCopyMadeOnThePathUntilItIsFreeAndThenWritesAll) {
    Save("Purse", "5");
    Save("Bag", "egg");
    Step();
    const std::string elsewhere = _Folder.Path() + "-moved";
    std::filesystem::rename(_Folder.Path(), elsewhere);
    {
        // Takes the path before the journal notices the loss, as a second running copy would.
        const FolderLock otherCopy(_Folder.Path());
        Save("Purse", "6");
        Step();
        EXPECT_TRUE(SaveJournal::Existing()->IsFailing());
        // Not even a temporary file may appear beside the other copy's data.
        EXPECT_TRUE(std::filesystem::is_empty(_Folder.Path()));
        EXPECT_THAT(_Complaints, testing::ElementsAre(testing::HasSubstr("already running")));
        Step();
    }
    // Only Purse is saved again, yet Bag has to return too, because the new folder starts out
    // empty.
    Save("Purse", "7");
    Step();
    EXPECT_FALSE(SaveJournal::Existing()->IsFailing());
    EXPECT_THROW(FolderLock{_Folder.Path()}, DataFolderError);
    KillAndRelaunch();
    EXPECT_EQ(Both(), "7 egg");
    // The moved folder lies beside the test's own one, so it is removed by hand.
    std::filesystem::remove_all(elsewhere);
}

} // namespace
} // namespace spades
