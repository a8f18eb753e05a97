/*
 * Checks that a record survives in an encoded file, that a failed save leaves the old content in
 * place, and that damaged content leads to a fresh record instead of an error. A record passes
 * through JSON, Base64 and SaveFile::Encode on its way to the disk, and a loader can fail at any
 * of these layers. No journal is installed here, so a save has reached its file when Save returns.
 * The last test covers asset bundles instead.
 */
#include "foundation/assets/asset_bundle_manager.h"
#include "foundation/persistence/persistent_data_helper.h"
#include "support/world_test.h"

#include <filesystem>

namespace spades {
namespace {

using testing::Contains;
using testing::HasSubstr;

struct Purse : PersistentDataHelper<Purse> {
    int Diamonds = 5;
    std::string Owner;
    SPADES_RECORD(Diamonds, Owner)
};

using SaveFiles = WorldTest;
using Bundles = WorldTest;

TEST_F(SaveFiles, ARecordLastsInAFileThatOnlyItsOwnerCanRead) {
    Purse purse = Purse::Load("Purse");
    EXPECT_FALSE(Purse::HasFile("Purse"));
    purse.Diamonds = 12;
    purse.Owner = "Zoë";
    ASSERT_TRUE(purse.Save());

    // A new world has to get the record from the disk, not from memory.
    Restart();
    EXPECT_EQ(Purse::ReadFile(purse.FilePath), R"({"Diamonds":12,"Owner":"Zoë"})");
    EXPECT_EQ(Purse::Load("Purse").Owner, "Zoë");
    using enum std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(purse.FilePath).permissions(), owner_read | owner_write);
}

TEST_F(SaveFiles, TheFormatOfFilesAlreadyWrittenStaysReadable) {
    // The bytes are spelled out instead of coming from Save, so a format changed in writer and
    // reader alike still fails here.
    _Folder.Write("Purse.dat", SaveFile::Encode("eyJEaWFtb25kcyI6N30="));
    EXPECT_EQ(Purse::Load("Purse").Diamonds, 7);
    // Nine equal letters show that the shift depends on the position and repeats after eight
    // bytes: the first and the ninth A both become D.
    EXPECT_EQ(SaveFile::Encode("AAAAAAAAA"), "DHBMFJCOD");
    // Bytes that wrap, or pass their top bit, change no byte beside them.
    const std::string wrapping("\x7a\xff\x80\x7f\xfe\x01\x00\xf9\x7a", 9);
    // The second byte, 0xff, is shifted by 7 and wraps to 0x06, with no carry into its neighbours.
    EXPECT_EQ(SaveFile::Encode(wrapping), std::string("\x7d\x06\x81\x8b\x03\x0a\x02\x07\x7d", 9));
    EXPECT_EQ(SaveFile::Decode(SaveFile::Encode(wrapping)), wrapping);
}

TEST_F(SaveFiles, WhicheverStepOfASaveFailsTheFileIsWhollyOldOrWhollyNew) {
    Purse purse = Purse::Load("Purse");
    ASSERT_TRUE(purse.Save());
    purse.Diamonds = 6;
    int failures = 0;
    // Pass n lets n steps succeed and fails the next, so failures ends as the number of steps in a
    // save. The loop ends with the first save that meets no fault.
    for (;; ++failures) {
        int step = 0;
        const Files::Faults faults([&](Files::WriteStep, const std::string&) {
            // Reads the file before every step, the last included, so the new content may appear
            // only once that step is done.
            EXPECT_EQ(Purse::Load("Purse").Diamonds, 5) << "were the process killed at step " << step;
            return step++ == failures;
        });
        if (purse.Save())
            break;
        EXPECT_EQ(Purse::Load("Purse").Diamonds, 5);
        EXPECT_FALSE(Files::Exists(purse.FilePath + ".new"));
    }
    EXPECT_EQ(Purse::Load("Purse").Diamonds, 6);
    EXPECT_GT(failures, 0);
    // One complaint for each failed save, and none for the one that worked.
    EXPECT_EQ(std::ssize(_Complaints), failures);
}

TEST_F(SaveFiles, ADamagedFileGivesAFreshRecord) {
    const auto encoded = [](const std::string& text) { return SaveFile::Encode(ToBase64(text)); };
    const std::string whole = encoded(R"({"Diamonds":12,"Owner":"Ann"})");
    const struct {
        std::string Bytes;
        bool Reported;
    } cases[] = {
        {"", false},
        {"\x01\xfe\x80 noise", false},
        {whole.substr(0, 13), false},
        {whole.substr(0, 12), true},
        {encoded(R"({"Diamonds":"many"})"), true},
        {encoded("[1]"), true},
        {encoded(std::string(200'000, '[')), true},
    };
    for (const auto& [bytes, shouldReport] : cases) {
        const std::string path = _Folder.Write("Purse.dat", bytes);
        _Complaints.clear();
        bool reported = false;
        const Purse purse = Purse::LoadOrReset("Purse", [&](const std::exception&) { reported = true; });
        EXPECT_EQ(purse.Diamonds, 5);
        EXPECT_EQ(reported, shouldReport) << bytes.substr(0, 40);
        EXPECT_THAT(_Complaints, Contains(HasSubstr(path))) << bytes.substr(0, 40);
        EXPECT_TRUE(purse.Save());
        // A damaged file is kept under another name, with its bytes unchanged, before a new save
        // takes its place. An empty one holds nothing to keep.
        if (!bytes.empty()) {
            EXPECT_EQ(Files::Read(path + ".damaged"), bytes);
        }
    }
}

TEST_F(SaveFiles, ATextIsKeptInFoldersMadeForIt) {
    EXPECT_EQ(DynamicPersistentDataHelper::ReadFile("a/b/text.bin"), "");
    EXPECT_TRUE(DynamicPersistentDataHelper::SaveFile("spades", "a/b/text.bin"));
    EXPECT_EQ(DynamicPersistentDataHelper::ReadFile("a/b/text.bin"), "spades");
    EXPECT_TRUE(DynamicPersistentDataHelper::Delete("a/b/text.bin"));
    EXPECT_FALSE(DynamicPersistentDataHelper::HasFile("a/b/text.bin"));
}

TEST_F(Bundles, AMissingAssetIsNothingAndAMissingBundleAnErrorWithItsPath) {
    auto& bundles = AssetBundleManager::Instance();
    EXPECT_TRUE(bundles.LoadAsset("game", "ThrowablesDB"));
    EXPECT_FALSE(bundles.LoadAsset("game", "Nothing"));
    EXPECT_THAT([&] { bundles.LoadAsset("lost", "ThrowablesDB"); },
                testing::ThrowsMessage<Error>(HasSubstr("/AssetBundles/Linux/lost")));
}

} // namespace
} // namespace spades
