/*
 * Blinks the highlighter on its node about every quarter of a second, and recolours it on the
 * frames in between while it is lit.
 */
#include "devtools/scaffolding/highlight_test.h"

#include <algorithm>
#include <cmath>

#include "engine/render/highlighter.h"
#include "engine/time/time.h"

using namespace engine;

void Test::Start() {
    m_highlighter = node.Get<Highlighter>();
    m_highlighter->CollectRenderers();
}

void Test::Update() {
    constexpr float kBlinkTime = 0.25f;
    m_timer += Time::Delta();
    if (m_timer > kBlinkTime) {
        // Drops the excess over the blink time, so a slow frame delays later blinks instead of
        // bunching them.
        m_timer = 0;
        m_highlighter->highlighted = !m_highlighter->highlighted;
    } else if (m_highlighter->highlighted) {
        Animate();
    }
}

void Test::Animate() {
    constexpr float kNarrowestGlow = 0.01f;
    constexpr float kGlowSwing = 0.015f;
    constexpr float kGlowThickness = 0.5f;
    constexpr float kOverlayAlpha = 0.1f;
    // The sine's -1 to 1 becomes 0 to 1: at 1 the glow is pure green with a blur of 0.025, at -1
    // pure red with 0.01.
    const float green = std::clamp(static_cast<float>(std::sin(Time::RealNow())) * 0.5f + 0.5f, 0.0f, 1.0f);

    Highlighter& highlighter = *m_highlighter;
    highlighter.outerGlow = true;
    highlighter.blurSize = green * kGlowSwing + kNarrowestGlow;
    highlighter.outerGlowColor = {1 - green, green, 0, 1};
    highlighter.blurThickness = kGlowThickness;
    highlighter.overlay = true;
    highlighter.overlayColor = {1 - green, green, 0, kOverlayAlpha};
}
