#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

// General ways of showing how far something has got.
namespace Orvik::UI {

class StarsUI : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> stars;
    engine::SpritePtr starIcon;
    engine::SpritePtr starBackgroundIcon;

    void SetCount(int count);
};

class ProgressBar : public engine::Component {
public:
    engine::Ref<engine::Image> bar;
    engine::Ref<engine::Text> text;
    std::string format = "{0} %";
    float fillDuration = 0.25f;

    void ResetProgress() { SetProgress(0); }
    // From 0 to 1; the format is given the percentage.
    void SetProgress(float progress);
    // The format is given both numbers.
    void SetProgress(int current, int count);
};

class StageProgress : public engine::Component {
public:
    struct Stage {
        engine::Ref<engine::Image> image;
        engine::SpritePtr inactiveSprite;
        engine::SpritePtr inProgressSprite;
        engine::SpritePtr doneSprite;

        void Inactive() const;
        void InProgress() const;
        void Done() const;
    };

    std::vector<Stage> stages;

    void ResetStages();
    // Counted from 1; not for the last stage.
    void EndStage(int stage);
};

}  // namespace Orvik::UI
