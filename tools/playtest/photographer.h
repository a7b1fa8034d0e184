#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

namespace playtest {

// Picks the moments worth a picture: each stage of the tutorial, and each level's start, middle and win
// screen.
class Photographer {
public:
    // `take` saves the present frame under a name such as "level-2-middle".
    explicit Photographer(std::function<void(const std::string&)> take) : _take(std::move(take)) {}

    // Call before each frame. True while the player has to keep still, for something to finish appearing.
    bool Watch();

private:
    struct Shot {
        std::string name;
        double time;
    };

    std::optional<Shot> NextShot() const;

    std::function<void(const std::string&)> _take;
    std::set<std::string> _taken;
    std::optional<Shot> _pending;
};

}  // namespace playtest
