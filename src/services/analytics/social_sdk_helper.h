#pragma once

namespace Orvik::Analytics {

// Starts the social SDK, and stops game time while that SDK hides the game.
class SocialSdkHelper {
public:
    static void Initialize();

private:
    static void InitCallback();
    static void OnGameVisibilityChanged(bool isGameShown);
};

}  // namespace Orvik::Analytics
