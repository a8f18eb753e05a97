/*
 * Runs a callback once after a delay, as a routine of the given owner; an empty callback is passed
 * over.
 */
#include "foundation/runtime/component_ext.h"

namespace spades {
namespace {

Routine Invoke(std::function<void()> callback, float delay) {
    const Suspension wait = delay > 0 ? Wait(delay) : EndOfFrame();
    co_await wait;
    if (callback)
        callback();
}

} // namespace

void ComponentExt::DelayedInvoke(Owner& owner, std::function<void()> callback, float delay) {
    owner.StartRoutine(Invoke(std::move(callback), delay));
}

} // namespace spades
