#pragma once

#include <string>

namespace spades {

// A description of the machine, for support e-mails, the back-end and the developer tools.
struct SystemInfo {
    std::string PlatformName;
    std::string Model;
    std::string DeviceName;
    std::string OperatingSystem;
    std::string Processor;
    int ProcessorCount = 0;
    int MemoryMegabytes = 0;
    std::string GraphicsVendor;
    std::string GraphicsDevice;
    std::string EngineVersion;
};

SystemInfo ReadSystemInfo();

// The language and region that the user chose for the machine, as in "pt-BR".
std::string ReadSystemCultureName();

// The user's folder for this game's data.
std::string DefaultDataFolder();

// From 0 to 1. A machine with no battery reports full, and one whose battery cannot be read reports -1.
float ReadBatteryLevel(const std::string& powerSupplyFolder = "/sys/class/power_supply");

// Hands a web page or a "mailto:" address to the user's own browser or mail program.
bool OpenInSystemApplication(const std::string& url);

} // namespace spades
