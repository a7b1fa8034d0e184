#pragma once

#include <string>

#include "content/widgets.h"
#include "ui/hud/coins_ui.h"
#include "ui/hud/indicators.h"
#include "ui/hud/level_ui.h"
#include "ui/hud/levels_progress_ui.h"

// The widgets that stay on screen while a level is played.
namespace content {

// A child of a screen canvas that keeps clear of notches.
engine::Node& AddSafeArea(engine::Node& canvas, std::string name);

// These share the top 200 units of their parent. The counter carries the CoinsAnimator.
Orvik::UI::CoinsUI& AddCoinCounter(engine::Node& parent);
Orvik::UI::LevelUI& AddLevelLabel(engine::Node& parent);
Orvik::UI::LevelsProgressUI& AddProgressStrip(engine::Node& parent, int levelsCount);

Orvik::UI::StarsUI& AddStars(engine::Node& parent, const Place& place);
Orvik::UI::ProgressBar& AddProgressBar(engine::Node& parent, const Place& place);
Orvik::UI::StageProgress& AddStageProgress(engine::Node& parent, const Place& place, int stageCount);

}  // namespace content
