/*
 * Makes file writes fail on demand and checks that the old content survives and that a run of
 * failures is logged once.
 */
#include "platform/files.h"
#include "support/world_test.h"

namespace spades {
namespace {

class FileWrites : public WorldTest {};

TEST_F(FileWrites, AWriteThatKeepsFailingIsLoggedOnceUntilItWorksAgain) {
    const std::string path = Files::InDataFolder("state.json");
    const auto write = [&](std::string_view bytes, bool fails) {
        // The faults last only as long as this object, so they cover just this one write.
        const Files::Faults faults([fails](Files::WriteStep, const std::string&) { return fails; });
        return Files::ReplaceOrLog(path, bytes);
    };
    EXPECT_TRUE(write("1", false));
    EXPECT_FALSE(write("2", true));
    EXPECT_FALSE(write("3", true));
    EXPECT_EQ(_Complaints.size(), 1u);
    EXPECT_EQ(Files::Read(path), "1");
    // A success ends the run, so the next failure is logged again.
    EXPECT_TRUE(write("4", false));
    EXPECT_FALSE(write("5", true));
    EXPECT_THAT(_Complaints,
                testing::ElementsAre(testing::HasSubstr("Cannot write"), testing::HasSubstr("Cannot write")));
    EXPECT_EQ(Files::Read(path), "4");
}

} // namespace
} // namespace spades
