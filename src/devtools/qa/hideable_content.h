#pragma once

#include "engine/scene/component.h"

namespace Orvik::DeveloperUtilities {

// A piece of the interface that the QA console can take out of the picture.
class IQAHideableContent {
public:
    virtual ~IQAHideableContent() = default;

    // Hides it if it is shown, and the other way round.
    virtual void ToggleContent() = 0;
};

// Known to the console from its start until it is destroyed. A target left unset is taken from its node.
class QAHideContentBase : public engine::Component, public IQAHideableContent {
private:
    void Start() override;
    void OnDestroy() override;
};

class QAHideCanvasContent : public QAHideContentBase {
public:
    engine::Ref<engine::Canvas> canvas;

    void ToggleContent() override;

private:
    void OnValidate() override;
};

class QAHideObjectContent : public QAHideContentBase {
public:
    engine::Ref<engine::Node> content;

    void ToggleContent() override { content->SetActive(!content->IsActiveSelf()); }

private:
    void OnValidate() override;
};

class QAHideGraphicElementContent : public QAHideContentBase {
public:
    engine::Ref<engine::Graphic> maskableGraphic;

    void ToggleContent() override;

private:
    void OnValidate() override;
    void Awake() override;

    float defaultAlpha = 0;
};

}  // namespace Orvik::DeveloperUtilities
