/*
 * Turns a camera's transform and lens settings into matrices, and converts between screen pixels
 * and world points. WorldToScreenPoint goes forward through the view and projection matrices,
 * while ScreenToWorldPoint goes back by casting a ViewRay onto a plane. OnEnable and OnDisable
 * maintain the shared list from which main() picks. Screen size is read from Input at each call,
 * so results follow a resize.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
// In the order they were enabled, which for a loaded scene is scene order.
std::vector<Ref<Camera>>& Enabled() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

// Drops references whose camera is gone; main() relies on this when it uses each entry without a
// null test.
void Prune() {
    auto& list = Enabled();
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<Camera>& c) { return !c; }), list.end());
}
}  // namespace

Camera* Camera::main() {
    Prune();
    // A tagged camera wins wherever it stands in the list; the first active one is only the
    // fallback, and null means there is none.
    Camera* first = nullptr;
    for (auto& ref : Enabled()) {
        Camera* c = ref.Get();
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject()->tag == "MainCamera") return c;
        if (!first) first = c;
    }
    return first;
}

void Camera::OnEnable() {
    Prune();
    Enabled().push_back(Ref<Camera>(this));
}

void Camera::OnDisable() {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), Ref<Camera>(this)), list.end());
}

// At least one pixel, so that the divisions by width and height stay finite when no screen size is
// known.
int Camera::pixelWidth() const { return std::max(1, Input::screenWidth); }
int Camera::pixelHeight() const { return std::max(1, Input::screenHeight); }
float Camera::aspect() const { return float(pixelWidth()) / float(pixelHeight()); }

Matrix4 Camera::ViewMatrix() const {
    // The inverse of the camera's placement. The right-hand factor applies first: the world is
    // moved so that the camera is at the origin, then turned back. The transform's scale plays no
    // part.
    const Transform* t = transform();
    return Matrix4::Rotate(t->rotation().Inverse()) * Matrix4::Translate(-t->position());
}

Matrix4 Camera::ProjectionMatrix() const {
    if (orthographic)
        return Matrix4::Orthographic(orthographicSize * aspect(), orthographicSize, nearClipPlane, farClipPlane);
    return Matrix4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

void Camera::ViewRay(Vec2 screen, Vec3& origin, Vec3& direction) const {
    const Transform* t = transform();
    // Maps pixels 0 to width onto -1 to 1: at a width of 800, x = 600 gives 0.5.
    const float nx = 2.f * screen.x / float(pixelWidth()) - 1.f;
    const float ny = 2.f * screen.y / float(pixelHeight()) - 1.f;
    if (orthographic) {
        // Worked in double, so that a point seen on the screen comes back as the world point
        // it came from; a half unit then rounds the same way on both sides of the screen.
        const double halfH = orthographicSize, halfW = halfH * pixelWidth() / pixelHeight();
        const double sx = (2.0 * screen.x / pixelWidth() - 1.0) * halfW;
        const double sy = (2.0 * screen.y / pixelHeight() - 1.0) * halfH;
        const Vec3 at = t->position(), right = t->right(), up = t->up();
        origin = {float(at.x + right.x * sx + up.x * sy), float(at.y + right.y * sx + up.y * sy),
                  float(at.z + right.z * sx + up.z * sy)};
        direction = t->forward();
        return;
    }
    // Dividing by 360 halves the angle as well as turning it into radians: 60 degrees gives tan
    // 30, about 0.577. The angle is vertical, so only the sideways part is multiplied by the
    // aspect.
    const float tanHalf = std::tan(fieldOfView * 3.14159265f / 360.f);
    origin = t->position();
    direction = (t->forward() + t->right() * (nx * tanHalf * aspect()) + t->up() * (ny * tanHalf)).Normalized();
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec3 origin, direction;
    ViewRay(screen.XY(), origin, direction);
    if (std::abs(direction.z) < 1e-6f) return {origin.x, origin.y, 0.f};
    // From z = -10 with direction.z = 0.5, along is 20. A plane behind the camera gives a negative
    // value and still yields a point.
    const float along = -origin.z / direction.z;
    Vec3 p = origin + direction * along;
    p.z = 0.f;  // exactly on the plane, whatever the rounding
    return p;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 ndc = ViewProjection().MultiplyPoint(world);
    // Measured along forward in world units, because the projected z is not a distance; it is
    // negative behind the camera.
    const float distance = Vec3::Dot(world - transform()->position(), transform()->forward());
    return {(ndc.x + 1.f) * 0.5f * float(pixelWidth()), (ndc.y + 1.f) * 0.5f * float(pixelHeight()), distance};
}

}  // namespace engine
