#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace spades {

enum class LogType { Log, Warning, Error, Assert, Exception };

// The process's log, usable from any thread. Warnings and errors go to standard error; with SPADES_LOG=all in the
// environment plain lines do too.
namespace Log {

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

// An error that was caught at a boundary and that nothing else handles.
void Exception(const std::exception& error);

void Write(LogType type, std::string_view message);

// Keeps the log off standard error, for tests that provoke failures. SPADES_LOG=all overrides it.
void SetQuiet(bool quiet);

} // namespace Log

// Hears every line for as long as it lives, on the thread that logs it.
class LogListener {
public:
    using Callback = std::function<void(LogType, std::string_view)>;

    explicit LogListener(Callback callback);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Callback _Callback;
};

// Runs the action at a boundary where a failure must not travel further: it is logged, and the answer is false.
template <class Action>
bool TryOrLog(Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Log::Exception(error);
        return false;
    }
}

} // namespace spades
