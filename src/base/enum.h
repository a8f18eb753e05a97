#pragma once

#include "base/encoding.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares an enumeration whose one list gives both values and names:
//
//     SPADES_ENUM(EThrowable, Tomato, Egg, Rose, None = 100000);
#define SPADES_ENUM(Name, ...)                                                                                         \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    [[maybe_unused]] constexpr ::spades::EnumList ListOfEnum(Name) {                                                   \
        return {#__VA_ARGS__, false};                                                                                  \
    }                                                                                                                  \
    static_assert(true)

// Declares an enumeration of None = 0 and members whose values are the hashes of their names:
//
//     #define SPADES_GREETINGS(X) X(HELLO) X(BYE)
//     SPADES_HASHED_ENUM(Greeting, SPADES_GREETINGS);
#define SPADES_HASHED_ENUM(Name, LIST)                                                                                 \
    enum class Name : int { None = 0, LIST(SPADES_HASHED_MEMBER) };                                                    \
    [[maybe_unused]] constexpr ::spades::EnumList ListOfEnum(Name) {                                                   \
        return {"None = 0" LIST(SPADES_HASHED_NAME), true};                                                            \
    }                                                                                                                  \
    static_assert(true)
#define SPADES_HASHED_MEMBER(member) member = ::spades::NameHash(#member),
#define SPADES_HASHED_NAME(member) "," #member

namespace spades {

struct EnumList {
    std::string_view Members;
    bool Hashed;
};

// The members of one enumeration, read from the text of its declaration.
class EnumTable {
public:
    explicit EnumTable(EnumList list);

    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;
    const std::vector<int>& Values() const { return _Values; }

private:
    std::vector<std::string> _Names;
    std::vector<int> _Values;
};

template <class E>
concept NamedEnum = requires(E value) {
    ListOfEnum(value);
};

template <NamedEnum E>
const EnumTable& TableOfEnum() {
    static const EnumTable table(ListOfEnum(E{}));
    return table;
}

// The member's name, or the number of a value that is no member.
template <NamedEnum E>
std::string ToString(E value) {
    return TableOfEnum<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = TableOfEnum<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// Every member, in the order of the declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> members;
    for (const int value : TableOfEnum<E>().Values())
        members.push_back(static_cast<E>(value));
    return members;
}

} // namespace spades
