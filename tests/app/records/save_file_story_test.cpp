/*
 * Checks what a start does with save files that are missing, damaged or unreadable. Each test
 * plays and quits so that the files are on disk, spoils or removes something in the data folder
 * while the app is down, then starts again and looks at records, folder and complaints. Two
 * outcomes are kept apart: a path that cannot be read as a file stops the start with an error,
 * whereas a file that reads but makes no sense is copied aside and play goes on.
 */
#include "app/records/tamsel.h"
#include "base/encoding.h"
#include "foundation/persistence/save_file.h"
#include "platform/folder_lock.h"
#include "progression/levels/level_manager.h"
#include "support/app_test.h"

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace spades {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::ThrowsMessage;

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string.
std::string BytesOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// A player with progress in every kind of save file: the record store's main file, a record's own file and a
// manager's file.
class SaveFileStory : public AppTest {
protected:
    void PlayAWhile() {
        Start();
        // Tops the balance up to 720 whatever it was; from the fresh player's 125 it adds 595.
        Tamsel::AddDiamonds(720 - Tamsel::Diamonds().Value());
        Tamsel::GamesWon().Set(8);
        LevelManager::Instance().Debug_SetLevel(4);
        Quit();
    }

    void ExpectProgressKept() {
        Start();
        EXPECT_EQ(Tamsel::Diamonds().Value(), 720);
        EXPECT_EQ(Tamsel::GamesWon().Value(), 8);
        EXPECT_EQ(LevelManager::Instance().CurrentLvl(), 4);
    }

    std::string InFolder(const std::string& name) const { return DataFolder() + "/" + name; }

    // The first of the records that have a file of their own.
    std::string OwnRecordFile() const {
        // A directory iterator has no fixed order, so which record comes first must not matter to
        // a test. The name is relative to the data folder, ready for InFolder.
        for (const auto& entry : fs::directory_iterator(InFolder("tamsel")))
            return "tamsel/" + entry.path().filename().string();
        throw Error("No record has a file of its own");
    }
};

TEST_F(SaveFileStory, AFileThatIsThereButCannotBeReadStopsTheStartAndIsNeverSavedOver) {
    PlayAWhile();
    const std::pair<const char*, void (*)(const std::string&)> inTheFilesPlace[] = {
        {"a folder", [](const std::string& path) { fs::create_directory(path); }},
        {"a pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
    };
    for (const std::string& name : {std::string("wuqeyu.dat"), std::string("LvlData.dat"), OwnRecordFile()}) {
        for (const auto& [what, put] : inTheFilesPlace) {
            SCOPED_TRACE(name + " as " + what);
            const std::string path = InFolder(name);
            fs::rename(path, path + ".aside");
            put(path);

            EXPECT_THAT([&] { Start(); }, ThrowsMessage<DataFolderError>(AllOf(HasSubstr(path), Not(HasSubstr("\n")))));
            Quit();
            EXPECT_THAT(TakeComplaints(), IsEmpty());
            // A save made over the path would have left a regular file here.
            EXPECT_FALSE(fs::is_regular_file(path));
            EXPECT_FALSE(fs::exists(path + ".damaged"));

            // Given back, as when the backup is restored with the right owner.
            fs::remove(path);
            // The remove has to come first, because a file cannot be renamed onto a folder.
            fs::rename(path + ".aside", path);
            ExpectProgressKept();
            Quit();
        }
    }
}

TEST_F(SaveFileStory, AMissingMainFileStillStartsAFreshPlayer) {
    PlayAWhile();
    fs::remove(InFolder("wuqeyu.dat"));
    Start();
    EXPECT_EQ(Tamsel::Diamonds().Value(), 125);
}

TEST_F(SaveFileStory, ADamagedMainFileIsKeptBesideItAndNamedInTheLog) {
    PlayAWhile();
    const std::string path = InFolder("wuqeyu.dat");
    const std::string whole = BytesOf(path);
    std::string flipped = whole;
    flipped[whole.size() / 2] = static_cast<char>(flipped[whole.size() / 2] ^ 0x80);
    // For a file of 100 bytes the cut keeps 100 / 8 * 4 + 1 = 49, about half and one past a
    // multiple of 4. The flipped one keeps its length and differs in a single bit.
    const std::pair<const char*, std::string> damages[] = {
        {"a cut that is no multiple of 4", whole.substr(0, whole.size() / 8 * 4 + 1)},
        {"a flipped high bit", flipped},
    };
    for (const auto& [what, damaged] : damages) {
        SCOPED_TRACE(what);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << damaged;
        Start();
        EXPECT_EQ(Tamsel::Diamonds().Value(), 125);
        EXPECT_THAT(TakeComplaints(), Contains(AllOf(HasSubstr(path), HasSubstr(path + ".damaged"))));
        // The change gives Quit something to save, so the main file is written anew while the copy
        // keeps the damaged bytes. On the second pass the first copy still lies there, and the
        // newer damage must take its place.
        Tamsel::AddDiamonds(5);
        Quit();
        EXPECT_NE(BytesOf(path), damaged);
        EXPECT_EQ(BytesOf(path + ".damaged"), damaged);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << whole;
    }

    // Opening with trunc and closing at once leaves a file of zero bytes.
    std::ofstream(path, std::ios::trunc).close();
    Start();
    EXPECT_EQ(Tamsel::Diamonds().Value(), 125);
    EXPECT_THAT(TakeComplaints(), Contains(AllOf(HasSubstr(path), HasSubstr("empty"))));
}

TEST_F(SaveFileStory, ADamagedFileIsToldOfOnceAndItsKeptCopyIsNoSaveFile) {
    PlayAWhile();
    const std::string path = InFolder(OwnRecordFile());
    const std::string whole = BytesOf(path);
    // The second damage is encoded like a real save and fails only at the JSON inside, which
    // breaks off within its first key.
    const std::pair<const char*, std::string> damages[] = {
        {"a cut", whole.substr(0, 5)},
        {"no JSON", SaveFile::Encode(ToBase64(R"({"_Cut)"))},
    };
    for (const auto& [what, damaged] : damages) {
        SCOPED_TRACE(what);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << damaged;
        Start();
        EXPECT_THAT(TakeComplaints(), Contains(HasSubstr(path + ".damaged")).Times(1));
        Quit();

        // Neither a later start nor a save takes the copy for a file of the player's, nor writes it back once a
        // person has looked at it and deleted it.
        Start();
        EXPECT_THAT(TakeComplaints(), Each(Not(HasSubstr("save file " + path + ".damaged"))));
        // Such a file would mean that the start had read the kept copy as a save file and kept a
        // copy of the copy.
        EXPECT_FALSE(fs::exists(path + ".damaged.damaged"));
        fs::remove(path + ".damaged");
        Tamsel::AddDiamonds(5);
        Quit();
        EXPECT_FALSE(fs::exists(path + ".damaged"));
        std::ofstream(path, std::ios::binary | std::ios::trunc) << whole;
    }
}

TEST_F(SaveFileStory, AJournalLeftByACrashThatCannotBeReadStopsTheStartAndIsKept) {
    PlayAWhile();
    // What a run that died while it wrote its saves leaves for the next start to finish.
    const std::string journal = InFolder("Journal.dat");
    // The journal has no entries, so finishing it changes no save and the old progress can still
    // be expected.
    const std::string unfinished = SaveFile::Encode(ToBase64(R"({"Entries":[]})"));
    std::ofstream(journal + ".aside", std::ios::binary) << unfinished;
    ASSERT_EQ(::mkfifo(journal.c_str(), 0600), 0);

    EXPECT_THAT([&] { Start(); }, ThrowsMessage<DataFolderError>(HasSubstr(journal)));
    Quit();
    EXPECT_THAT(TakeComplaints(), IsEmpty());
    EXPECT_TRUE(fs::is_fifo(journal));

    fs::remove(journal);
    fs::rename(journal + ".aside", journal);
    ExpectProgressKept();
    EXPECT_FALSE(fs::exists(journal));
}

TEST_F(SaveFileStory, ARecordsOwnFileThatHoldsNoJsonIsKeptBesideIt) {
    PlayAWhile();
    const std::string path = InFolder(OwnRecordFile());
    const std::string damaged = SaveFile::Encode(ToBase64(R"({"_Cut)"));
    std::ofstream(path, std::ios::binary | std::ios::trunc) << damaged;
    Start();
    EXPECT_THAT(TakeComplaints(), Contains(AllOf(HasSubstr(path), HasSubstr(path + ".damaged"))));
    // The app has not quit yet, so the copy must come from the start itself and not from a later
    // save.
    EXPECT_EQ(BytesOf(path + ".damaged"), damaged);
}

} // namespace
} // namespace spades
