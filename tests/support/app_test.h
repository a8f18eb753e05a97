#pragma once

#include "driver/driver.h"
#include "platform/files.h"

#include <gmock/gmock.h>

namespace spades {

// A test of the whole application, told as a story: Start, Tap, WaitForScreen, expect. It fails on any warning or
// error that was logged and that it did not take with TakeComplaints.
class AppTest : public testing::Test, protected Driver {
protected:
    AppTest() { Log::SetQuiet(true); }

    void TearDown() override {
        Quit();
        EXPECT_THAT(TakeComplaints(), testing::IsEmpty());
    }

    // Quits as if the process had been killed: nothing more reaches the disk, and each write that fails complains.
    void QuitAsIfKilled() {
        const Files::Faults dead([](Files::WriteStep, const std::string&) { return true; });
        Quit();
    }
};

} // namespace spades
