/*
 * Checks that Files::Read returns nothing for an absent path, and throws a one-line error naming
 * the path for whatever is not a regular file within the size limit.
 */
#include "platform/files.h"

#include "base/error.h"
#include "driver/temp_folder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <sys/stat.h>

namespace spades {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

namespace fs = std::filesystem;

TEST(FilesTest, ReadsOnlyARegularFileOfBoundedSizeAndNeverWaits) {
    const TempFolder folder;
    EXPECT_EQ(Files::Read(folder.Path() + "/missing"), std::nullopt);
    EXPECT_EQ(Files::Read(folder.Path() + "/missing/below"), std::nullopt);
    EXPECT_EQ(Files::Read(folder.Write("plain", "spades")), "spades");

    const std::string pipe = folder.Path() + "/pipe";
    // Nobody writes to this pipe, so an ordinary open for reading would hang the test.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string zeros = folder.Path() + "/zeros";
    fs::create_symlink("/dev/zero", zeros);
    const std::string huge = folder.Write("huge", "");
    // One byte above the limit, the smallest size that must be refused.
    fs::resize_file(huge, Files::MostBytesRead + 1);
    for (const std::string& path : {folder.Path(), pipe, std::string("/dev/zero"), zeros, huge})
        EXPECT_THAT([&] { Files::Read(path); }, ThrowsMessage<Error>(AllOf(HasSubstr(path), Not(HasSubstr("\n")))));
}

} // namespace
} // namespace spades
