#include "engine/core/run_state.h"

#include <vector>

namespace engine::detail {

namespace {
constinit std::vector<void (*)()> releases;
}

void AtEndOfRun(void (*release)()) {
    releases.push_back(release);
}

void EndRun() {
    // A destructor may make another state, which then joins the list.
    while (!releases.empty()) {
        const auto release = releases.back();
        releases.pop_back();
        release();
    }
}

}  // namespace engine::detail
