/*
 * Joins name and value as text, whichever type the value holds.
 */
#include "services/analytics/logger_parameter.h"

#include "base/text.h"

namespace spades {

std::string LoggerParameter::ToString() const {
    return _Field.Name + ":" + std::visit([](const auto& value) { return TextOf(value); }, _Field.Value);
}

} // namespace spades
