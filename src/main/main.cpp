#include "app/startup/application.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace spades;

    Options options{.Interactive = true};
    if (const auto status = ReadOptions(CommandLine("spades", "Plays Spades in a window."), argc, argv, options))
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
        return 1;
    }
}
