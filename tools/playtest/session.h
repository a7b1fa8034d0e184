#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "playtest/bot.h"
#include "playtest/frame_times.h"
#include "playtest/road_tracer.h"

namespace playtest {

inline constexpr double kFrame = 1.0 / 60;

// The bot playing a running game, frame by frame, and what has come of it.
class Session : public engine::Object {
public:
    // Where the road's changes and the kit's events are written, if anywhere.
    std::ostream* trace = nullptr;
    // Acts before each frame; the bot, unless something else is put here.
    std::function<void()> player = [this] { _bot.Act(); };

    // The kit sends nothing before the first frame, so a session made before that sees all its events.
    Session(engine::Engine& engine, std::uint64_t seed);
    Session(const Session&) = delete;

    Bot& GetBot() { return _bot; }

    void Step(double seconds = kFrame);
    // False if the condition is still false `maxSeconds` after the first level's load, or the game gives up.
    bool PlayUntil(const std::function<bool()>& condition, double maxSeconds);
    // Until that many levels are won and the next has loaded.
    bool PlayToWins(int wins, double maxSeconds);

    bool HasLoaded() const { return _hasLoaded; }
    int Wins() const { return _wins; }
    // These count from the first level's load.
    double GameSeconds() const { return _gameSeconds; }
    const FrameTimes& Frames() const { return _frames; }
    // Each frame's time, from the last level's load only, or a long sitting would hold millions.
    const std::vector<float>& FrameMilliseconds() const { return _frameMilliseconds; }

private:
    void Observe();

    engine::Engine& _engine;
    Bot _bot;
    engine::Ref<GridController> _grid;
    std::optional<RoadTracer> _tracer;
    bool _hasLoaded = false;
    bool _isWinCounted = false;
    int _wins = 0;
    int _winsAtLastLoad = 0;
    double _gameSeconds = 0;
    FrameTimes _frames;
    std::vector<float> _frameMilliseconds;
};

}  // namespace playtest
