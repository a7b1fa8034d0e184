#pragma once

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "gameplay/fwd.h"

// The player's base level. Every part that lands at the fuel post is a point.
class XPController : public engine::Component {
public:
    engine::Ref<DropZone> _tradingTile;
    int _levelStep = 25;  // each level takes this many points more
    engine::Ref<engine::Image> _UIFillImage;
    engine::Ref<engine::Text> _UILevelText;
    engine::Ref<engine::Text> _UIProgressText;
    engine::Template<FloatingText> _floatingText;
    engine::Ref<engine::Node> _generatorTransform;

    void Construct(GameProgressController& gameProgressController);
    void Init();

    void IncreaseLevelProgression();
    // The points on display, which count up to those delivered.
    int CurrentResources() const { return _currentResources; }
    void SetCurrentResources(int points);
    void UpdateFill();

private:
    void OnDisable() override;
    void LevelUp();
    void SetThreshold();

    engine::Ref<GameProgressController> _gameProgressController;
    int _currentResources = 0;
    int _tempResources = 0;
    int _resourcesToNextLevel = 1;
    engine::Tween _increaseResourcesTween;
};
