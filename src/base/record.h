#pragma once

#include "base/enum.h"
#include "base/json.h"

#include <array>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

// Makes a type a record: its one list of members gives the keys, their order, the reading and the writing.
//
//     struct BadgeData {
//         int ID = 0;
//         std::int64_t Date = 0;
//         SPADES_RECORD(ID, Date)
//     };
//
// It goes in a public section, and may name private members. A member may be a bool, a number, an enumeration (written
// as its number, read from its number or name), a string, a record, or a vector, array, optional or UDictionary of
// those; a std::map with string keys is a JSON object. Any other type joins in with the two methods
// `void WriteJson(JsonWriter&) const` and `void ReadJson(const Json&)`.
//
// Reading keeps the present value of a member that is absent or null, ignores unknown members, and throws a JsonError
// naming the member that has the wrong type. A record whose values come from outside may also refuse those that lie
// outside their sensible range, in the same way, with a method that reading calls once the members are read:
//
//     void CheckRanges() const { RequireRange("xp_goal", xp_goal, 0, 1'000); }
#define SPADES_RECORD(...) SPADES_RECORD_AS(#__VA_ARGS__, __VA_ARGS__)

// The same for keys that differ from the members' names: SPADES_RECORD_AS("id, default", ID, Default).
#define SPADES_RECORD_AS(keys, ...)                                                                                    \
    static const ::spades::RecordKeys& KeysOfRecord() {                                                                \
        static const ::spades::RecordKeys keysOfRecord(keys);                                                          \
        return keysOfRecord;                                                                                           \
    }                                                                                                                  \
    void VisitMembers(auto&& visitMembers) {                                                                           \
        visitMembers(__VA_ARGS__);                                                                                     \
    }                                                                                                                  \
    void VisitMembers(auto&& visitMembers) const {                                                                     \
        visitMembers(__VA_ARGS__);                                                                                     \
    }

namespace spades {

struct RecordKeys {
    explicit RecordKeys(std::string_view list);

    std::vector<std::string> Names;
    std::vector<std::string> Prepared;
};

template <class T>
concept Record = requires {
    T::KeysOfRecord();
};

namespace detail {

template <class T>
constexpr bool IsOptional = false;
template <class T>
constexpr bool IsOptional<std::optional<T>> = true;

[[noreturn]] void ThrowInMember(std::string_view name, const JsonError& error);
[[noreturn]] void ThrowOutOfRange(std::string_view name, double value, double least, double most);

template <class E>
E ReadEnum(const Json& in) {
    if constexpr (NamedEnum<E>) {
        if (json::IsString(in)) {
            if (const std::optional<E> member = ParseEnum<E>(json::String(in)))
                return *member;
            throw JsonError("unknown name " + json::String(in));
        }
    }
    using Limits = std::numeric_limits<std::underlying_type_t<E>>;
    return static_cast<E>(json::Integer(in, Limits::min(), Limits::max()));
}

} // namespace detail

// Throws a JsonError naming the member unless least <= value <= most. Not a number is outside every range.
template <class N>
void RequireRange(std::string_view name, N value, N least, N most) {
    if (!(value >= least && value <= most))
        detail::ThrowOutOfRange(name, static_cast<double>(value), static_cast<double>(least),
                                static_cast<double>(most));
}

// The same for members that share a range.
template <class N>
void RequireRanges(std::initializer_list<std::pair<std::string_view, N>> members, N least, N most) {
    for (const auto& [name, value] : members)
        RequireRange(name, value, least, most);
}

template <class T>
void Write(JsonWriter& out, const T& value);

// Writes a record member by member, for a record whose own WriteJson has a quicker way for most of its values.
template <Record T>
void WriteMembers(JsonWriter& out, const T& value) {
    out.Open('{');
    const std::string* key = T::KeysOfRecord().Prepared.data();
    value.VisitMembers([&](const auto&... member) { ((out.PreparedKey(*key++), Write(out, member)), ...); });
    out.Close('}');
}

template <class T>
void Write(JsonWriter& out, const T& value) {
    if constexpr (requires { value.WriteJson(out); }) {
        value.WriteJson(out);
    } else if constexpr (Record<T>) {
        WriteMembers(out, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        out.Bool(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        out.Integer(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        out.Number(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        out.String(value);
    } else if constexpr (detail::IsOptional<T>) {
        value ? Write(out, *value) : out.Null();
    } else if constexpr (requires { typename T::mapped_type; }) {
        out.Open('{');
        for (const auto& [key, member] : value) {
            out.Key(key);
            Write(out, member);
        }
        out.Close('}');
    } else {
        out.Open('[');
        for (const auto& element : value)
            Write(out, element);
        out.Close(']');
    }
}

template <class T>
void Read(const Json& in, T& value);

template <class T>
void ReadMember(const Json& object, std::string_view name, T& value) {
    const Json* member = json::Find(object, name);
    try {
        if (member)
            Read(*member, value);
    } catch (const JsonError& error) {
        detail::ThrowInMember(name, error);
    }
}

template <class T>
void Read(const Json& in, T& value) {
    if (json::IsNull(in)) {
        if constexpr (detail::IsOptional<T>)
            value.reset();
    } else if constexpr (requires { value.ReadJson(in); }) {
        value.ReadJson(in);
    } else if constexpr (Record<T>) {
        const std::string* key = T::KeysOfRecord().Names.data();
        value.VisitMembers([&](auto&... member) { (ReadMember(in, *key++, member), ...); });
        if constexpr (requires { value.CheckRanges(); })
            value.CheckRanges();
    } else if constexpr (std::is_same_v<T, bool>) {
        value = json::Bool(in);
    } else if constexpr (std::is_enum_v<T>) {
        value = detail::ReadEnum<T>(in);
    } else if constexpr (std::is_integral_v<T>) {
        static_assert(sizeof(T) < 8 || std::is_signed_v<T>, "Stored whole numbers fit a signed 64-bit integer");
        value = static_cast<T>(json::Integer(in, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(json::Number(in));
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = json::String(in);
    } else if constexpr (detail::IsOptional<T>) {
        Read(in, value ? *value : value.emplace());
    } else if constexpr (requires { typename T::mapped_type; }) {
        value.clear();
        json::ForEachMember(in, [&](const std::string& key, const Json& member) { Read(member, value[key]); });
    } else if constexpr (requires { value.clear(); }) {
        value.clear();
        for (size_t i = 0, size = json::Size(in); i < size; ++i) {
            typename T::value_type element{};
            Read(json::At(in, i), element);
            value.push_back(std::move(element));
        }
    } else {
        if (json::Size(in) != std::size(value))
            throw JsonError("expected a list of " + std::to_string(std::size(value)));
        for (size_t i = 0; i < std::size(value); ++i)
            Read(json::At(in, i), value[i]);
    }
}

template <class T>
std::string ToJson(const T& value) {
    JsonWriter out;
    Write(out, value);
    return out.Take();
}

// Reads the text over the given value, or over a default one. Throws a JsonError.
template <class T>
T FromJson(std::string_view text, T value = T()) {
    WithParsedJson(text, [&](const Json& in) { Read(in, value); });
    return value;
}

template <class T>
std::optional<T> TryFromJson(std::string_view text) {
    try {
        return FromJson<T>(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace spades
