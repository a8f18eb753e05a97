#pragma once

#include "base/log.h"
#include "base/text.h"

// Log lines marked with their source. A class takes part by declaring `static constexpr auto LogName`, and
// `LogFilter` if it wants its plain lines to be easy to filter for; it then passes `*this` as the context.
namespace spades::CDebug {

template <class Context>
void Log(std::string_view message, const Context&) {
    std::string_view filter;
    if constexpr (requires { Context::LogFilter; })
        filter = Context::LogFilter;
    spades::Log::Info(filter.empty() ? std::string(message) : Format("#{0}# {1}", filter, message));
}

template <class Context>
void LogWarning(std::string_view message, const Context&) {
    spades::Log::Warning(Format("[{0}] {1}", Context::LogName, message));
}

template <class Context>
void LogError(std::string_view message, const Context&) {
    spades::Log::Error(Format("[{0}] {1}", Context::LogName, message));
}

inline void LogException(const std::exception& error) {
    spades::Log::Exception(error);
}

// Assertions are switched off in this game.
inline void Assert(bool) {}

} // namespace spades::CDebug
