#pragma once

#include "base/record.h"
#include "base/text.h"

#include <functional>

namespace spades {

// What the inspector shows for a value that is not there.
inline constexpr const char* kNoValue = "n/a";

std::string PrettyJson(std::string_view json);

// A value that the inspector follows live.
struct TamselWatchItem {
    std::string Description;
    bool ConvertToJson = false;
    std::function<std::string()> GetValue;
};

template <class Value>
std::string WatchText(const Value& value, bool asJson) {
    if constexpr (std::is_arithmetic_v<Value> || std::is_enum_v<Value> || std::is_same_v<Value, std::string> ||
                  requires { value.ToString(); }) {
        if (!asJson)
            return TextOf(value);
    }
    return asJson ? PrettyJson(ToJson(value)) : ToJson(value);
}

template <class Value>
std::string WatchText(const std::optional<Value>& value, bool asJson) {
    return value ? WatchText(*value, asJson) : kNoValue;
}

// One row of the table by which a class offers its members for watching: a field, a getter or a static getter.
//
//     static WatchTable<Shop> Watchable() { return {{"_Stock", &Shop::_Stock}, {"Price", &Shop::Price}}; }
template <class T>
struct WatchMember {
    template <class Member>
    WatchMember(std::string_view name, Member member)
        : Name(name), IsStatic(!std::is_member_pointer_v<Member>), Read([member](const T* instance, bool asJson) {
              if constexpr (std::is_member_pointer_v<Member>)
                  return instance ? WatchText(std::invoke(member, *instance), asJson) : kNoValue;
              else
                  return WatchText(member(), asJson);
          }) {}

    std::string_view Name;
    bool IsStatic;
    std::function<std::string(const T*, bool)> Read;
};

template <class T>
using WatchTable = std::vector<WatchMember<T>>;

// A function that the inspector offers to run. It answers with the text of its result, if it has one.
struct TamselButtonInfo {
    std::string MethodName;
    std::function<std::optional<std::string>()> Invoker;
};

} // namespace spades
