#pragma once

#include "content/widgets.h"
#include "ui/screens/reward_screens.h"
#include "ui/screens/ui_level_score.h"

// Every variant of the win and lose screens. Each fills `canvas` and starts hidden.
namespace content {

Orvik::UI::WinUI& AddWinScreen(engine::Node& canvas);
Orvik::UI::GetRewardWinUI& AddRewardWinScreen(engine::Node& canvas);
Orvik::UI::GetX3RewardWinUI& AddX3RewardWinScreen(engine::Node& canvas);
Orvik::UI::LoseUI& AddLoseScreen(engine::Node& canvas);
Orvik::UI::GetX3RewardLoseUI& AddX3RewardLoseScreen(engine::Node& canvas);
Orvik::UI::ReviveLoseUI& AddReviveScreen(engine::Node& canvas);

// A score that is followed by a bonus factor and a total, for the place of a screen's plain one.
Orvik::UI::UILevelScoreBonus& AddBonusScore(engine::Node& parent, const Place& place);

}  // namespace content
