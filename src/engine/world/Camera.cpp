/*
 * Keeps a list of the enabled cameras and converts points between world, viewport and screen
 * space. The viewport is the middle step: world to screen and back are each made of two
 * conversions through it. The pixel rectangle is worked out from the current screen size at each
 * call, so a resize needs no notice.
 */
#include "engine/world/Camera.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/input/Screen.h"

namespace engine {
namespace {
// Made on first use, so it exists before the first camera is enabled; the order is that of
// enabling.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

void Camera::OnEnable() {
    Enabled().push_back(this);
}
void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

Camera* Camera::main() {
    for (Camera* c : Enabled())
        if (!c->IsDestroyed() && c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Enabled())
        if (!c->IsDestroyed() && c->isActiveAndEnabled()) out.push_back(c);
    // Stable, so cameras of equal depth stay in the order they were enabled.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth_ < b->depth_; });
    return out;
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return Rect(viewport_.x * w, viewport_.y * h, viewport_.width * w, viewport_.height * h);
}

float Camera::aspect() const {
    const Rect p = pixelRect();
    return p.height > 0 ? p.width / p.height : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 eye = transform()->position();
    const float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
    // A view without height would divide by zero; every point then lands in the middle.
    if (halfH == 0) return Vector3(0.5f, 0.5f, world.z - eye.z);
    // With size 5 and aspect 2 the view is 20 wide, so a point 5 to the right of the camera gives
    // 0.5 + 5 / 20 = 0.75.
    return Vector3(0.5f + (world.x - eye.x) / (2 * halfW), 0.5f + (world.y - eye.y) / (2 * halfH),
                   world.z - eye.z);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const Vector3 eye = transform()->position();
    const float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
    // The inverse of WorldToViewportPoint: x 0.75 in that 20 wide view is 5 to the right of the
    // camera.
    return Vector3(eye.x + (v.x - 0.5f) * 2 * halfW, eye.y + (v.y - 0.5f) * 2 * halfH, eye.z + v.z);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    const Rect p = pixelRect();
    return Vector3(p.x + v.x * p.width, p.y + v.y * p.height, v.z);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    const Rect p = pixelRect();
    // An empty viewport gives 0 on that axis instead of dividing by zero.
    return Vector3(p.width != 0 ? (s.x - p.x) / p.width : 0,
                   p.height != 0 ? (s.y - p.y) / p.height : 0, s.z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    // The near distance goes in as the point's z, so the ray starts that far in front of the
    // camera.
    return Ray{ScreenToWorldPoint(Vector3(screen.x, screen.y, near_)), Vector3(0, 0, 1)};
}

}  // namespace engine
