#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Orvik::SceneFader {

// May be empty.
using Callback = std::function<void()>;

// The look of the cover. Show and Hide call back exactly once, when it is fully up or fully gone.
class ISceneFaderAnimation {
public:
    virtual ~ISceneFaderAnimation() = default;

    virtual void Show(Callback callback) = 0;
    virtual void Hide(Callback callback) = 0;
    virtual void ShowImmediately() = 0;
    virtual void HideImmediately() = 0;
};

class BaseSceneFaderAnimation : public engine::Component, public ISceneFaderAnimation {
protected:
    static void Call(const Callback& callback) {
        if (callback) callback();
    }
};

}  // namespace Orvik::SceneFader
