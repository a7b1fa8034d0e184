#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "engine/tween/ease.h"
#include "gameplay/fwd.h"

// The heater as the player sees it. It keeps the fuel post at the start of the road and itself beside it.
class GeneratorMovement : public engine::Component {
public:
    engine::Ref<GridController> gridController;
    engine::Ref<DropZone> tradingTile;  // the fuel post
    engine::Curve _scaleAnimationCurve;
    engine::Ref<engine::Node> _hopper;
    std::vector<engine::Ref<engine::Renderer>> _generatorRenderers;  // the flames
    engine::Color _heatColor = engine::kWhite;
    float _heatTime = 1;
    engine::Vec2 _randomPositionVector{-1, 1.1f};  // the range of the floating text's scatter
    engine::Template<FloatingText> floatingTextPrefab;

    void Init(Heater& heater);
    void UpdatePosition();
    void ScaleAnimation();
    void FlameAnimation() { SetFlames(true); }
    void StopFlameAnimation() { SetFlames(false); }

private:
    void OnDisable() override;
    void PlaceFuelPost();
    engine::Vec3 PlaceBesidePost() const;
    void SetFlames(bool lit);

    GridObject* startOfARoad = nullptr;
    engine::Ref<Heater> _heater;
    bool _isScaleAnimated = false;
    bool _isFlameAnimated = false;
};
