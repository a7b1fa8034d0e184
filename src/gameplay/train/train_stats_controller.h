#pragma once

#include <optional>
#include <vector>

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "gameplay/fwd.h"

// Keeps the train as a whole: its chain of carriages, its speed and the read-out of its load.
class TrainStatsController : public engine::Component {
public:
    static constexpr std::size_t kMostCarriages = 10;

    engine::Template<CarriageMovement> _carriageMovementPrefab;
    std::vector<engine::Template<CarriageMovement>> _carriageMovementPrefabs;  // level 1 first
    engine::Ref<engine::Node> _mainTrainTransform;
    engine::Ref<engine::ParticleSystem> _trainParticle;
    float _maxSpeed = 5;
    engine::Ref<ItemStack> _itemStack;
    engine::Ref<GridController> _gridController;
    engine::Curve _increaseSpeedAnimationCurve;
    engine::Curve _scaleCarriageAnimationCurve;
    engine::Ref<Flicker> _mainTrainFlicker;
    engine::Template<engine::ParticleSystem> _poofParticle;
    engine::Ref<engine::Text> _capacityTMP;
    engine::Ref<engine::Image> _capacityFillImage;
    ChannelPtr _upgradeAddEvent;
    ChannelPtr _upgradeMergeEvent;
    ChannelPtr _upgradeSpeedEvent;

    // The tail; the parts keep it up to date.
    engine::Ref<TrainMovement> lastCarriageMovement;

    // A merge has finished.
    engine::Event<> OnMerge;
    engine::Event<> OnFullItemStack;

    void Construct(GameUpgradesController& gameUpgradesController,
                   TrainMovementController& trainMovementController);
    // Restores the saved chain.
    void Init();

    // From the head backwards.
    const std::vector<engine::Ref<CarriageMovement>>& Carriages() const { return carriages; }
    void AddCarriage();
    // Doesn't save.
    void AddCarriage(int level);
    // Turns the first two neighbours of one level into one carriage of the next.
    void MergeCarriage();
    // Works CanMerge out again.
    void CanMergeCarriage();
    bool CanMerge() const { return canMerge; }
    void SaveCarriages();

    // Road cells a second.
    float Speed() const;
    void IncreaseSpeed();

    // Counts the read-out up or down to what the stack holds.
    void ChangeUI();
    int TempItemStackCount() const { return _tempItemStackCount; }
    void SetTempItemStackCount(int count);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { ChangeUI(); }

    void PlaceCarriage(const engine::Template<CarriageMovement>& prefab, int level);
    std::optional<std::size_t> FindPair() const;
    void CloseUpFrom(std::size_t first);
    void CompleteMerge(std::size_t first);

    engine::Ref<GameUpgradesController> _gameUpgradesController;
    engine::Ref<TrainMovementController> _trainMovementController;
    std::vector<engine::Ref<CarriageMovement>> carriages;
    bool canMerge = false;
    bool _mergeCompleted = true;
    int _tempItemStackCount = 0;
    engine::Tween _spawnSequence;
    engine::Tween _increaseItemStackTween;
};
