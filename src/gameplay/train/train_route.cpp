#include "gameplay/train/train_route.h"

#include <unordered_set>

#include "gameplay/map/grid_object.h"
#include "gameplay/map/neighbours_checker.h"

using namespace engine;

namespace {

// Well over the length of the longest train.
constexpr std::size_t kRememberedCells = 32;

Vec3 Direction(const GridObject& from, const GridObject& to) {
    return Normalized(to.node.Position() - from.node.Position());
}

// The first step of a shortest way over open cells to the loop, without turning back if there is any other.
// Among equally short ways, the one with the gentlest turns.
GridObject& StepBackToLoop(GridObject& previous, GridObject& cell) {
    struct Way {
        GridObject* first;
        GridObject* last;
    };
    const auto straightness = [&](const Way& way) {
        const Vec3 step = Direction(cell, *way.first);
        return glm::dot(step, Direction(previous, cell) + Direction(*way.last, *way.last->nextRoadPart));
    };

    std::unordered_set<const GridObject*> seen{&previous, &cell};
    for (std::vector<Way> ways{{nullptr, &cell}}; !ways.empty();) {
        std::vector<Way> arrived;
        for (const Way& way : std::exchange(ways, {})) {
            for (GridObject* next : way.last->neighboursChecker->GetNeighbours()) {
                if (next->IsBlocked() || !seen.insert(next).second) continue;
                (next->IsOnLoop() ? arrived : ways).push_back({way.first ? way.first : next, next});
            }
        }
        if (!arrived.empty()) return *std::ranges::max(arrived, {}, straightness).first;
    }
    return previous;
}

}  // namespace

void TrainRoute::StartAt(GridObject& start) {
    _cells = {&start};
    while (_cells.size() < kRememberedCells) _cells.push_front(_cells.front()->prevoiusRoadPart);
    _firstStep = 1 - static_cast<Step>(kRememberedCells);
}

GridObject& TrainRoute::At(Step step) {
    while (step - _firstStep >= static_cast<Step>(kRememberedCells)) {
        GridObject& last = *_cells.back();
        _cells.push_back(last.IsOnLoop() ? last.nextRoadPart : &StepBackToLoop(*_cells.end()[-2], last));
        _cells.pop_front();
        ++_firstStep;
    }
    return *_cells.at(static_cast<std::size_t>(step - _firstStep));
}
