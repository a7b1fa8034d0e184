/*
 * Carries out the testers' cheats: jumping to a level, changing coins, ending the running level
 * and hiding the interface. Button presses go on to the progress and resources controllers, or to
 * the helper that a level's scene has set. The hideable pieces are kept in one shared list outside
 * the console, so they can register through static calls. ToggleMenuUI flips the whole list, and
 * Hide brings it back before the base class hides the tool.
 */
#include "devtools/qa/qa_console.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "devtools/qa/hideable_content.h"
#include "devtools/qa/scene_cheats_helper.h"
#include "engine/application.h"
#include "engine/core/run_state.h"
#include "engine/core/text.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

using namespace engine;

namespace Orvik::DeveloperUtilities {
namespace {

struct Hideables {
    struct Entry {
        IQAHideableContent* content;
        bool isFlipped = false;

        // The flag changes with each toggle, so it tells whether the piece differs from the state
        // in which it registered.
        void Flip() {
            isFlipped = !isFlipped;
            content->ToggleContent();
        }
    };

    std::vector<Entry> hideableContents;
};

std::optional<int> ParseLevelNumber(std::string_view text) {
    text = Trimmed(text);
    // from_chars takes a minus but no plus, so "+12" must lose its sign to be read as 12.
    if (text.starts_with('+')) text.remove_prefix(1);
    int level = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, level);
    // The end check turns down "12a", where reading stops after 12; an empty or overflowing number
    // sets ec, and "-3" fails the lower limit.
    if (result.ec != std::errc() || result.ptr != end || level < 1) return std::nullopt;
    return level;
}

}  // namespace

void QAConsole::Construct(GameResourcesController& resources, GameProgressController& progress) {
    _resourcesController = resources;
    _progressController = progress;
}

void QAConsole::RegisterContent(IQAHideableContent& content) {
    RunState<Hideables>().hideableContents.push_back({&content});
}

void QAConsole::UnregisterContent(IQAHideableContent& content) {
    auto& contents = RunState<Hideables>().hideableContents;
    const auto found = std::ranges::find(contents, &content, &Hideables::Entry::content);
    if (found != contents.end()) contents.erase(found);
}

void QAConsole::SetSceneCheatHelper(SceneCheatsHelper& sceneCheatsHelper) {
    _sceneCheatsHelper = sceneCheatsHelper;
}

// The way back to this console leads through the interface that it may have hidden.
void QAConsole::Hide() {
    if (!showUI) ToggleMenuUI();
    // A level that was loaded meanwhile is out of step with the rest.
    for (Hideables::Entry& entry : RunState<Hideables>().hideableContents) {
        // Say A is hidden when B registers: ToggleMenuUI shows A again but hides B, so B alone is
        // still flipped and is toggled back here.
        if (entry.isFlipped) entry.Flip();
    }
    BaseDeveloperTool::Hide();
}

void QAConsole::InitInternal() {
    loadLevelButton->OnClick.Add(this, &QAConsole::LoadLevel);
    addCoinsButton->OnClick.Add(this, &QAConsole::AddCoins);
    removeCoinsButton->OnClick.Add(this, &QAConsole::ClearCoins);
    showFPSButton->OnClick.Add(this, &QAConsole::ToggleFPSCounter);
    winLevelButton->OnClick.Add(this, &QAConsole::WinLevel);
    loseLevelButton->OnClick.Add(this, &QAConsole::LoseLevel);
    toggleMenuUIButton->OnClick.Add(this, &QAConsole::ToggleMenuUI);
}

void QAConsole::TogglePanel() {
    BaseDeveloperTool::TogglePanel();
    // isOpened is read after the base call, so the texts are refreshed for the state that the
    // toggle leads to.
    if (isOpened) ShowInformation();
}

void QAConsole::ShowInformation() {
    levelNameText->text = fmt::format("SCENE NAME: {0}", Scenes::Active().name);
    levelNumberText->text = fmt::format("SCENE NUMBER IN BUILD: {0}", Scenes::Active().buildIndex);
    buildVersionText->text = fmt::format("BUILD VERSION: {0}", GetApplication().version);
}

void QAConsole::LoadLevel() {
    const auto level = ParseLevelNumber(levelInputField->GetText());
    if (!level) return;
    SetOpened(false);
    _progressController->JumpToLevel(*level);
}

void QAConsole::AddCoins() {
    _resourcesController->AddCoins(coinAmount);
}

void QAConsole::ClearCoins() {
    _resourcesController->SetCoins(0);
}

// The console lies above the cover, and an end screen opened during a load would end the wrong level.
bool QAConsole::HasRunningLevel() const {
    return _sceneCheatsHelper && !_progressController->IsLoading();
}

void QAConsole::WinLevel() {
    if (HasRunningLevel()) _sceneCheatsHelper->WinUI();
}

void QAConsole::LoseLevel() {
    if (HasRunningLevel()) _sceneCheatsHelper->LoseUI();
}

void QAConsole::ToggleMenuUI() {
    showUI = !showUI;
    toggleMenuUIText->text = showUI ? "Hide UI" : "Show UI";
    // Pieces are flipped, not set, so one that was hidden when it registered appears as the others
    // vanish.
    for (Hideables::Entry& entry : RunState<Hideables>().hideableContents) entry.Flip();
}

}  // namespace Orvik::DeveloperUtilities
