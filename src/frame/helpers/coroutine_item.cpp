/*
 * Starts routines on their owner and links them into chains. A chain item runs its routine inside
 * RunAndPassOn, which looks for a follower when that routine ends. So Then also works on a chain
 * that is already running, provided that it comes before that end.
 */
#include "frame/helpers/coroutine_item.h"

using namespace engine;

CoroutineItem::CoroutineItem(Component& owner, Source source, bool start)
    : ownerBehaviour(owner), routine(std::move(source)) {
    if (start) CoroutineItem::Start();
}

void CoroutineItem::Start() {
    coroutine = ownerBehaviour->StartRoutine(routine());
}

CoroutineChainItem::CoroutineChainItem(Component& owner, Source source, bool head)
    : CoroutineItem(owner, std::move(source), false) {
    // The base was told not to start, since it would run the bare routine without passing on.
    if (head) CoroutineChainItem::Start();
}

void CoroutineChainItem::Start() {
    coroutine = ownerBehaviour->StartRoutine(RunAndPassOn(routine(), nextCoroutine));
}

CoroutineChainItem& CoroutineChainItem::Then(const CoroutineItem& item) {
    item.Stop();
    auto& next = *nextCoroutine;
    // A follower set earlier is dropped here. `item` must have an owner, and what is chained
    // behind it isn't taken along.
    next = std::make_unique<CoroutineChainItem>(*item.ownerBehaviour, item.routine, false);
    next->parrentCoroutine = this;
    return *next;
}

Routine CoroutineChainItem::RunAndPassOn(Routine first, Next next) {
    co_await first;
    if (*next) (*next)->Start();
}
