#pragma once

#include <memory>
#include <string>

namespace platform {

// The real renderer without a display, for looking at and measuring a run on the headless platform. It draws
// the running engine's present frame, at the size of the machine's screen.
class OffscreenDisplay {
public:
    OffscreenDisplay();
    ~OffscreenDisplay();

    // Returns once the frame is finished, with the number of draw calls that it took.
    int Draw();
    void SavePng(const std::string& path);

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace platform
