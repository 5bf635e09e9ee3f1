#pragma once
#include "engine/math/Vec.h"
#include "engine/render/Matrix4.h"
#include "engine/scene/Component.h"

namespace engine {

// Looks along its transform's forward (+z when unrotated) at the world. The screen is
// Input::screenWidth x screenHeight pixels, origin bottom-left.
class Camera : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 5.f;  // half the visible height in world units
    float fieldOfView = 60.f;      // vertical, degrees, when not orthographic
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.f};
    // A vertical sky: backgroundColor at the bottom of the screen, this at the top.
    bool backgroundGradient = false;
    Color backgroundTopColor{0.55f, 0.75f, 0.95f, 1.f};
    float depth = 0.f;

    // The enabled camera on an object tagged "MainCamera", else the first enabled camera.
    static Camera* main();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;
    Matrix4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    // Where the view ray through a screen pixel meets the plane z = 0 (the camera may be
    // tilted); screen.z is not used. A ray parallel to the plane gives its origin, flattened.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // Pixels (origin bottom-left); z is the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void ViewRay(Vec2 screen, Vec3& origin, Vec3& direction) const;
};

}  // namespace engine
