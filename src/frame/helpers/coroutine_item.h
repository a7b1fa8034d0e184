#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"

// A routine together with the component that it runs on. Dropping the item leaves the routine running.
class CoroutineItem : public engine::Object {
public:
    // Makes the routine afresh for each start.
    using Source = std::function<engine::Routine()>;

    CoroutineItem() = default;
    CoroutineItem(engine::Component& owner, Source source, bool start);
    // A copy has the same owner and routine, and is not started.
    CoroutineItem(const CoroutineItem& item)
        : Object(item), ownerBehaviour(item.ownerBehaviour), routine(item.routine) {}
    CoroutineItem(CoroutineItem&&) = default;
    CoroutineItem& operator=(CoroutineItem&&) = default;

    virtual void Start();
    void Stop() const { coroutine.Stop(); }
    engine::RoutineHandle Coroutine() const { return coroutine; }

protected:
    friend class CoroutineChainItem;

    engine::Ref<engine::Component> ownerBehaviour;
    engine::RoutineHandle coroutine;
    Source routine;
};

// An item that starts the next one when it ends.
class CoroutineChainItem : public CoroutineItem {
public:
    // Only the head of a chain starts at once.
    CoroutineChainItem(engine::Component& owner, Source source, bool head);
    CoroutineChainItem(const CoroutineChainItem&) = delete;

    void Start() override;
    // Stops `item` and puts its routine after this one. Gives the new end of the chain.
    CoroutineChainItem& Then(const CoroutineItem& item);
    // Null for a head, and once the item before this one has been dropped.
    CoroutineChainItem* ParrentCoroutine() const { return parrentCoroutine.Get(); }

private:
    // Shared with the running routine, which keeps the rest of the chain alive.
    using Next = std::shared_ptr<std::unique_ptr<CoroutineChainItem>>;

    static engine::Routine RunAndPassOn(engine::Routine first, Next next);

    Next nextCoroutine = std::make_shared<Next::element_type>();
    engine::Ref<CoroutineChainItem> parrentCoroutine;
};
