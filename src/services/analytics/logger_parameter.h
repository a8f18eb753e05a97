#pragma once

#include "platform/telemetry/analytics_service.h"
#include "services/analytics/analytics_ids.h"

#include <concepts>
#include <vector>

namespace spades {

enum class ParamValueType { STRING, LONG, DOUBLE };

// One value of an analytics event: a text, a whole number or a fraction, named by its wire name or by an
// AnalyticsParam whose wire name is looked up when the event is logged.
class LoggerParameter {
public:
    LoggerParameter(AnalyticsParam param, const auto& value) : _AnalyticsParam(param), _Field{{}, ValueOf(value)} {}
    LoggerParameter(std::string_view name, const auto& value) : _Field{std::string(name), ValueOf(value)} {}

    AnalyticsParam Param() const { return _AnalyticsParam; }
    const std::string& ParameterName() const { return _Field.Name; }
    void SetParamName(std::string name) { _Field.Name = std::move(name); }

    ParamValueType ValueType() const { return static_cast<ParamValueType>(_Field.Value.index()); }
    const AnalyticsValue& Value() const { return _Field.Value; }
    const AnalyticsField& Field() const { return _Field; }

    // "name:value".
    std::string ToString() const;

private:
    static AnalyticsValue ValueOf(std::string_view text) { return std::string(text); }
    static AnalyticsValue ValueOf(std::integral auto number) { return static_cast<std::int64_t>(number); }
    static AnalyticsValue ValueOf(std::floating_point auto number) { return static_cast<double>(number); }

    AnalyticsParam _AnalyticsParam = AnalyticsParam::None;
    AnalyticsField _Field;
};

using LoggerParameters = std::vector<LoggerParameter>;

} // namespace spades
