#pragma once

#include <cstdint>
#include <deque>

#include "gameplay/fwd.h"

// The cells that the train has driven over and is about to, numbered as it meets them. The head chooses
// each next cell and the carriages follow in its tracks, so however the road is rebuilt under the train, its
// parts stay in order and one cell apart.
class TrainRoute {
public:
    using Step = std::int64_t;

    // Step 0 is that cell of the loop.
    void StartAt(GridObject& start);
    // A step that has not been asked for before is settled now, along the road as it is now.
    GridObject& At(Step step);

private:
    std::deque<GridObject*> _cells;
    Step _firstStep = 0;
};
