#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace spades {

// The named variables that a behaviour tree shares with its owner. A variable keeps its slot for ever, so a tree looks
// each name up once.
class Blackboard {
public:
    using Value = std::variant<std::monostate, int, float, bool>;

    // Declares the variable, without a value, if it is new.
    int SlotOf(std::string_view name);
    void Set(std::string_view name, Value value) { _Variables[SlotOf(name)].Content = value; }

    // The fallback stands in for a variable that is unset or of another type.
    template <class T>
    T Get(std::string_view name, T fallback = T()) const {
        const int slot = Find(name);
        return slot == NoSlot ? fallback : GetAt(slot, fallback);
    }

    template <class T>
    T GetAt(int slot, T fallback) const {
        const T* value = std::get_if<T>(&_Variables[slot].Content);
        return value ? *value : fallback;
    }

private:
    static constexpr int NoSlot = -1;

    struct Variable {
        std::string Name;
        Value Content;
    };

    int Find(std::string_view name) const;

    std::vector<Variable> _Variables;
};

} // namespace spades
