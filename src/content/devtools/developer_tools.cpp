/*
 * Builds the developer tools, the panel that guards them, the label that opens that panel, and the
 * controller that adapts quality to the frame rate. AddDeveloperTools creates a DeveloperPanel and
 * adds the tools through AddTool, which gives each one a disabled canvas with a toggle button and
 * enters it in the panel's list. The contents are hidden separately, so enabling a canvas brings
 * up the toggle while the tool itself stays closed. The installer receives the panel, the QA
 * console and the tester; the debug console is reachable through the panel's list.
 */
#include "content/devtools/developer_tools.h"

#include <algorithm>

#include "content/widgets.h"
#include "devtools/panel/access_panel.h"
#include "devtools/panel/debug_console.h"
#include "devtools/panel/developer_panel.h"
#include "devtools/panel/developer_panel_enabler.h"
#include "devtools/panel/fps_counter.h"
#include "devtools/performance/adaptive_performance_controller.h"
#include "devtools/performance/perfomance_tester.h"
#include "devtools/qa/qa_console.h"
#include "engine/machine/screen.h"
#include "frame/boot/installers.h"
#include "ui/settings/base_settings_ui.h"

using namespace engine;
using namespace Orvik::DeveloperUtilities;

namespace content {
namespace {

// The toggles stand in a column at the left edge. Beside them, the QA console takes the upper half and the
// tester the lower, so that both can be open.
constexpr Vec2 kToggleSize{170, 110};
// The toggles are centred here and 170 wide, so they span 15 to 185 and leave 15 units before the
// panels at 200. Their heights of 130, 0 and -130 leave 20 units between buttons that are 110
// high.
constexpr float kToggleX = 100;
constexpr float kPanelLeft = 200;
constexpr float kPadding = 24;
constexpr float kGap = 12;
constexpr float kRowHeight = 96;
constexpr float kFontSize = 42;

Node& AddBackdrop(Node& parent, std::string name, const Place& place, float alpha) {
    Image& backdrop =
        AddImage(parent, std::move(name), place, sprites::Panel(32), palette::Faded(palette::kNight, alpha));
    // The backdrop takes presses itself, so that a press between the controls of an open panel
    // does not fall through to what is behind it.
    backdrop.raycastTarget = true;
    return backdrop.node;
}

Node& AddLayout(Node& parent, std::string name, const Place& place, LayoutGroup::Direction direction) {
    auto& layout = AddRect(parent, std::move(name), place).Add<LayoutGroup>();
    layout.direction = direction;
    layout.spacing = kGap;
    // In a row the children share the width evenly. In a column they keep the height given by
    // Line, which lets captions of 44 stand among rows of 96.
    layout.expand = direction == LayoutGroup::Direction::Horizontal;
    return layout.node;
}

// For the children of a layout, which gives them their place and width.
Place Line(float height = kRowHeight) {
    return Centered({100, height});
}

Node& AddRow(Node& column, std::string name) {
    return AddLayout(column, std::move(name), Line(), LayoutGroup::Direction::Horizontal);
}

Button& AddAction(Node& row, const std::string& text, Color color) {
    return AddTextButton(row, text, Line(), color, text, kFontSize);
}

Text& AddCaption(Node& parent, std::string name, const Place& place, float fontSize) {
    Text& text = AddText(parent, std::move(name), place, "", fontSize, palette::kWhite);
    text.alignment = {0, 0.5f};
    return text;
}

template <class Tool>
Tool& AddTool(DeveloperPanel& panel, std::string name, std::string toggleText, float toggleY) {
    Canvas& canvas = AddScreenCanvas(panel.node, std::move(name), CanvasOrder::DeveloperTools);
    // The canvas starts disabled, which hides the toggle as well as the content. A tool's content
    // must still be deactivated by the function that builds it, or it would be open as soon as the
    // canvas is enabled.
    canvas.SetEnabled(false);
    Tool& tool = canvas.node.Add<Tool>();
    tool.canvas = canvas;
    tool.toggleConsole =
        AddTextButton(canvas.node, "Toggle", At(anchor::kLeft, {kToggleX, toggleY}, kToggleSize),
                      palette::kViolet, std::move(toggleText), kFontSize);
    // The panel knows its tools through this list, and the order of the calls in AddDeveloperTools
    // is the order in it.
    panel.developerTools.push_back(tool);
    return tool;
}

void AddQALevelRows(QAConsole& console, Node& column) {
    constexpr float kInfoHeight = 44;
    console.levelNameText = AddCaption(column, "Scene name", Line(kInfoHeight), 36);
    console.levelNumberText = AddCaption(column, "Scene number", Line(kInfoHeight), 36);
    console.buildVersionText = AddCaption(column, "Build version", Line(kInfoHeight), 36);
    Node& row = AddRow(column, "Level");
    console.levelInputField = AddTextInput(row, "Level number", Line(), "Level");
    console.loadLevelButton = AddAction(row, "Load level", palette::kBlue);
}

void AddQACheatRows(QAConsole& console, Node& column) {
    Node& coins = AddRow(column, "Coins");
    // The amount is set before the button is made because the caption is built from it, here
    // "+1000 coins".
    console.coinAmount = 1000;
    console.addCoinsButton =
        AddAction(coins, "+" + std::to_string(console.coinAmount) + " coins", palette::kGold);
    console.removeCoinsButton = AddAction(coins, "Clear coins", palette::kEmber);
    Node& core = AddRow(column, "Core");
    console.winLevelButton = AddAction(core, "Win", palette::kGreen);
    console.loseLevelButton = AddAction(core, "Lose", palette::kRed);
    Node& view = AddRow(column, "UI");
    console.showFPSButton = AddAction(view, "FPS", palette::kTeal);
    console.toggleMenuUIButton = AddAction(view, "Hide UI", palette::kTeal);
    // AddAction returns the button alone, so its label is looked up among the children. The
    // console needs it to change the caption of this button.
    console.toggleMenuUIText = console.toggleMenuUIButton->node.GetInChildren<Text>();
}

QAConsole& AddQAConsole(DeveloperPanel& panel) {
    // The height is an exact fit. Three captions of 44, four rows of 96 and six gaps of 12 make
    // 588, and the padding of 24 above and below brings it to 636. Another row needs 108 more, and
    // the panel's lower edge is only 72 above the middle of the screen, with the tester's upper
    // edge at 55.
    constexpr Vec2 kSize{760, 636};
    auto& console = AddTool<QAConsole>(panel, "QA console", "QA", 130);
    console.content =
        AddBackdrop(console.node, "Panel", At(anchor::kLeft, {kPanelLeft + kSize.x / 2, 390}, kSize), 0.9f);
    Node& column = AddLayout(*console.content, "Rows", Filling(kPadding), LayoutGroup::Direction::Vertical);
    AddQALevelRows(console, column);
    AddQACheatRows(console, column);
    console.content->SetActive(false);

    // The counter hangs from the console's node and not from its content, so that it can stay on
    // screen after the panel is closed.
    console.FPSCounter =
        AddLabel(console.node, "FPS counter", At(anchor::kLeft, {kToggleX, 240}, {180, 70}), "", kFontSize)
            .node;
    console.FPSCounter->Add<FPSCounter>();
    console.FPSCounter->SetActive(false);
    return console;
}

// Builds one button of the tester from a bare template node. The image comes before the Button
// because the Button refers to it, and PerfomanceTesterButton is added last, when the face and the
// label exist.
void BuildTesterButton(Node& root) {
    auto& face = SetPlace(root, Line()).node.Add<Image>();
    face.sprite = sprites::ButtonFace(palette::kSteel);
    face.raycastTarget = true;
    root.Add<Button>().image = face;
    AddLabel(root, "Label", {Vec2(0), Vec2(1), {0, 5}, {-56, -24}}, "", kFontSize);
    root.Add<PerfomanceTesterButton>();
}

constexpr float kTesterSliderHeight = 140;

void BuildTesterSlider(Node& root) {
    SetPlace(root, Line(kTesterSliderHeight));
    AddBackdrop(root, "Backdrop", Filling(), 0.8f);
    auto& widget = root.Add<PerfomanceTesterSlider>();
    widget._header =
        AddCaption(root, "Header", {anchor::kTopLeft, anchor::kTopRight, {0, -36}, {-56, 52}}, 38);
    widget._slider =
        AddSlider(root, "Slider", {anchor::kBottomLeft, anchor::kBottomRight, {0, 46}, {-110, 76}});
    // The lower bound is set before the value, so that the value is applied to the final range.
    // The slider starts at 1 and cannot be dragged below 0.2.
    widget._slider->minValue = 0.2f;
    widget._slider->SetValue(1);
}

// It has no backdrop: what it changes is the picture behind it.
PerfomanceTester& AddTester(DeveloperPanel& panel) {
    constexpr Vec2 kSize{480, 900};
    // Room for two sliders, three buttons and the four gaps between them: 280 + 288 + 48 = 616.
    // The templates below use the same two heights, so this must change with them or with the
    // number of entries.
    constexpr float kHolderHeight = 2 * kTesterSliderHeight + 3 * kRowHeight + 4 * kGap;
    constexpr auto kDown = LayoutGroup::Direction::Vertical;
    auto& tester = AddTool<PerfomanceTester>(panel, "Performance tester", "GFX", 0);
    tester.content =
        AddLayout(tester.node, "Panel", At(anchor::kLeft, {kPanelLeft + kSize.x / 2, -395}, kSize), kDown);
    tester.holder = AddLayout(*tester.content, "Holder", Line(kHolderHeight), kDown);
    tester.perfomanceTesterButtonPrefab = {"Tester button", &BuildTesterButton};
    tester.perfomanceTesterSliderPrefab = {"Tester slider", &BuildTesterSlider};
    tester.content->SetActive(false);
    return tester;
}

void AddDebugConsole(DeveloperPanel& panel) {
    constexpr int kRows = 20;
    // DebugConsoleEnabler is the tool that the panel lists and that owns the toggle. The
    // DebugConsole beside it on the same node holds the log's rows and colours.
    Node& tool = AddTool<DebugConsoleEnabler>(panel, "Debug console", "LOG", -130).node;
    auto& console = tool.Add<DebugConsole>();
    console.charactersPerRow = 58;
    console.successColor = palette::kGrass;
    console.warningColor = palette::kGold;
    console.errorColor = palette::Shade(palette::kRed, 1.3f);
    console.panel = AddBackdrop(tool, "Panel", Centered({1040, 980}, {0, -300}), 0.96f);
    AddCaption(*console.panel, "Title", At(anchor::kTopLeft, {kPadding + 150, -64}, {300, 70}), 52).text =
        "Log";
    console.closeButton = AddIconButton(*console.panel, "Close", At(anchor::kTopRight, {-70, -66}, Vec2(100)),
                                        palette::kRed, sprites::Icon::Close);

    auto& column = AddRect(*console.panel, "Rows", {Vec2(0), Vec2(1), {0, -50}, {-2 * kPadding, -150}})
                       .Add<LayoutGroup>();
    // The column is 980 - 150 = 830 high, while twenty rows at the 96 of Line would need 1920. The
    // rows have to share the space, which leaves each at most 41.5 for a font size of 32.
    column.expand = true;
    for (int i = 0; i < kRows; ++i) console.rows.push_back(AddCaption(column.node, "Row", Line(), 32));
    console.panel->SetActive(false);
}

AccessPanel& AddAccessPanel(Node& parent) {
    // The AccessPanel sits on the canvas node, above the content that gets deactivated, so it
    // stays active itself and can bring the window back.
    auto& access = AddScreenCanvas(parent, "Access panel", CanvasOrder::AccessPanel).node.Add<AccessPanel>();
    access.content = AddBlocker(access.node, "Content", palette::Faded(palette::kNight, 0.7f)).node;
    Node& window =
        AddImage(*access.content, "Window", Centered({720, 560}, {0, 200}), sprites::Panel(48), palette::kInk)
            .node;
    AddLabel(window, "Title", Centered({520, 90}, {0, 185}), "Access code", 64);
    access.passwordInputField = AddTextInput(window, "Code", Centered({520, 120}, {0, 30}), "Tap to type");
    access.passwordInputField->masked = true;
    access.loginButton =
        AddTextButton(window, "Login", Centered({520, 140}, {0, -150}), palette::kGreen, "Enter");
    access.closeButton = AddIconButton(window, "Close", At(anchor::kTopRight, Vec2(-20), Vec2(120)),
                                       palette::kRed, sprites::Icon::Close);
    access.content->SetActive(false);
    return access;
}

}  // namespace

void AddDeveloperTools(Node& parent, Installers::ApplicationInstaller& installer) {
    auto& panel = parent.AddChild("Developer panel").Add<DeveloperPanel>();
    installer._developerPanel = panel;
    installer._qaConsole = AddQAConsole(panel);
    installer._perfomanceTester = AddTester(panel);
    AddDebugConsole(panel);
    // The access panel has its own canvas order and does not go through AddTool, so it is not in
    // the list of tools.
    panel.accessPanel = AddAccessPanel(panel.node);
}

void AddDeveloperOpener(Orvik::UI::BaseSettingsUI& settings) {
    // It hangs from the last switch, so that it takes no presses from the game while the settings are closed.
    Text& label =
        AddLabel(settings.vibrationButton->node, "Version", At(anchor::kBottom, {0, -56}, {150, 90}),
                 std::string("v") + build_settings::kVersion, 36);
    // The text has no button behind it, so it must take presses itself for the enabler on the same
    // node to notice them. The settings must already have their vibrationButton, which is
    // dereferenced above.
    label.raycastTarget = true;
    label.node.Add<DeveloperPanelEnabler>()._settingsUI = settings;
}

void AddAdaptiveQuality(Node& parent) {
    auto& controller =
        parent.AddChild("Adaptive quality").Add<AdaptivePerformance::AdaptivePerformanceController>();
    // Down below 40 frames a second and up above 58, so that a display that stops at 60 can get back. A
    // slower display lowers both marks: its own pace is no reason to step down.
    const int pace = std::min(Screen::RefreshRate(), 60);
    // The divisions are in whole numbers. At 50 Hz the target is 250 / 6 = 41, the lower mark 41 -
    // 8 = 33 and the upper one 41 + 7 = 48. A 120 Hz display is capped at 60 and gets the marks of
    // a 60 Hz one.
    controller.targetFPS = pace * 5 / 6;
    controller.setDownSettingsOffset = pace / 6;
    controller.setUpSettingsOffset = pace - controller.targetFPS - 2;
    // High costs about three times as much as medium. A machine that has left it may well hold 60 on medium,
    // and would swing between the two for ever.
    controller.highQualityPreset = {.isAutoChange = false, .qualityLevel = 2, .screenResolutionPercent = 1};
    // These two are close in cost, so that a machine that is slow on medium is not fast on low.
    controller.mediumQualityPreset = {.qualityLevel = 1, .screenResolutionPercent = 0.85f};
    // Despite its name, screenResolutionPercent takes a fraction: 0.8 here means four fifths, not
    // less than one percent.
    controller.lowQualityPreset = {.qualityLevel = 0, .screenResolutionPercent = 0.8f};
    // There is no way back to high, so a window must outlast a slow start or a passing load on the machine.
    controller.checkFPSPause = {5, 5, 10, 30};
}

}  // namespace content
