/*
 * Turns logged exceptions into events with the active scene, the message and the stack trace, and
 * keeps the time of the last attempt in run state to limit how many go out.
 */
#include "services/kit/vantrel_debug.h"

#include "engine/core/run_state.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "services/kit/record_json.h"
#include "services/kit/vantrel.h"

using namespace engine;

namespace {

constexpr double kQuietSeconds = 5;

struct Throttle {
    double _lastEventTimestamp = 0;
};

}  // namespace

void VantrelDebug::LogCallback(const std::string& condition, const std::string& stackTrace, LogType type) {
    double& last = RunState<Throttle>()._lastEventTimestamp;
    if (type != LogType::Exception || Time::RealNow() - last <= kQuietSeconds) return;
    // Set before the attempt, so a failed report uses up the interval too. After one at 12 s,
    // another at 17 s is dropped and one at 17.1 s passes.
    last = Time::RealNow();
    try {
        const VantrelExceptionReport report{Scenes::Active().name, condition, stackTrace};
        Vantrel::SendEvent("unity_exception", VantrelSpace::ToJson(report));
    } catch (const std::exception& error) {
        // Logged as Info, since the check above lets only Exception entries through and this one
        // can't trigger another report.
        Log::Info(error.what());
    }
}
