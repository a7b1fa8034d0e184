#pragma once

#include <ostream>
#include <vector>

#include "engine/core/object.h"
#include "gameplay/fwd.h"

namespace playtest {

// Writes a line of JSON for a level's road as it is now, and another at each of its rebuilds.
class RoadTracer : public engine::Object {
public:
    // `seconds` is the clock that it reads for each line.
    RoadTracer(GridController& grid, int level, const double& seconds, std::ostream& out);

private:
    const GridObject* TakeFreedCell();
    void Write(const GridObject* freed) const;

    engine::Ref<GridController> _grid;
    int _level;
    const double& _seconds;
    std::ostream& _out;
    std::vector<engine::Ref<Resource>> _standing;
};

}  // namespace playtest
