#pragma once

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"

// Base of a component T of which a scene has one.
template <class T>
class SceneSingleton : public engine::Component {
public:
    // Null, with an error in the log, if the scene has none.
    static T* Instance() {
        auto& instance = engine::RunState<Registration>().instance;
        if (!instance) instance = engine::Scenes::Find<T>();
        if (!instance) engine::Log::Error(engine::TypeName(typeid(T)) + " SceneSingleton is null");
        return instance.Get();
    }

protected:
    // An override must call this.
    void Awake() override { engine::RunState<Registration>().instance = static_cast<T*>(this); }

private:
    struct Registration {
        engine::Ref<T> instance;
    };
};
