#include "app/startup/application.h"
#include "platform/native_dialog.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace spades;

    Options options{.Interactive = true};
    // Whoever started the game from a desktop menu sees no standard error, so a refusal is shown as well.
    // A display that cannot be reached after all still ends the program with the refusal's own status.
    const auto tellPlayer = [&options](const std::string& line, int status) {
        try {
            SetStatusWithoutWindow(status);
            if (HasDisplay())
                ShowNativeDialogAlone(line, options.Width, options.Height);
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
        }
    };
    if (const auto status = ReadOptions(CommandLine("spades", "Plays Spades in a window."), argc, argv, options,
                                        [&](const std::string& line) { tellPlayer(line, UsageExitStatus); }))
        return *status;
    if (!HasDisplay()) {
        std::cerr << "Spades needs a display to open its window, and there is none.\n";
        return 1;
    }
    try {
        Application(options, {.Headless = false}).Run();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        tellPlayer(error.what(), 1);
        return 1;
    }
}
