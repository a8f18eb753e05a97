/*
 * Sends each line to standard error and to the listeners under one lock, so lines from several
 * threads do not mix. Quiet holds lines back from standard error only; the listeners still hear
 * them.
 */
#include "base/log.h"

#include "base/error.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace spades {
namespace {

struct LogState {
    // Recursive, since a listener may itself log, on the same thread, while Write holds the lock.
    std::recursive_mutex Lock;
    std::vector<const LogListener::Callback*> Listeners;
    bool Quiet = false;
    bool Verbose = std::getenv("SPADES_LOG") && std::string_view(std::getenv("SPADES_LOG")) == "all";
};

LogState& State() {
    static LogState state;
    return state;
}

} // namespace

void Log::Info(std::string_view message) {
    Write(LogType::Log, message);
}

void Log::Warning(std::string_view message) {
    Write(LogType::Warning, message);
}

void Log::Error(std::string_view message) {
    Write(LogType::Error, message);
}

void Log::Exception(const std::exception& error) {
    Write(LogType::Exception, Describe(error));
}

void Log::Write(LogType type, std::string_view message) {
    LogState& state = State();
    const std::lock_guard lock(state.Lock);
    if (state.Verbose || (type != LogType::Log && !state.Quiet)) {
        const char* prefix = type == LogType::Log ? "" : type == LogType::Warning ? "warning: " : "error: ";
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
    }
    // By index, since a callback that adds a listener may move the vector's storage, which would
    // break an iterator.
    for (size_t i = 0; i < state.Listeners.size(); ++i)
        (*state.Listeners[i])(type, message);
}

void Log::SetQuiet(bool quiet) {
    const std::lock_guard lock(State().Lock);
    State().Quiet = quiet;
}

LogListener::LogListener(Callback callback) : _Callback(std::move(callback)) {
    const std::lock_guard lock(State().Lock);
    State().Listeners.push_back(&_Callback);
}

LogListener::~LogListener() {
    // A Write on another thread finishes first, so it cannot call a callback that is being
    // destroyed.
    const std::lock_guard lock(State().Lock);
    std::erase(State().Listeners, &_Callback);
}

} // namespace spades
