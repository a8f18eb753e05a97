#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace spades {

// The process's local time zone, by its tz database name, until the end of the scope.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* name) {
        if (const char* old = std::getenv("TZ"))
            _Old = old;
        Set(name);
    }
    ~ScopedTimeZone() {
        if (_Old)
            Set(_Old->c_str());
        else
            Unset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    static void Set(const char* name) {
        setenv("TZ", name, /*overwrite=*/1);
        tzset();
    }

    static void Unset() {
        unsetenv("TZ");
        tzset();
    }

    std::optional<std::string> _Old;
};

} // namespace spades
