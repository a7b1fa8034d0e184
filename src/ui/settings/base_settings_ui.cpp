/*
 * Keeps the sound and vibration switches in step with the save data. The setters write the record,
 * swap the icon and apply the choice in one go, both at start and on a press. Only a press goes on
 * to save.
 */
#include "ui/settings/base_settings_ui.h"

#include "engine/machine/machine.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "frame/helpers/taptic.h"
#include "frame/save/save_load_system.h"

namespace Orvik::UI {

void BaseSettingsUI::Construct(SaveLoadSystem::ISaveLoadSystem& saveLoadSystem) {
    _saveLoadSystem = saveLoadSystem;
}

void BaseSettingsUI::Init() {
    settingsButton->OnClick.Add(this, &BaseSettingsUI::OnSettingsButtonClicked);
    soundButton->OnClick.Add(this, &BaseSettingsUI::OnSoundButtonClicked);
    vibrationButton->OnClick.Add(this, &BaseSettingsUI::OnVibrationButtonClicked);
    // Passing the stored value back through the setter brings the icon and the volume in line with
    // it, so the saves must be loaded by now.
    SetSound(_saveLoadSystem->Data().Settings.SoundEnabled);
    SetVibration(_saveLoadSystem->Data().Settings.VibrationEnabled);
}

void BaseSettingsUI::OnSettingsButtonClicked() {
    TogglePanel();
    Taptic::Selection();
}

void BaseSettingsUI::OnSoundButtonClicked() {
    SetSound(!_saveLoadSystem->Data().Settings.SoundEnabled);
    SaveChoice();
    Taptic::Selection();
}

void BaseSettingsUI::OnVibrationButtonClicked() {
    SetVibration(!_saveLoadSystem->Data().Settings.VibrationEnabled);
    SaveChoice();
    // Comes after the switch, so the tap goes by the new setting.
    Taptic::Selection();
}

void BaseSettingsUI::SetSound(bool enable) {
    _saveLoadSystem->Data().Settings.SoundEnabled = enable;
    sound->sprite = enable ? soundOn : soundOff;
    engine::GetFeedback().masterVolume = enable ? 1 : 0;
}

void BaseSettingsUI::SetVibration(bool enable) {
    _saveLoadSystem->Data().Settings.VibrationEnabled = enable;
    vibration->sprite = enable ? vibrationOn : vibrationOff;
    Taptic::SetTapticOn(enable);
}

void BaseSettingsUI::SaveChoice() {
    // Marked before the call, so that Save finds the data flagged as changed.
    _saveLoadSystem->Data().IsChanged = true;
    _saveLoadSystem->Save();
}

}  // namespace Orvik::UI
