#pragma once

#include "engine/scene/component.h"

namespace Orvik::DeveloperUtilities {

// A canvas with one button that opens and closes the tool's panel.
class BaseDeveloperTool : public engine::Component {
public:
    engine::Ref<engine::Node> content;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Button> toggleConsole;

    // These switch the whole tool, and leave its panel open or closed as it was.
    virtual void Show();
    virtual void Hide();
    virtual void InitInternal() = 0;
    virtual void TogglePanel();

    bool IsOpened() const { return isOpened; }

protected:
    void SetOpened(bool opened);

    bool isOpened = false;

private:
    void Start() override;
};

}  // namespace Orvik::DeveloperUtilities
