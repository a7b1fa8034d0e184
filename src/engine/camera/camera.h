#pragma once

#include "engine/scene/component.h"

namespace engine {

// Looks along its node's forward direction and fills the window.
class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5;  // half the height of the view
    float nearClip = 1;
    float farClip = 200;
    Color backgroundColor = Rgb(0x314d79);  // shown where there is no sky

    // The camera enabled last, or null.
    static Camera* Main();

    float Aspect() const;
    Mat4 ViewProjection() const;
    // x and y are pixels; z is the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    // Half the size of the view at that distance.
    Vec2 HalfExtent(float distance) const;
};

}  // namespace engine
