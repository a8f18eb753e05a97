#pragma once

#include <type_traits>

namespace spades {

// A view of an event, valid while the event is being delivered. Any plain struct is an event, told apart by its type:
//
//     if (const auto* played = event.As<CardPlayedEvent>())
//         Show(played->Card);
//     else if (event.Is<GameWon, GameLost>())
//         Close();
//
// The null event asks an observer to redraw from its store's state.
class IFluxEvent {
public:
    IFluxEvent() = default;
    template <class Event>
    requires std::is_class_v<Event> IFluxEvent(const Event& event) : _Event(&event), _Type(&TypeTag<Event>) {}

    bool IsNull() const { return !_Event; }

    template <class... Events>
    bool Is() const {
        return ((_Type == &TypeTag<Events>) || ...);
    }

    template <class Event>
    const Event* As() const {
        return Is<Event>() ? static_cast<const Event*>(_Event) : nullptr;
    }

private:
    // Not constant, so that no linker can fold two of them into one.
    template <class Event>
    static inline char TypeTag;

    const void* _Event = nullptr;
    const char* _Type = nullptr;
};

} // namespace spades
