#pragma once

namespace VantrelSpace {

class VantrelServerManager {
public:
    static constexpr int kNoTime = -1;

    struct VantrelServerTime {
        int ts_int = kNoTime;
    };

    // Blocks for up to 3 s. Any failure gives kNoTime.
    static int GetServerTime();
};

}  // namespace VantrelSpace
