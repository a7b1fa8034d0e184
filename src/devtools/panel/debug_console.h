#pragma once

#include <deque>
#include <string>
#include <vector>

#include "devtools/panel/base_developer_tool.h"
#include "engine/core/log.h"
#include "engine/ui/input.h"

namespace Orvik::DeveloperUtilities {

// A panel with the end of the log, newest at the bottom. Dragging it scrolls. A message that is wrapped in
// <color=green> or <color=red> and </color> is shown in that colour.
class DebugConsole : public engine::PointerHandler {
public:
    static constexpr std::size_t kMostLines = 500;

    engine::Ref<engine::Node> panel;
    engine::Ref<engine::Button> closeButton;
    std::vector<engine::Ref<engine::Text>> rows;  // from the top
    std::size_t charactersPerRow = 64;
    engine::Color infoColor = engine::kWhite;
    engine::Color successColor{0, 1, 0, 1};
    engine::Color warningColor{1, 1, 0, 1};
    engine::Color errorColor{1, 0, 0, 1};

    void Open();
    void Close() { panel->SetActive(false); }

private:
    struct Line {
        std::string text;
        engine::Color color;
    };

    void Awake() override;
    void OnDrag(const engine::PointerEvent& event) override;
    void Append(const std::string& message, const std::string& stackTrace, engine::LogType type);
    void AddLines(std::string_view text, engine::Color color);
    void ShowLines();

    std::deque<Line> _lines;
    float _scroll = 0;  // rows back from the newest
};

class DebugConsoleEnabler : public BaseDeveloperTool {
public:
    void InitInternal() override {}
    // Always opens the console, which has its own close button.
    void TogglePanel() override;
};

}  // namespace Orvik::DeveloperUtilities
