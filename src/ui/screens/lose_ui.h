#pragma once

#include "ui/screens/base_screens.h"

class GameProgressController;

namespace Orvik::UI {

// Its button loads the level again; nothing is reset.
class LoseUI : public BaseEndScreenUI {
public:
    engine::Ref<engine::Button> restartButton;

    void Construct(GameProgressController& progress);

    void Show() override;
    void Hide() override;

protected:
    void Init() override;
    virtual void OnRestartButtonClicked();
    engine::Button& MainButton() const { return *restartButton; }

private:
    engine::Ref<GameProgressController> _progressController;
};

}  // namespace Orvik::UI
