#pragma once

#include "platform/culture.h"
#include "platform/folder_lock.h"
#include "platform/options.h"
#include "platform/settings.h"
#include "platform/system_info.h"

#include <string>
#include <vector>

namespace spades {

// The machine the game runs on, and how this run was set up. Every program installs one in its world first of all;
// the rest of the game asks for it with World::Get<Device>().
//
// Unless Options::Interactive is set the device keeps to itself, so that tests and tools behave alike everywhere: it
// speaks American English, its battery is full, it opens no address and its sync server stays on loopback.
class Device {
public:
    // Throws a UsageError for a bad settings file, and a DataFolderError when the folder is unusable or in use.
    explicit Device(spades::Options options);

    const spades::Options& Options() const { return _Options; }
    const spades::Settings& Settings() const { return _Settings; }
    // The stand-ins read their settings at each use, so a test can change their behaviour in mid-run.
    spades::Settings& EditSettings() { return _Settings; }

    const std::string& DataFolder() const { return _DataFolder; }
    // Whether the path still leads to the folder that this run locked; see FolderLock.
    bool IsDataFolderInPlace() const { return _Lock.IsInPlace(); }
    // Locks the folder at the path, creating it, and stores the device id there again. Throws DataFolderError. The
    // save journal, which knows the player's files, writes those.
    void TakeDataFolderAgain();
    // Stores the device id again if its file has gone from the folder.
    void KeepDeviceId() const;

    // Whether a real server was named. The base address has no trailing slash, and is a reserved one otherwise.
    bool HasRemoteBackend() const { return !_Settings.Backend.Url.empty(); }
    std::string BackendUrl() const;

    // With the country where the language is most spoken, when the device names none.
    const spades::Culture& Culture() const { return _Culture; }
    // The language as the device reports it, with its region only where it names one: "pt-BR", or just "pt".
    const std::string& LanguageTag() const { return _LanguageTag.Name(); }
    // "pt" and "BR".
    std::string LanguageCode() const { return _Culture.LanguageCode(); }
    std::string CountryCode() const;

    // Drawn at random on first use and kept in the data folder; it says nothing about the machine or its user.
    const std::string& DeviceId();
    std::string NewGuid();

    const SystemInfo& System() const { return _System; }
    const std::string& Model() const { return _System.Model; }
    static std::string ProductName() { return "Spades"; }
    static std::string AppVersion();

    // From 0 to 1, or -1 when it cannot be read.
    float BatteryLevel() const;

    // Opens a web page or a "mailto:" address; any other kind is refused with a warning.
    void OpenUrl(const std::string& url);
    const std::vector<std::string>& OpenedUrls() const { return _OpenedUrls; }

    // A desktop has one pointer and its own rules for sleeping, so there these two are only remembered.
    void SetNeverSleep(bool neverSleep) { _NeverSleep = neverSleep; }
    bool NeverSleeps() const { return _NeverSleep; }
    void SetMultiTouchEnabled(bool enabled) { _MultiTouchEnabled = enabled; }
    bool IsMultiTouchEnabled() const { return _MultiTouchEnabled; }

private:
    void StoreDeviceId() const;

    spades::Options _Options;
    std::string _DataFolder;
    // Read before the lock creates the folder, so that a bad setting changes nothing.
    spades::Settings _Settings;
    FolderLock _Lock;
    spades::Culture _LanguageTag;
    spades::Culture _Culture;
    SystemInfo _System;
    std::string _DeviceId;
    std::vector<std::string> _OpenedUrls;
    bool _NeverSleep = false;
    bool _MultiTouchEnabled = true;
};

} // namespace spades
