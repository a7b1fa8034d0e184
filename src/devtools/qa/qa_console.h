/*
 * Gives testers a panel of cheats. Construct supplies the two controllers that the level and coin
 * cheats call, and InitInternal ties the buttons to their methods, so both must come before a
 * press. A level's helper hands itself over separately; the win and lose cheats do nothing without
 * it.
 */
#pragma once

#include "devtools/panel/base_developer_tool.h"
#include "frame/data/game_progress_controller.h"
#include "frame/data/game_resources_controller.h"

namespace Orvik::DeveloperUtilities {

class IQAHideableContent;
class SceneCheatsHelper;

// The testers' cheats.
class QAConsole : public BaseDeveloperTool {
public:
    // Level
    engine::Ref<engine::TextInput> levelInputField;
    engine::Ref<engine::Button> loadLevelButton;
    engine::Ref<engine::Text> levelNameText;
    engine::Ref<engine::Text> levelNumberText;
    engine::Ref<engine::Text> buildVersionText;
    // Coins
    engine::Ref<engine::Button> addCoinsButton;
    engine::Ref<engine::Button> removeCoinsButton;
    // Handed to the resources controller at each press of addCoinsButton.
    int coinAmount = 0;
    // FPS
    engine::Ref<engine::Button> showFPSButton;
    engine::Ref<engine::Node> FPSCounter;
    // Core
    engine::Ref<engine::Button> winLevelButton;
    engine::Ref<engine::Button> loseLevelButton;
    // UI
    engine::Ref<engine::Button> toggleMenuUIButton;
    engine::Ref<engine::Text> toggleMenuUIText;

    void Construct(GameResourcesController& resources, GameProgressController& progress);

    // A content must be unregistered before it is destroyed.
    static void RegisterContent(IQAHideableContent& content);
    static void UnregisterContent(IQAHideableContent& content);
    void SetSceneCheatHelper(SceneCheatsHelper& sceneCheatsHelper);

    void Hide() override;
    void InitInternal() override;
    void TogglePanel() override;

    void ShowInformation();
    // Ignores anything but a number from 1 up.
    void LoadLevel();
    void AddCoins();
    void ClearCoins();
    void ToggleFPSCounter() { FPSCounter->SetActive(!FPSCounter->IsActiveSelf()); }
    void WinLevel();
    void LoseLevel();
    void ToggleMenuUI();

private:
    bool HasRunningLevel() const;

    engine::Ref<GameResourcesController> _resourcesController;
    engine::Ref<GameProgressController> _progressController;
    // Unset until a helper's Start; a newer helper replaces it.
    engine::Ref<SceneCheatsHelper> _sceneCheatsHelper;
    // Changes together with the registered pieces in ToggleMenuUI; Hide relies on it to know
    // whether to bring them back.
    bool showUI = true;
};

}  // namespace Orvik::DeveloperUtilities
