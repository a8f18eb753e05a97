/*
 * Keeps an error's cause as text: Describe flattens the inner error when the outer one is built,
 * so a chain reads "outer -> middle -> inner".
 */
#include "base/error.h"

namespace spades {

Error::Error(const std::string& message, const std::exception& inner)
    : std::runtime_error(message), _Inner(Describe(inner)) {}

std::string InnerOf(const std::exception& error) {
    const auto* ours = dynamic_cast<const Error*>(&error);
    return ours ? ours->Inner() : std::string();
}

std::string Describe(const std::exception& error) {
    const std::string inner = InnerOf(error);
    return inner.empty() ? error.what() : error.what() + (" -> " + inner);
}

} // namespace spades
