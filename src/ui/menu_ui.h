#pragma once

#include "engine/scene/component.h"

// The root of the menu canvas, which stays for the whole run.
class MenuUI : public engine::Component {
public:
    void Initialize() {}
    void ShowWinUI() {}
    void ShowLoseUI() {}
};
