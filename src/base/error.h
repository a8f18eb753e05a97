#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace spades {

// A failure of ours, with the description of the failure that caused it, if there was one.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
    Error(const std::string& message, const std::exception& inner);

    const std::string& Inner() const { return _Inner; }

private:
    std::string _Inner;
};

// The description of what caused the error, or the empty text.
std::string InnerOf(const std::exception& error);

// The message followed by its causes.
std::string Describe(const std::exception& error);

} // namespace spades
