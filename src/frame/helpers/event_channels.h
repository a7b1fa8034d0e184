#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

// A named signal, shared as an asset by those who raise it and those who listen, so that neither needs to
// know the other. Listeners subscribe when they are enabled and unsubscribe when they are disabled.
template <class... Value>
class EventChannelSO {
public:
    engine::Event<Value...> EventRaised;

    template <class Owner, class Listener>
    void AddEventListener(Owner* owner, Listener listener) {
        EventRaised.Add(owner, std::move(listener));
    }

    template <class Method>
    void RemoveEventListener(const engine::Object* owner, Method listener) {
        EventRaised.Remove(owner, listener);
    }

    void OnEventRaised(const Value&... value) const { EventRaised.Raise(value...); }
};

class VoidEventChannelSO : public EventChannelSO<> {};

template <class T>
class TypeEventChannelSO : public EventChannelSO<T> {};

class VectorEventChannelSO : public TypeEventChannelSO<engine::Vec3> {};
