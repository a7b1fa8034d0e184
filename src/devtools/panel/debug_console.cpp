/*
 * Keeps the latest log lines as coloured rows and shows a window of them. A message loses its
 * colour mark, is cut into rows and stored, even while the panel is closed. ShowLines then clamps
 * the scroll and refills the visible rows. The scroll counts back from the newest line, so at zero
 * the view follows the log.
 */
#include "devtools/panel/debug_console.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

using namespace engine;

namespace Orvik::DeveloperUtilities {
namespace {

// Takes the colour mark off a message that has this one.
bool Unwrap(std::string_view& message, std::string_view opening) {
    constexpr std::string_view kClosing = "</color>";
    if (!message.starts_with(opening) || !message.ends_with(kClosing)) return false;
    // The two marks cannot overlap, so a message that passed both tests is long enough for both
    // cuts.
    message.remove_prefix(opening.size());
    message.remove_suffix(kClosing.size());
    return true;
}

// How many bytes go into the next row: up to a line break, or else a space, and never half a character.
std::size_t RowLength(std::string_view text, std::size_t limit) {
    const std::size_t lineEnd = std::min(text.find('\n'), text.size());
    if (lineEnd <= limit) return lineEnd;
    if (const std::size_t space = text.rfind(' ', limit); space != std::string_view::npos && space > 0) {
        // A space at index 0 is passed over, since it would give an empty row.
        return space;
    }
    while (limit > 1 && !StartsCharacter(text[limit])) --limit;
    return limit;
}

}  // namespace

void DebugConsole::Awake() {
    Log::OnMessage().Add(this, &DebugConsole::Append);
    closeButton->OnClick.Add(this, &DebugConsole::Close);
}

void DebugConsole::Open() {
    _scroll = 0;
    panel->SetActive(true);
    ShowLines();
}

void DebugConsole::OnDrag(const PointerEvent& event) {
    // Fractions are kept, so that several short drags add up to a row.
    _scroll -= event.delta.y / rows.front()->rect.WorldRect().size.y;
    ShowLines();
}

void DebugConsole::Append(const std::string& message, const std::string& stackTrace, LogType type) {
    std::string_view text = message;
    Color color = type == LogType::Info ? infoColor : type == LogType::Warning ? warningColor : errorColor;
    if (Unwrap(text, "<color=green>")) color = successColor;
    if (Unwrap(text, "<color=red>")) color = errorColor;
    AddLines(text, color);
    if (!stackTrace.empty()) AddLines("in " + stackTrace, color);
    if (panel->IsActiveSelf()) ShowLines();
}

void DebugConsole::AddLines(std::string_view text, Color color) {
    while (!text.empty()) {
        const std::size_t length = RowLength(text, charactersPerRow);
        if (_lines.size() == kMostLines) _lines.pop_front();
        _lines.push_back({std::string(text.substr(0, length)), color});
        if (_scroll >= 1) ++_scroll;  // what is being read stays in place
        text.remove_prefix(length);
        // Drops the one separator the row was cut at. For a blank line the length is 0, and this
        // is what moves the loop on.
        if (text.starts_with(' ') || text.starts_with('\n')) text.remove_prefix(1);
    }
}

void DebugConsole::ShowLines() {
    const std::size_t hidden = _lines.size() - std::min(_lines.size(), rows.size());
    _scroll = std::clamp(_scroll, 0.0f, static_cast<float>(hidden));
    std::size_t next = hidden - static_cast<std::size_t>(_scroll);
    for (const auto& row : rows) {
        const Line line = next < _lines.size() ? _lines[next++] : Line{"", infoColor};
        row->text = line.text;
        row->color = line.color;
    }
}

void DebugConsoleEnabler::TogglePanel() {
    isOpened = !isOpened;
    if (auto* console = Scenes::Find<DebugConsole>()) console->Open();
}

}  // namespace Orvik::DeveloperUtilities
