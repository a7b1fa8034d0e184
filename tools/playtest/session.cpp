/*
 * Runs the game frame by frame and keeps count of what came of it. Step lets the player act,
 * advances the engine and then looks for a new level or a win; PlayUntil repeats that until its
 * condition holds, the time is up or the game gives up. Play time and frame times count from the
 * first load.
 */
#include "playtest/session.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/core/run_state.h"
#include "engine/time/time.h"
#include "gameplay/map/grid_controller.h"
#include "playtest/level_view.h"
#include "services/sdk/java_bridge.h"

namespace playtest {
namespace {

using KitEvent = Sdk::LocalNativeSide::KitEvent;

void WriteKitEvent(const KitEvent& event, std::ostream& out) {
    using Json = nlohmann::ordered_json;
    out << Json{{"event", "kit"},
                {"name", event.name},
                {"payload", Json::parse(event.json)},
                {"fps", event.fps}}
        << '\n';
}

}  // namespace

Session::Session(engine::Engine& engine, std::uint64_t seed) : _engine(engine), _bot(seed) {
    engine::RunState<Sdk::LocalNativeSide>().OnKitEvent.Add(this, [this](const KitEvent& event) {
        // Looked up at each event, so a trace set after the constructor still gets what follows.
        if (trace) WriteKitEvent(event, *trace);
    });
}

void Session::Step(double seconds) {
    const auto start = std::chrono::steady_clock::now();
    player();
    _engine.Step(seconds);
    const std::chrono::duration<float, std::milli> taken = std::chrono::steady_clock::now() - start;
    // Still unset in the step that loads the first level, as Observe runs last, so the boot isn't
    // measured.
    if (_hasLoaded) {
        _gameSeconds += seconds;
        _frames.Add(taken.count());
        _frameMilliseconds.push_back(taken.count());
    }
    Observe();
}

bool Session::PlayUntil(const std::function<bool()>& condition, double maxSeconds) {
    constexpr double kLongestBoot = 60;
    const double giveUpAt = engine::Time::RealNow() + kLongestBoot;
    while (!_hasLoaded || !condition()) {
        // Half a frame of allowance absorbs the rounding in a sum of many frame lengths. Until a
        // level loads, the limit is kLongestBoot instead.
        const bool isLate =
            _hasLoaded ? _gameSeconds + kFrame / 2 >= maxSeconds : engine::Time::RealNow() > giveUpAt;
        if (isLate || _engine.IsAborted()) return false;
        Step();
    }
    return true;
}

bool Session::PlayToWins(int wins, double maxSeconds) {
    // A win counts here once a level has loaded after it, so play goes on through the win screen.
    return PlayUntil([&] { return _winsAtLastLoad >= wins; }, maxSeconds);
}

void Session::Observe() {
    if (!_grid) {
        const SceneInitializer* level = LoadedLevel();
        if (!level) return;
        _grid = level->gridController;
        _hasLoaded = true;
        _isWinCounted = false;
        _winsAtLastLoad = _wins;
        _frameMilliseconds.clear();
        if (trace) _tracer.emplace(*_grid, LevelNumber(), _gameSeconds, *trace);
    }
    // IsWon can stay true over many frames; the flag lets the level count once.
    if (_grid->IsWon() && !std::exchange(_isWinCounted, true)) ++_wins;
}

}  // namespace playtest
