#pragma once

#include "base/record.h"

#include <memory>

namespace spades {

// Handles the sync server's actions of one name.
class ISyncMessage {
public:
    virtual ~ISyncMessage() = default;

    virtual void OnReceived(const std::string& data) = 0;
    virtual std::string GetData() const = 0;
};

// A handler with a typed payload, which travels as JSON unless it is text.
template <class T>
class BaseSyncMessage : public ISyncMessage {
public:
    BaseSyncMessage() = default;
    explicit BaseSyncMessage(T data) : _Data(std::move(data)) {}

    std::string GetData() const override {
        if constexpr (std::is_same_v<T, std::string>)
            return _Data.value_or("");
        else
            return _Data ? ToJson(*_Data) : "";
    }

protected:
    std::optional<T> _Data;
};

// The kinds of handler by action name, of which each start of the server makes one. There is one table in the world,
// and the game itself puts nothing in it.
struct SyncMessageTypes {
    template <class T>
    void Add(const std::string& action) {
        Makers[action] = []() -> std::unique_ptr<ISyncMessage> { return std::make_unique<T>(); };
    }

    std::map<std::string, std::unique_ptr<ISyncMessage> (*)()> Makers;
};

} // namespace spades
