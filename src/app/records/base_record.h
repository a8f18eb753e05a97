#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace spades {

enum class ERecordStorage {
    MainFile,
    // For a large value that changes on its own schedule, so that it and the main file do not rewrite each other.
    OwnFile,
    RuntimeOnly,
};

struct RecordInfo {
    std::string Name;
    bool IsRemote = false;
    ERecordStorage Storage = ERecordStorage::MainFile;
    // Shown behind the name in the record inspector.
    std::string RemoteName;
};

// One named value of the record store, as the store's files, remote configuration and the inspector see it: a text.
class BaseRecord {
public:
    explicit BaseRecord(RecordInfo info) : _Info(std::move(info)) {}
    BaseRecord(const BaseRecord&) = delete;
    BaseRecord& operator=(const BaseRecord&) = delete;
    virtual ~BaseRecord() = default;

    const std::string& RecordName() const { return _Info.Name; }
    const std::string& RemoteName() const { return _Info.RemoteName; }
    bool IsRemote() const { return _Info.IsRemote; }
    bool RuntimeOnly() const { return _Info.Storage == ERecordStorage::RuntimeOnly; }
    bool SaveOwnFile() const { return _Info.Storage == ERecordStorage::OwnFile; }
    // The name of its own file, which does not give the record's name away.
    std::string FileName() const;

    // Takes a stored text, or a fetched one, as the value. One that cannot be read is reported, and nothing is thrown.
    virtual void Initialize(std::string_view stored) = 0;
    virtual void Refresh(std::string_view fetched) { Initialize(fetched); }
    virtual void OverrideDefault(std::string_view text) = 0;
    // Goes back to the default.
    virtual void ResetState() = 0;
    virtual std::string GetSaveData() const = 0;
    virtual bool IsJson() const { return false; }

    // Change detection. A record that no file holds yet always counts as changed.
    bool DiffersFromFile(std::string_view saveData) const;
    void MarkStored(std::string_view saveData);
    void MarkNotStored() { _LastHash.reset(); }

private:
    RecordInfo _Info;
    std::optional<size_t> _LastHash;
};

// A record as the game sees it: a typed value. Changing it saves nothing; see Tamsel::ScheduleSave.
template <class T>
class BaseAppRecord : public BaseRecord {
public:
    BaseAppRecord(RecordInfo info, T defaultValue)
        : BaseRecord(std::move(info)), _DefaultValue(std::move(defaultValue)), _CurrentValue(_DefaultValue) {}

    const T& Value() const { return _CurrentValue; }
    const T* operator->() const { return &_CurrentValue; }
    T& Edit() { return _CurrentValue; }
    void Set(T value) { _CurrentValue = std::move(value); }

    const T& DefaultValue() const { return _DefaultValue; }
    void SetDefault(T value) { _DefaultValue = std::move(value); }
    void ResetState() final { _CurrentValue = _DefaultValue; }

private:
    T _DefaultValue;
    T _CurrentValue;
};

} // namespace spades
