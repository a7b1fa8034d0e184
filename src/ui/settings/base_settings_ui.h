#pragma once

#include "engine/scene/component.h"

namespace SaveLoadSystem {
class ISaveLoadSystem;
}

namespace Orvik::UI {

// The switches for sound and vibration. A subclass gives the way of opening them.
class BaseSettingsUI : public engine::Component {
public:
    bool showSoundButton = false;
    bool showVibrationButton = false;
    engine::Ref<engine::Button> settingsButton;
    engine::Ref<engine::Button> soundButton;
    engine::Ref<engine::Button> vibrationButton;
    engine::Ref<engine::Image> sound;
    engine::Ref<engine::Image> vibration;
    engine::Ref<engine::Image> background;
    engine::SpritePtr soundOn;
    engine::SpritePtr soundOff;
    engine::SpritePtr vibrationOn;
    engine::SpritePtr vibrationOff;

    void Construct(SaveLoadSystem::ISaveLoadSystem& saveLoadSystem);
    // Its owner calls it once the saves are loaded.
    virtual void Init();

    // Changes as soon as it begins to open or close.
    bool IsOpened() const { return _isOpened; }

protected:
    virtual void TogglePanel() = 0;
    virtual void OnSettingsButtonClicked();
    virtual void OnSoundButtonClicked();
    virtual void OnVibrationButtonClicked();
    virtual void SetVibration(bool enable);
    virtual void SetSound(bool enable);
    void SetIsOpened(bool opened) { _isOpened = opened; }

private:
    void SaveChoice();

    engine::Ref<SaveLoadSystem::ISaveLoadSystem> _saveLoadSystem;
    bool _isOpened = false;
};

}  // namespace Orvik::UI
